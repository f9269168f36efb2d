#include "ui/qt/form/dialog_units.h"

#include <QFontMetrics>
#include <QStringList>

namespace zephalon {

namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c)
{
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : -((-product + half) / c));
}

} // namespace

QFont DialogFont()
{
#ifdef Q_OS_WIN
    // Every Windows has it; Qt knows it by this name as well as by its Japanese one.
    QFont font(QStringLiteral("MS PGothic"));
#else
    QFont font;
    // The first family installed wins. IPAPGothic and Noto Sans CJK JP stand in
    // for the Windows face, which a Linux system lacks: asked for first, its
    // absence would send Qt through a search of every font for a substitute.
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"),
        QStringLiteral("MS PGothic")});
#endif
    font.setPointSize(9);
    return font;
}

DialogUnits DialogUnits::Of(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return DialogUnits(MulDiv(advance, 1, 52), metrics.height());
}

DialogUnits::DialogUnits(int baseX, int baseY)
    : m_baseX(baseX)
    , m_baseY(baseY)
{
}

int DialogUnits::X(int dlu) const
{
    return MulDiv(dlu, m_baseX, 4);
}

int DialogUnits::Y(int dlu) const
{
    return MulDiv(dlu, m_baseY, 8);
}

QRect DialogUnits::Map(const DialogRect& place) const
{
    const int left = X(place.x);
    const int top = Y(place.y);
    return QRect(left, top, X(place.x + place.cx) - left, Y(place.y + place.cy) - top);
}

QSize DialogUnits::MapSize(int cx, int cy) const
{
    return QSize(X(cx), Y(cy));
}

} // namespace zephalon
