#include "ui/qt/shell/app_icon.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>

#include <array>
#include <cstring>
#include <utility>

namespace zephalon {

namespace {

constexpr std::array<int, 4> kSizes = {16, 32, 48, 256};

// The shipped image of one size: the pixels of its PNG, stored as they are.
// Copied out of the program's data, where they need not lie on a pixel boundary.
QImage ShippedImage(int side)
{
    const QResource pixels(QStringLiteral(":/icons/zephalon-%1.argb32").arg(side));
    QImage image(side, side, QImage::Format_ARGB32);
    const QByteArray bytes = pixels.uncompressedData();
    if (bytes.size() != image.sizeInBytes())
        return {};
    std::memcpy(image.bits(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return image;
}

// The shipped images, each read the first time a pixmap of about its size is asked
// for: start-up shows the 16 and 32 pixel ones at most, except on X, where the
// window's icon property carries every size.
class ShippedIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded(size).pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded(size).actualSize(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : kSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine* clone() const override { return new ShippedIconEngine(*this); }
    QString key() const override { return QStringLiteral("zephalon-shipped"); }

private:
    // The icon holding the image that best fits `size` (the smallest that is not
    // smaller, else the largest), read now if it was not before.
    const QIcon& Loaded(const QSize& size)
    {
        const int wanted = std::max(size.width(), size.height());
        std::size_t best = kSizes.size() - 1;
        for (std::size_t i = 0; i < kSizes.size(); ++i) {
            if (kSizes[i] >= wanted) {
                best = i;
                break;
            }
        }
        if (!m_read[best]) {
            QImage image = ShippedImage(kSizes[best]);
            // Made premultiplied where it lies, with no second copy.
            if (!image.isNull())
                m_images.addPixmap(QPixmap::fromImage(std::move(image)));
            m_read[best] = true;
        }
        return m_images;
    }

    QIcon m_images;
    std::array<bool, kSizes.size()> m_read {};
};

QIcon& LoadedIcon()
{
    static QIcon icon;
    return icon;
}

} // namespace

QIcon AppIcon()
{
    // Start-up asks for the icon three times: it is made once, and let go with the
    // application, which pixmaps may not outlive.
    QIcon& icon = LoadedIcon();
    if (icon.isNull()) {
        icon = QIcon(new ShippedIconEngine);
        qAddPostRoutine([] { LoadedIcon() = QIcon(); });
    }
    return icon;
}

} // namespace zephalon
