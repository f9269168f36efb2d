#include "ui/qt/app_icon.h"

#include <QCoreApplication>

namespace zephalon {

namespace {

QIcon& LoadedIcon()
{
    static QIcon icon;
    return icon;
}

} // namespace

QIcon AppIcon()
{
    // Reading the four images takes milliseconds, and start-up asks for the icon
    // three times: they are read once, and let go with the application, which
    // pixmaps may not outlive.
    QIcon& icon = LoadedIcon();
    if (icon.isNull()) {
        for (const int size : {16, 32, 48, 256})
            icon.addFile(QStringLiteral(":/icons/zephalon-%1.png").arg(size), QSize(size, size));
        qAddPostRoutine([] { LoadedIcon() = QIcon(); });
    }
    return icon;
}

} // namespace zephalon
