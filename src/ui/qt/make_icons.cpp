// Renders the program icon into DIR/zephalon-SIZE.png for each SIZE given.
#include "ui/qt/app_icon.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: zephalon_icons DIR SIZE...\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "zephalon_icons: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        zephalon::PaintAppIcon(painter, size);
        painter.end();
        const QString file = QStringLiteral("%1/zephalon-%2.png").arg(dir).arg(size);
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "zephalon_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
