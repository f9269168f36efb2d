// Icon 128, the program icon: two circles that fuse into a star where they overlap.
#pragma once

#include <QIcon>

class QPainter;

namespace zephalon {

// Paints the icon into a size x size square.
void PaintAppIcon(QPainter& painter, int size);

// The icon as the program ships it (16, 32, 48 and 256 pixels).
QIcon AppIcon();

} // namespace zephalon
