#include "app_icon.h"

namespace zephalon {

QIcon AppIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/zephalon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace zephalon
