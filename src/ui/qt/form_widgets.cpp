/*
 * Small Qt widgets and helpers with narrowed behaviour: a list that holds at most one selected
 * row, a label that reports clicks, a pair of stepping arrows and a validator that limits text to
 * what its edit can show. The list filters mouse, key and focus events before QListWidget acts on
 * them, so selection and focus line stay together. The arrows only signal a direction and leave
 * the stored position to SetPos, while the validator takes its limit from TextRoom.
 */
#include "ui/qt/form_widgets.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <algorithm>

namespace zephalon {

namespace {

class CompactItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Keeps the base width but cuts the row to the bare font height, dropping any padding the
    // style adds.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(option.fontMetrics.height());
        return size;
    }
};

} // namespace

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Holds because the delegate's height depends on the font alone; the view may then measure one
    // row and reuse the result.
    setUniformItemSizes(true);
    setItemDelegate(new CompactItemDelegate(this));
}

int ListBox::SelectedRow() const
{
    // Asks the selection, not the current index, since a row can carry the focus line without
    // being selected; -1 means none.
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
    // Ctrl+click on the selected row would come back as Deselect and empty the list; it is turned
    // into a plain selection below.
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}

// Only the left button picks a line; the others move neither the selection nor
// the focus line.
void ListBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QListWidget::mousePressEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QListWidget::mouseDoubleClickEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    // Moves with no button held pass through, but a drag with only the right or middle button is
    // dropped.
    if (event->buttons() == Qt::NoButton || event->buttons().testFlag(Qt::LeftButton))
        QListWidget::mouseMoveEvent(event);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    // On gaining focus the base class makes a first row current without selecting it. This takes
    // that back, so it must run after the base call; the blocker keeps the list's own current-row
    // signals from reporting it.
    if (SelectedRow() < 0 && currentIndex().isValid()) {
        const QSignalBlocker blocker(this);
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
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

UpDownControl::UpDownControl(QWidget* parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    for (QToolButton* arrow : {m_up, m_down}) {
        // A held arrow keeps emitting clicked, so stepped repeats too; without focus, a click
        // leaves the keyboard where it was.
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
    // The bounds may come in either order: after SetRange(100, 0), SetPos(120) stores 100.
    // SetRange leaves the position alone, so set the range first.
    m_pos = std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
}

void UpDownControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The lower arrow takes the odd pixel: a height of 21 gives 10 and 11.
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
    // Invalid makes the edit refuse the change; text exactly as wide as the room still passes.
    return m_edit->fontMetrics().horizontalAdvance(text) <= TextRoom(*m_edit) ? Acceptable : Invalid;
}

int TextRoom(const QLineEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    // A frameless edit must pass width 0, or the style would deduct a border that is not drawn.
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    // QLineEdit keeps two pixels free on each side of the text, inside its margins.
    return contents.width() - margins.left() - margins.right() - 4;
}

} // namespace zephalon
