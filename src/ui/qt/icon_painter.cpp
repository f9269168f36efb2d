#include "ui/qt/shell/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace zephalon {

namespace {

// A star with `points` tips around (cx, cy), tips at radius outer, notches at inner.
QPainterPath Star(double cx, double cy, double outer, double inner, int points)
{
    QPainterPath star;
    for (int i = 0; i < 2 * points; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const QPointF p(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    return star;
}

QBrush Sphere(const QPointF& centre, double radius, const QColor& light, const QColor& dark)
{
    QRadialGradient gradient(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    return gradient;
}

} // namespace

void PaintAppIcon(QPainter& painter, int size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 32-unit grid and scaled, so that every size shows the same picture.
    painter.scale(size / 32.0, size / 32.0);
    const double outline = size <= 16 ? 1.6 : 1.1;
    const QColor ink(24, 20, 48);

    const QPointF left(11.5, 17), right(20.5, 17);
    const double radius = 9.5;
    QPainterPath leftCircle, rightCircle;
    leftCircle.addEllipse(left, radius, radius);
    rightCircle.addEllipse(right, radius, radius);

    painter.setPen(QPen(ink, outline));
    painter.setBrush(Sphere(left, radius, QColor(120, 160, 255), QColor(30, 50, 160)));
    painter.drawPath(leftCircle);
    painter.setBrush(Sphere(right, radius, QColor(255, 130, 130), QColor(160, 20, 40)));
    painter.drawPath(rightCircle);

    // Where the two meet, they fuse: a golden lens with a bright star.
    const QPainterPath lens = leftCircle.intersected(rightCircle);
    painter.setBrush(QColor(250, 200, 60));
    painter.drawPath(lens);

    painter.setPen(QPen(ink, outline * 0.8));
    painter.setBrush(QColor(255, 255, 235));
    painter.drawPath(Star(16, 17, 7.5, 2.4, 4));
    painter.restore();
}

} // namespace zephalon
