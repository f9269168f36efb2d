#include "ui/qt/form/qt_navigator_form.h"

#include "ui/qt/form/control_factory.h"
#include "data/contract.h"
#include "form/control_contract.h"
#include "form/control_ids.h"
#include "form/up_down.h"
#include "ui/qt/form/form_widgets.h"
#include "ui/qt/form/fusion_shortcuts.h"
#include "ui/qt/form/qt_text.h"
#include "ui/qt/form/spoken_names.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <exception>
#include <string>

namespace zephalon {

namespace {

// The gap QLineEdit leaves on each side of its text.
constexpr int kLineEditGap = 2;

// Pixels taken off the advance of each character in number fields.
constexpr double kNumberSpacing = -0.4;

// Captions no one addresses and group boxes, which the form draws itself.
bool IsDrawn(const ControlDescriptor& c)
{
    return c.id == IDC_STATIC
        && (c.kind == ControlKind::GroupBox || (c.kind == ControlKind::Label && (c.style & kNotify) == 0));
}

bool IsTabStop(const ControlDescriptor& c)
{
    switch (c.kind) {
    case ControlKind::Combo:
    case ControlKind::List:
    case ControlKind::Edit:
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
        return (c.style & kNoTabStop) == 0;
    default:
        return false;
    }
}

// setText on an edit that shows the text already, has no focus, its cursor at the
// end and nothing selected, modified or to undo, would change nothing but lay the
// text out again.
bool SetTextChangesNothing(const QLineEdit& edit, const QString& text)
{
    return edit.text() == text && !edit.hasFocus() && edit.cursorPosition() == text.size()
        && !edit.hasSelectedText() && !edit.isModified() && !edit.isUndoAvailable() && !edit.isRedoAvailable();
}

} // namespace

QtNavigatorForm::AppendBatch::AppendBatch(QtNavigatorForm& form)
    : m_form(form)
{
    ++m_form.m_batches;
}

QtNavigatorForm::AppendBatch::~AppendBatch()
{
    if (--m_form.m_batches == 0)
        m_form.PutInAllLines();
}

QtNavigatorForm::QtNavigatorForm(QWidget* parent)
    : QWidget(parent)
    , m_units(DialogUnits::Of(DialogFont()))
{
    InstallDrawnControlReader();
    setFont(DialogFont());
    setFixedSize(m_units.MapSize(kFormWidthDlu, kFormHeightDlu));

    m_targets.resize(kControlIdCount);
    for (const ControlDescriptor& c : NavigatorTemplate()) {
        if (IsDrawn(c)) {
            const QString text = ToQString(c.caption);
            const Drawn drawn {&c, m_units.Map(c.place), text,
                c.kind == ControlKind::Label ? CaptionFont(font(), text) : font()};
            // Each group box lies below the one before it.
            if (c.kind == ControlKind::GroupBox)
                m_drawn.insert(m_drawn.begin(), drawn);
            else
                m_drawn.push_back(drawn);
            m_placed.push_back({&c, nullptr});
            continue;
        }
        QWidget* widget = CreateWidget(c);
        // Combo boxes and the up-down control place themselves.
        if (c.kind != ControlKind::Combo && c.kind != ControlKind::UpDown)
            widget->setGeometry(m_units.Map(c.place));
        if (c.style & kHidden)
            widget->hide();
        m_placed.push_back({&c, widget});
        if (c.id != IDC_STATIC) {
            Target& target = m_targets[static_cast<std::size_t>(c.id - kFirstControlId)];
            if (!target.widget) {
                target = {widget, qobject_cast<QLineEdit*>(widget), qobject_cast<QPlainTextEdit*>(widget)};
                if (c.kind == ControlKind::List || c.kind == ControlKind::Combo)
                    target.lines = m_lists.emplace_back(std::make_unique<HeldLines>(widget)).get();
            }
        }
    }
    SetTabOrder();
    NameFormControls(*this);
}

QWidget* QtNavigatorForm::CreateWidget(const ControlDescriptor& c)
{
    const int id = c.id;
    switch (c.kind) {
    case ControlKind::Combo:
        return CreateCombo(c);
    case ControlKind::List:
        return CreateList(c);
    case ControlKind::Edit:
        return CreateEdit(c);
    case ControlKind::UpDown:
        return CreateUpDown(c);
    case ControlKind::PushButton: {
        QWidget* button = CreateStaticControl(c, this);
        connect(static_cast<QPushButton*>(button), &QPushButton::clicked, this, [this, id] { Notify(id, BN_CLICKED); });
        return button;
    }
    case ControlKind::CheckBox: {
        // The template's caption lies outside the box and is never seen: it is named
        // by the captions beside it.
        auto* check = new QCheckBox(this);
        check->setAccessibleName(ToQString(CheckBoxCaption(id)));
        connect(check, &QCheckBox::clicked, this, [this, id] { Notify(id, BN_CLICKED); });
        return check;
    }
    case ControlKind::Label: {
        QWidget* label = CreateStaticControl(c, this);
        if (auto* notifying = qobject_cast<NotifyLabel*>(label))
            connect(notifying, &NotifyLabel::clicked, this, [this, id] { Notify(id, STN_CLICKED); });
        return label;
    }
    case ControlKind::Icon:
        return CreateStaticControl(c, this);
    case ControlKind::GroupBox: // drawn by the form
        break;
    }
    ControlFault(id, "is of no kind the form makes a widget for");
}

QWidget* QtNavigatorForm::CreateCombo(const ControlDescriptor& c)
{
    const int id = c.id;
    auto* combo = new QComboBox(this);
    // Made editable by its edit alone: setEditable would first build the drop-down
    // list for a box that is not editable, and rebuild its parts for one that is;
    // the list is made as the editable box needs it when first dropped.
    auto* edit = new QLineEdit(combo);
    {
        // The box makes a completer over its list for an edit that has none, only
        // to have it taken off again: one over no list, made for a fraction of
        // the work, stands in while the edit is set.
        QCompleter none;
        edit->setCompleter(&none);
        combo->setLineEdit(edit);
        combo->setCompleter(nullptr);
    }
    combo->setInsertPolicy(QComboBox::NoInsert);
    // As in the edits, the text may use the gaps QLineEdit keeps at its sides.
    combo->lineEdit()->setTextMargins(-kLineEditGap, 0, -kLineEditGap, 0);
    if (c.style & kNoTabStop)
        combo->setFocusPolicy(Qt::ClickFocus);
    connect(combo, &QComboBox::activated, this, [this, id] { Notify(id, CBN_SELCHANGE); });
    connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, id] { Notify(id, CBN_EDITCHANGE); });

    // The template's height is that of the dropped list; the closed box is one line.
    // The platform's list gives each row the font's height: as many rows here.
    const QRect place = m_units.Map(c.place);
    const int closed = std::min(combo->sizeHint().height(), m_units.Y(14));
    const int line = QFontMetrics(DialogFont()).height();
    combo->setMaxVisibleItems(std::max(1, (place.height() - closed) / line));
    combo->setGeometry(place.x(), place.y(), place.width(), closed);
    return combo;
}

