#include "ui/qt/form/form_widgets.h"

#include "form/up_down.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace zephalon {

namespace {

// The copies and the plain lines hold the pixels of this style's own drawing.
bool IsFusion(const QStyle& style)
{
    return style.name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0;
}

// Lines as tall as the font. A plain line (no icon, no check box, neither
// selected nor focused, fitting its room) is drawn here with one text layout,
// where the style would lay the text out five times for the same pixels; every
// other line, and every line under another style, the style draws.
class LineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(option.fontMetrics.height());
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        if (!DrawPlainLine(*style, item, painter))
            style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    }

private:
    // What Fusion's item drawing does for such a line: the text in the line's
    // colour, clipped to the line, inside the focus frame's margins, centred
    // as a laid-out line in the line's height.
    static bool DrawPlainLine(const QStyle& style, const QStyleOptionViewItem& item, QPainter* painter)
    {
        constexpr QStyle::State kDrawnByStyle = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
        constexpr QStyleOptionViewItem::ViewItemFeatures kOwnFeatures
            = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
        if ((item.state & kDrawnByStyle) || (item.features & kOwnFeatures) || item.text.isEmpty()
            || item.backgroundBrush.style() != Qt::NoBrush || item.direction != Qt::LeftToRight
            || (item.displayAlignment & Qt::AlignHorizontal_Mask) != Qt::AlignLeft || !item.showDecorationSelected
            || item.text.contains(QChar::LineSeparator) || !IsFusion(style))
            return false;
        const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
        const QRect room = item.rect.adjusted(margin, 0, -margin, 0);
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(item.direction);
        textOption.setAlignment(QStyle::visualAlignment(item.direction, item.displayAlignment));
        QTextLayout layout(item.text, item.font);
        layout.setTextOption(textOption);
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
};

} // namespace

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setItemDelegate(new LineDelegate(this));
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_captured)
            emit selectionReported();
    });
}

int ListBox::SelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    // Moving the focus line with Ctrl held would leave the selection behind.
    if (event && event->type() == QEvent::KeyPress)
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}

// Only the left button picks a line; the others move neither the selection nor
// the focus line.
void ListBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_captured = indexAt(event->position().toPoint()).isValid();
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !m_captured)
        return;
    m_captured = false;
    if (count() > 0)
        emit selectionReported();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton || event->buttons().testFlag(Qt::LeftButton))
        QListWidget::mouseMoveEvent(event);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    if (SelectedRow() < 0 && currentIndex().isValid()) {
        const QSignalBlocker blocker(this);
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

void ListBox::changeEvent(QEvent* event)
{
    // A list disabled while pressed never sees the release.
    if (event->type() == QEvent::EnabledChange)
        m_captured = false;
    QListWidget::changeEvent(event);
}

void NotifyLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

// The second press of a double click is no click of its own: one double click
// toggles a caption's box once.
void NotifyLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
}

namespace {

// The title's distance from the box's left edge, and the room cleared on each side of it.
constexpr int kTitleIndent = 7;
constexpr int kTitleClearance = 1;

} // namespace

int GroupFrame::TopLine() const
{
    return std::max(0, fontMetrics().height() / 2 - 1);
}

QRect GroupFrame::TitleRect() const
{
    const QFontMetrics metrics = fontMetrics();
    return QRect(kTitleIndent, 0, metrics.horizontalAdvance(title()), metrics.height());
}

void GroupFrame::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The etched line: a shadow and, one pixel down and right, a light one.
    const QRect frame = rect().adjusted(0, TopLine(), -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    // A control inside the box, repainted, asks for the box behind it, rarely for its title.
    if (title().isEmpty() || !event->region().intersects(QRect(0, 0, width(), fontMetrics().height())))
        return;
    const QRect text = TitleRect();
    painter.fillRect(text.adjusted(-kTitleClearance, 0, kTitleClearance, 0), palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

UpDownControl::UpDownControl(QWidget* parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    for (QToolButton* arrow : {m_up, m_down}) {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, [this] { emit stepped(true); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit stepped(false); });
}

void UpDownControl::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
}

void UpDownControl::SetPos(int pos)
{
    m_pos = ClampedPosition(pos, m_lower, m_upper);
}

void UpDownControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}

CopiedPanelStyle* CopiedPanelStyle::Instance()
{
    static QPointer<CopiedPanelStyle> style;
    if (!style && IsFusion(*QApplication::style())) {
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
    const bool copied = element == PE_PanelLineEdit && frame && frame->lineWidth > 0 && parent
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
    const bool copied = control == CC_ScrollBar && bar && (bar->subControls & SC_ScrollBarGroove)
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

FitWidthValidator::FitWidthValidator(QLineEdit* edit)
    : QValidator(edit)
    , m_edit(edit)
{
}

QValidator::State FitWidthValidator::validate(QString& text, int&) const
{
    return m_edit->fontMetrics().horizontalAdvance(text) <= TextRoom(*m_edit) ? Acceptable : Invalid;
}

int TextRoom(const QLineEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    // QLineEdit keeps two pixels free on each side of the text, inside its margins.
    return contents.width() - margins.left() - margins.right() - 4;
}

QFont CaptionFont(const QFont& font, const QString& caption)
{
    constexpr double kHalfWidthSpacing = -0.7;
    const QString family = QFontInfo(font).family();
    if (family == QStringLiteral("MS PGothic") || family == QStringLiteral("ＭＳ Ｐゴシック"))
        return font;
    for (const QChar c : caption) {
        if (c.unicode() >= 0x80)
            return font;
    }
    QFont closer = font;
    closer.setLetterSpacing(QFont::AbsoluteSpacing, kHalfWidthSpacing);
    return closer;
}

} // namespace zephalon
