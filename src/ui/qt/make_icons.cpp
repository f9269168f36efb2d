// Renders the program icon into DIR/zephalon-SIZE.png for each SIZE given, and
// all of them into DIR/zephalon.ico, the icon of the Windows program. The program
// itself embeds DIR/zephalon-SIZE.argb32: the very pixels a reader of the PNG gets
// (QImage::Format_ARGB32, in the byte order of the machine built for), which it
// takes as they are instead of decoding a PNG at start-up.
#include "ui/qt/shell/app_icon.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void Append16(QByteArray& bytes, quint16 value)
{
    const quint16 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void Append32(QByteArray& bytes, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// An icon image as Windows reads it: 256 px as PNG, smaller sizes as a 32-bit
// bitmap (rows bottom up, blue green red alpha) with its 1-bit mask, for every
// version of Windows and Explorer.
QByteArray IconImage(const QImage& painted)
{
    QByteArray bytes;
    if (painted.width() >= 256) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        painted.save(&buffer, "PNG");
        return bytes;
    }
    const QImage image = painted.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    const int maskStride = (size + 31) / 32 * 4;
    Append32(bytes, 40); // the header's size
    Append32(bytes, static_cast<quint32>(size));
    Append32(bytes, static_cast<quint32>(2 * size)); // the colours and the mask
    Append16(bytes, 1); // planes
    Append16(bytes, 32); // bits per pixel
    Append32(bytes, 0); // no compression
    Append32(bytes, static_cast<quint32>(size * size * 4 + maskStride * size));
    for (int i = 0; i < 4; ++i)
        Append32(bytes, 0); // resolution and palette
    for (int y = size - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size; ++x)
            Append32(bytes, row[x]); // 0xAARRGGBB: blue first in memory
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray mask(maskStride, '\0');
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            if (qAlpha(row[x]) == 0)
                mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
        }
        bytes.append(mask);
    }
    return bytes;
}

// The icon file: a directory of the images, then the images.
QByteArray IconFile(const std::vector<QImage>& images)
{
    std::vector<QByteArray> data;
    for (const QImage& image : images)
        data.push_back(IconImage(image));
    QByteArray file;
    Append16(file, 0);
    Append16(file, 1); // an icon
    Append16(file, static_cast<quint16>(images.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        file.append(static_cast<char>(size >= 256 ? 0 : size)); // 0 stands for 256
        file.append(static_cast<char>(size >= 256 ? 0 : size));
        file.append('\0'); // no palette
        file.append('\0');
        Append16(file, 1); // planes
        Append16(file, 32); // bits per pixel
        Append32(file, static_cast<quint32>(data[i].size()));
        Append32(file, offset);
        offset += static_cast<quint32>(data[i].size());
    }
    for (const QByteArray& image : data)
        file.append(image);
    return file;
}

} // namespace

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
    std::vector<QImage> images;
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
        const QImage unpremultiplied = image.convertToFormat(QImage::Format_ARGB32);
        const QString raw = QStringLiteral("%1/zephalon-%2.argb32").arg(dir).arg(size);
        QFile pixels(raw);
        if (!pixels.open(QIODevice::WriteOnly)
            || pixels.write(reinterpret_cast<const char*>(unpremultiplied.constBits()), unpremultiplied.sizeInBytes())
                != unpremultiplied.sizeInBytes()
            || !pixels.flush()) {
            std::fprintf(stderr, "zephalon_icons: cannot write %s\n", qPrintable(raw));
            return 1;
        }
        images.push_back(image);
    }
    const QString icon = dir + QStringLiteral("/zephalon.ico");
    QFile file(icon);
    if (!file.open(QIODevice::WriteOnly) || file.write(IconFile(images)) < 0 || !file.flush()) {
        std::fprintf(stderr, "zephalon_icons: cannot write %s\n", qPrintable(icon));
        return 1;
    }
    return 0;
}