QWidget* QtNavigatorForm::CreateList(const ControlDescriptor& c)
{
    const int id = c.id;
    auto* list = new ListBox(this);
    if (c.style & kNoScrollBar)
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (c.style & kNoTabStop)
        list->setFocusPolicy(Qt::ClickFocus);
    if (CopiedPanelStyle* style = CopiedPanelStyle::Instance())
        list->verticalScrollBar()->setStyle(style);
    // Changes made by the program are made with the list's signals blocked.
    connect(list, &ListBox::selectionReported, this, [this, id] { Notify(id, LBN_SELCHANGE); });
    return list;
}

QWidget* QtNavigatorForm::CreateEdit(const ControlDescriptor& c)
{
    if (c.style & kMultiLine) {
        auto* text = new QPlainTextEdit(this);
        text->setTabChangesFocus(true);
        return text;
    }
    const int id = c.id;
    auto* edit = new QLineEdit(this);
    if (CopiedPanelStyle* style = CopiedPanelStyle::Instance())
        edit->setStyle(style);
    edit->setAlignment(HorizontalAlignment(c.style) | Qt::AlignVCenter);
    // QLineEdit keeps two pixels between its frame and the text; the template's
    // narrow number fields need them for the text.
    edit->setTextMargins(-kLineEditGap, 0, -kLineEditGap, 0);
    if (c.style & kAlignRight) {
        // The right-aligned fields hold numbers, sized for half-width digits; the
        // Japanese Gothics here have wider ones, so they stand a little closer.
        QFont numbers = font();
        numbers.setLetterSpacing(QFont::AbsoluteSpacing, kNumberSpacing);
        edit->setFont(numbers);
    }
    if (c.style & kNoTabStop)
        edit->setFocusPolicy(Qt::ClickFocus);
    if (c.style & kNoAutoScroll)
        edit->setValidator(new FitWidthValidator(edit));
    connect(edit, &QLineEdit::textEdited, this, [this, id] { Notify(id, EN_CHANGE); });
    return edit;
}

