#include "ui/qt/form/fusion_shortcuts.h"

#include "ui/qt/shell/program_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QTextLayout>

#include <algorithm>
#include <iterator>

namespace zephalon {

namespace {

bool g_shortcutsOn = qEnvironmentVariable("ZEPHALON_FUSION_SHORTCUTS") != QLatin1String("off");

} // namespace

bool FusionShortcutsOn()
{
    return g_shortcutsOn;
}

void SetFusionShortcuts(bool on)
{
    g_shortcutsOn = on;
}

bool DrawPlainLine(const QStyle& style, const QStyleOptionViewItem& item, QPainter* painter)
{
    constexpr QStyle::State kDrawnByStyle = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
    constexpr QStyleOptionViewItem::ViewItemFeatures kOwnFeatures
        = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    if ((item.state & kDrawnByStyle) || (item.features & kOwnFeatures) || item.text.isEmpty()
        || item.backgroundBrush.style() != Qt::NoBrush || item.direction != Qt::LeftToRight
        || (item.displayAlignment & Qt::AlignHorizontal_Mask) != Qt::AlignLeft || !item.showDecorationSelected
        || item.text.contains(QChar::LineSeparator) || !FusionShortcutsOn() || !IsFusion(style))
        return false;
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    const QRect room = item.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(item.direction);
    textOption.setAlignment(QStyle::visualAlignment(item.direction, item.displayAlignment));
    QTextLayout layout(item.text, item.font);
    layout.setTextOption(textOption);
    // The line is drawn with the glyphs its layout found: without the cache the
    // layout lets them go once laid out and shapes the text again to draw it.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(room.width());
    line.setPosition(QPointF(0, 0));
    const bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    // A longer text the style elides.
    if (!oneLine || line.naturalTextWidth() > room.width())
        return false;
    const int top = QStyle::alignedRect(
        Qt::LayoutDirectionAuto, item.displayAlignment, layout.boundingRect().size().toSize(), room)
                        .top();
    QPalette::ColorGroup group = (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(item.rect, Qt::IntersectClip);
    painter->setPen(item.palette.color(group, QPalette::Text));
    layout.draw(painter, QPointF(room.x(), top));
    painter->restore();
    return true;
}

CopiedPanelStyle* CopiedPanelStyle::Instance()
{
    static QPointer<CopiedPanelStyle> style;
    if (!style && FusionShortcutsOn() && IsFusion(*QApplication::style())) {
        style = new CopiedPanelStyle(QStyleFactory::create(QStringLiteral("fusion")));
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

namespace {

// A copy lands on the very pixels the style would draw: put in place whole
// pixels apart, neither faded nor blended otherwise. At a fractional scale a
// control's edges fall between the device's pixels, where the style draws
// each edge as it falls.
bool CopyLandsAsDrawn(const QPainter& painter)
{
    const QTransform& transform = painter.worldTransform();
    const qreal scale = painter.device()->devicePixelRatio();
    return scale == qRound(scale) && transform.type() <= QTransform::TxTranslate
        && transform.dx() == qRound(transform.dx())
        && transform.dy() == qRound(transform.dy()) && painter.opacity() == 1.0
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

} // namespace

void CopiedPanelStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    // The copy is made on the colour the parent fills its background with.
    const bool copied = FusionShortcutsOn() && element == PE_PanelLineEdit && frame && frame->lineWidth > 0 && parent
        && parent->autoFillBackground() && option->palette.base().style() == Qt::SolidPattern
        && CopyLandsAsDrawn(*painter);
    if (!copied) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QColor background = parent->palette().color(parent->backgroundRole());
    const PanelKey key {element, option->rect.size(), painter->device()->devicePixelRatio(), option->state,
        option->direction, frame->lineWidth, option->palette.cacheKey(), option->palette.currentColorGroup(),
        background.rgba()};
    Copy(key, painter, option->rect.topLeft(), background, [&](QPainter& panel) {
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTo(0, 0);
        QProxyStyle::drawPrimitive(element, &atOrigin, &panel, widget);
    });
}

void CopiedPanelStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // A transient scroll bar fades its groove in and out. An opaque groove makes
    // an opaque copy, which is copied as it is where one with an alpha channel
    // would be blended, on worker threads again.
    const bool copied = FusionShortcutsOn() && control == CC_ScrollBar && bar && (bar->subControls & SC_ScrollBarGroove)
        && !styleHint(SH_ScrollBar_Transient, option, widget) && option->palette.button().color().alpha() == 255
        && CopyLandsAsDrawn(*painter);
    if (!copied) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The groove fills the whole bar; the arrows and the slider go on top of it.
    const PanelKey key {-1 - static_cast<int>(bar->orientation), option->rect.size(),
        painter->device()->devicePixelRatio(), {}, option->direction, 0, option->palette.cacheKey(),
        option->palette.currentColorGroup(), 0};
    Copy(key, painter, option->rect.topLeft(), option->palette.button().color(), [&](QPainter& groove) {
        QStyleOptionSlider atOrigin = *bar;
        atOrigin.rect.moveTo(0, 0);
        atOrigin.subControls = SC_ScrollBarGroove;
        QProxyStyle::drawComplexControl(control, &atOrigin, &groove, widget);
    });
    QStyleOptionSlider rest = *bar;
    rest.subControls &= ~SC_ScrollBarGroove;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

void CopiedPanelStyle::Copy(const PanelKey& key, QPainter* painter, QPoint at, QColor background,
    const std::function<void(QPainter&)>& draw) const
{
    auto found = std::find_if(m_panels.begin(), m_panels.end(), [&](const auto& panel) { return panel.first == key; });
    if (found == m_panels.end()) {
        constexpr std::size_t kMostPanels = 32;
        if (m_panels.size() == kMostPanels)
            m_panels.erase(m_panels.begin());
        QPixmap pixmap(key.size * key.pixelRatio);
        pixmap.setDevicePixelRatio(key.pixelRatio);
        pixmap.fill(background);
        QPainter panelPainter(&pixmap);
        draw(panelPainter);
        panelPainter.end();
        m_panels.emplace_back(key, std::move(pixmap));
        found = std::prev(m_panels.end());
    }
    painter->drawPixmap(at, found->second);
}

} // namespace zephalon
