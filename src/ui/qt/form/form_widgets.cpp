#include "ui/qt/form/form_widgets.h"

#include "ui/qt/form/fusion_shortcuts.h"

#include "form/up_down.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <algorithm>

namespace zephalon {

namespace {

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

bool ListBox::event(QEvent* event)
{
    // The list's own paint event draws only its frame (the lines are the viewport's).
    if (event->type() != QEvent::Paint)
        return QListWidget::event(event);
    QStyleOptionFrame option;
    initStyleOption(&option);
    QPainter painter(this);
    DrawListFrame(painter, option, *this);
    return true;
}

QStyleOptionFrame ListLook::FrameOption() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return option;
}

// The style draws the frame as one-pixel lines along the widget's edges. At a
// fractional scale those edges fall between device pixels, and a line there may
// land on no pixel the widget owns. The frame is drawn as the style draws it at
// 100 % and scaled up, so that each of its pixels covers at least one device pixel.
// At 100 % it is drawn where it goes: the same pixels, without an image the
// widget's size to fill and blend.
void DrawListFrame(QPainter& painter, QStyleOptionFrame option, const QWidget& list)
{
    QStyle* style = list.style();
    if (painter.device()->devicePixelRatio() == 1.0) {
        style->drawControl(QStyle::CE_ShapedFrame, &option, &painter, &list);
        return;
    }
    QImage frame(list.size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    {
        QPainter framePainter(&frame);
        option.rect = frame.rect();
        style->drawControl(QStyle::CE_ShapedFrame, &option, &framePainter, &list);
    }
    painter.drawImage(QRect(QPoint(0, 0), list.size()), frame);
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

int GroupFrameTopLine(const QFontMetrics& metrics)
{
    return std::max(0, metrics.height() / 2 - 1);
}

QRect GroupTitleRect(const QFontMetrics& metrics, const QString& title)
{
    return QRect(kTitleIndent, 0, metrics.horizontalAdvance(title), metrics.height());
}

void DrawGroupFrame(QPainter& painter, const QRect& box, const QString& title, const QFont& font,
    const QPalette& palette, bool enabled, const QRegion& region)
{
    const QFontMetrics metrics(font);
    // The etched line: a shadow and, one pixel down and right, a light one. Each
    // line is filled as a rectangle one pixel wide: at a fractional scale it then
    // covers the device pixels whose centres it holds, at least one across, where a
    // pen's line along the box's edge may fall on none the box owns.
    const QRect frame = box.adjusted(0, GroupFrameTopLine(metrics), -1, -1);
    const auto outline = [&painter](const QRect& r, const QColor& colour) {
        painter.fillRect(r.left(), r.top(), r.width(), 1, colour);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, colour);
        painter.fillRect(r.left(), r.top(), 1, r.height(), colour);
        painter.fillRect(r.right(), r.top(), 1, r.height(), colour);
    };
    outline(frame, palette.color(QPalette::Dark));
    outline(frame.adjusted(1, 1, 1, 1), palette.color(QPalette::Light));
    // A control inside the box, repainted, asks for the box behind it, rarely for its title.
    if (title.isEmpty() || !region.intersects(QRect(box.left(), box.top(), box.width(), metrics.height())))
        return;
    const QRect text = GroupTitleRect(metrics, title).translated(box.topLeft());
    painter.fillRect(text.adjusted(-kTitleClearance, 0, kTitleClearance, 0), palette.color(QPalette::Window));
    painter.setPen(palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.setFont(font);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title);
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