QWidget* QtNavigatorForm::CreateUpDown(const ControlDescriptor& c)
{
    auto* upDown = new UpDownControl(this);
    m_upDown = upDown;
    m_upDownId = c.id;

    // It sits inside its buddy's right edge, and the buddy gives up that width.
    // Without one it stays at its place, inert.
    const ControlDescriptor* buddy = FindControl(UpDownBuddy(c.id));
    auto* edit = buddy ? qobject_cast<QLineEdit*>(Control(buddy->id)) : nullptr;
    if (!edit) {
        upDown->setGeometry(m_units.Map(c.place));
        return upDown;
    }
    connect(upDown, &UpDownControl::stepped, this, &QtNavigatorForm::Step);
    m_buddy = edit;
    m_buddyId = buddy->id;
    const QRect buddyPlace = m_units.Map(buddy->place);
    const int width = m_units.X(c.place.cx);
    edit->setGeometry(buddyPlace.adjusted(0, 0, -width, 0));
    upDown->setGeometry(buddyPlace.right() - width + 1, buddyPlace.top(), width, buddyPlace.height());
    edit->installEventFilter(this);
    return upDown;
}

void QtNavigatorForm::SetTabOrder()
{
    QWidget* previous = nullptr;
    for (const Placed& p : m_placed) {
        if (!IsTabStop(*p.descriptor) || (p.descriptor->style & kHidden))
            continue;
        if (previous)
            setTabOrder(previous, p.widget);
        previous = p.widget;
    }
}

void QtNavigatorForm::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRegion& region = event->region();
    // As a caption's own widget would take them: the palette in the form's state.
    QStyleOption option;
    option.initFrom(this);
    for (const Drawn& d : m_drawn) {
        if (!region.intersects(d.place))
            continue;
        if (d.descriptor->kind == ControlKind::GroupBox) {
            DrawGroupFrame(painter, d.place, d.text, d.font, palette(), isEnabled(), region);
            continue;
        }
        // As a plain-text label draws itself, within its place.
        painter.setClipRect(d.place);
        painter.setFont(d.font);
        style()->drawItemText(&painter, d.place,
            static_cast<int>(HorizontalAlignment(d.descriptor->style) | Qt::AlignTop) | Qt::TextForceLeftToRight,
            option.palette, isEnabled(), d.text, QPalette::WindowText);
        painter.setClipping(false);
    }
}

