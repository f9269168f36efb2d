// Drawing that gives the very pixels Fusion draws, for less work: list lines
// drawn with one text layout, and edit frames and scroll bar grooves drawn once
// and copied. All of it sits behind one switch, on unless the environment sets
// ZEPHALON_FUSION_SHORTCUTS=off, so that the window can be compared, in pixels
// and in time, with Fusion drawing everything itself; where the application's
// style is not Fusion none of it is used.
#pragma once

#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOptionViewItem>

#include <functional>
#include <utility>
#include <vector>

class QPainter;

namespace zephalon {

// The switch; turning it off while the window is open makes every later drawing
// Fusion's own.
bool FusionShortcutsOn();
void SetFusionShortcuts(bool on);

// Draws a plain list line (no icon, no check box, neither selected nor focused,
// fitting its room) as Fusion's item drawing does, with one text layout where the
// style lays the text out five times: the text in the line's colour, clipped to
// the line, inside the focus frame's margins, centred as a laid-out line in the
// line's height. Returns false, drawing nothing, for every other line, under
// another style, or with the switch off.
bool DrawPlainLine(const QStyle& style, const QStyleOptionViewItem& item, QPainter* painter);

// The style of the form's edits and of its lists' scroll bars where the
// application's is Fusion: an edit's background and frame, and a scroll bar's
// groove, the same for every one of one size, state and palette, are drawn once
// and then copied. Fusion draws the edits as antialiased rounded outlines, which
// cost more than the rest of an edit, its text included, and a groove as a
// gradient, which Qt fills on worker threads once it is taller than a few lines,
// handing work to them and waiting for it; the copy holds the very pixels it
// would draw.
class CopiedPanelStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // One for the whole program, living as long as the application; none where
    // the application's style is another or the switch is off at start.
    static CopiedPanelStyle* Instance();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;

private:
    using QProxyStyle::QProxyStyle;

    struct PanelKey {
        int element;
        QSize size;
        qreal pixelRatio;
        QStyle::State state;
        Qt::LayoutDirection direction;
        int lineWidth;
        qint64 palette;
        QPalette::ColorGroup colorGroup;
        QRgb background;
        bool operator==(const PanelKey&) const = default;
    };
    // Copies the panel of `key` to `at`, drawn by `draw` at the origin the first time.
    void Copy(const PanelKey& key, QPainter* painter, QPoint at, QColor background,
        const std::function<void(QPainter&)>& draw) const;

    // Few sizes and states occur; the oldest go once there are too many.
    mutable std::vector<std::pair<PanelKey, QPixmap>> m_panels;
};

} // namespace zephalon