bool QtNavigatorForm::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow keys step the up-down control while its buddy has the focus.
    if (watched == m_buddy && event->type() == QEvent::KeyPress && m_upDown->isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QtNavigatorForm::Step(bool up)
{
    SetPos(m_upDownId, SteppedPosition(m_buddy->text().toStdString(), m_upDown->Lower(), m_upDown->Upper(), up));
}

void QtNavigatorForm::Notify(int id, int code)
{
    const AppendBatch batch(*this);
    // Whatever the handler throws stops the program here instead of crossing Qt's
    // signal dispatch, which a throw leaves undefined.
    const auto failed = [&] {
        return "answering notification " + std::to_string(code) + " of control " + std::to_string(id) + " failed";
    };
    try {
        NotificationSource::Notify(id, code);
    } catch (const std::exception& e) {
        BreakContract(failed() + ": " + e.what());
    } catch (...) {
        BreakContract(failed());
    }
}

const std::vector<QtNavigatorForm::Placed>& QtNavigatorForm::Controls() const
{
    PutInAllLines();
    return m_placed;
}

void QtNavigatorForm::PutInAllLines() const
{
    for (const auto& lines : m_lists)
        lines->PutIn();
}

QWidget* QtNavigatorForm::Control(int id) const
{
    const Target* target = Find(id);
    return target ? WidgetOf(*target) : nullptr;
}

QWidget* QtNavigatorForm::WidgetOf(const Target& target)
{
    if (target.lines)
        target.lines->PutIn();
    return target.widget;
}

const QtNavigatorForm::Target* QtNavigatorForm::Find(int id) const
{
    const int index = id - kFirstControlId;
    if (index < 0 || index >= static_cast<int>(m_targets.size()))
        return nullptr;
    const Target& target = m_targets[static_cast<std::size_t>(index)];
    return target.widget ? &target : nullptr;
}

const QtNavigatorForm::Target& QtNavigatorForm::At(int id) const
{
    const Target* target = Find(id);
    // The controller addresses only controls of the template.
    if (!target)
        ControlFault(id, "is no control of the form");
    return *target;
}

template <class T>
T* QtNavigatorForm::As(int id) const
{
    T* widget = qobject_cast<T*>(WidgetOf(At(id)));
    if (!widget)
        ControlFault(id, "cannot take this operation");
    return widget;
}

HeldLines& QtNavigatorForm::LinesAt(int id) const
{
    HeldLines* lines = At(id).lines;
    if (!lines)
        ControlFault(id, "cannot take this operation");
    return *lines;
}

void QtNavigatorForm::ResetContent(int id)
{
    LinesAt(id).Empty(m_batches > 0);
}

void QtNavigatorForm::AppendLine(int id, std::string_view text)
{
    HeldLines& lines = LinesAt(id);
    lines.Append(ToQString(text));
    if (m_batches == 0)
        lines.PutIn();
}

void QtNavigatorForm::SetCurSel(int id, int index)
{
    HeldLines& lines = LinesAt(id);
    if (QComboBox* combo = lines.Combo()) {
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
        return;
    }
    ListBox* list = lines.List();
    const QSignalBlocker blocker(list);
    if (index >= 0 && index < list->count()) {
        list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    } else {
        list->clearSelection();
        list->setCurrentItem(nullptr);
    }
}

int QtNavigatorForm::GetCurSel(int id) const
{
    const HeldLines& lines = LinesAt(id);
    if (const QComboBox* combo = lines.Combo())
        return combo->currentIndex();
    return lines.List()->SelectedRow();
}

int QtNavigatorForm::GetCount(int id) const
{
    const HeldLines& lines = LinesAt(id);
    if (const QComboBox* combo = lines.Combo())
        return combo->count();
    return lines.List()->count();
}

std::string QtNavigatorForm::GetLineText(int id, int index) const
{
    const HeldLines& lines = LinesAt(id);
    if (const QComboBox* combo = lines.Combo())
        return index >= 0 && index < combo->count() ? combo->itemText(index).toStdString() : std::string();
    const ListBox* list = lines.List();
    return index >= 0 && index < list->count() ? list->item(index)->text().toStdString() : std::string();
}

void QtNavigatorForm::SetCheck(int id, bool checked)
{
    As<QCheckBox>(id)->setChecked(checked);
}

bool QtNavigatorForm::ReadCheck(int id) const
{
    return As<QCheckBox>(id)->isChecked();
}

void QtNavigatorForm::SetRange(int id, int lower, int upper)
{
    As<UpDownControl>(id)->SetRange(lower, upper);
}

void QtNavigatorForm::SetPos(int id, int pos)
{
    auto* upDown = As<UpDownControl>(id);
    upDown->SetPos(pos);
    // The position is written into the buddy as a decimal number.
    if (m_buddy)
        SetText(m_buddyId, std::to_string(upDown->Pos()));
}

void QtNavigatorForm::WriteText(int id, std::string_view text)
{
    const Target& target = At(id);
    if (QLineEdit* edit = target.edit) {
        const QString value = ToQString(text);
        if (!SetTextChangesNothing(*edit, value))
            edit->setText(value);
        Notify(id, EN_CHANGE);
    } else if (QPlainTextEdit* multiLine = target.multiLine) {
        multiLine->setPlainText(ToQString(text));
        Notify(id, EN_CHANGE);
    } else {
        As<QAbstractButton>(id)->setText(ToQString(text));
    }
}

std::string QtNavigatorForm::GetText(int id) const
{
    const Target& target = At(id);
    if (target.lines) {
        if (const QComboBox* combo = target.lines->Combo())
            return combo->currentText().toStdString();
    }
    if (const QLineEdit* edit = target.edit)
        return edit->text().toStdString();
    if (const QPlainTextEdit* multiLine = target.multiLine)
        return multiLine->toPlainText().toStdString();
    return As<QAbstractButton>(id)->text().toStdString();
}

void QtNavigatorForm::WriteEnabled(int id, bool enabled)
{
    WidgetOf(At(id))->setEnabled(enabled);
}

} // namespace zephalon
