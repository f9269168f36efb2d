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

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>
#include <exception>
#include <iterator>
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

// The single-line edits of the panes and columns that the form draws until they
// are reached; the up-down control's buddy and the edit that does not scroll
// keep their widget from the start.
bool IsDrawnField(const ControlDescriptor& c, int buddy)
{
    return c.kind == ControlKind::Edit && (c.style & (kHidden | kMultiLine | kNoAutoScroll)) == 0 && c.id != buddy;
}

// The single-line edits never shown, which hold what the controller writes into
// them: kept as their text and state until a caller asks for the edit.
bool IsKeptHidden(const ControlDescriptor& c)
{
    return c.kind == ControlKind::Edit && (c.style & kHidden) && (c.style & (kMultiLine | kNoAutoScroll)) == 0;
}

int UpDownBuddyOfTheForm()
{
    for (const ControlDescriptor& c : NavigatorTemplate()) {
        if (c.kind == ControlKind::UpDown)
            return UpDownBuddy(c.id);
    }
    return IDC_STATIC;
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

    // The fields' targets point into them.
    m_fields.reserve(NavigatorTemplate().size());
    m_hidden.reserve(NavigatorTemplate().size());
    m_drawnLists.reserve(NavigatorTemplate().size());
    setMouseTracking(true);
    setAcceptDrops(true);
    const int buddy = UpDownBuddyOfTheForm();
    m_targets.resize(kControlIdCount);
    for (const ControlDescriptor& c : NavigatorTemplate()) {
        if (IsDrawnField(c, buddy)) {
            m_fields.push_back({&c, m_units.Map(c.place), {}, true, {}, nullptr});
            m_placed.push_back({&c, nullptr});
            m_targets[static_cast<std::size_t>(c.id - kFirstControlId)].field = &m_fields.back();
            continue;
        }
        if (IsKeptHidden(c)) {
            // No place: a write to it has nothing to repaint.
            m_hidden.push_back({&c, {}, {}, true, {}, nullptr});
            m_placed.push_back({&c, nullptr});
            m_targets[static_cast<std::size_t>(c.id - kFirstControlId)].field = &m_hidden.back();
            continue;
        }
        if (c.kind == ControlKind::List) {
            const std::size_t index = m_drawnLists.size();
            HeldLines* lines
                = m_lists.emplace_back(std::make_unique<HeldLines>([this, index] { return MakeList(index); })).get();
            m_drawnLists.push_back({&c, m_units.Map(c.place), true, {}, lines});
            m_placed.push_back({&c, nullptr});
            Target& target = m_targets[static_cast<std::size_t>(c.id - kFirstControlId)];
            target.lines = lines;
            target.list = &m_drawnLists.back();
            continue;
        }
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
                if (auto* combo = qobject_cast<QComboBox*>(widget))
                    target.lines = m_lists.emplace_back(std::make_unique<HeldLines>(combo)).get();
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
    case ControlKind::List: // made when given its first lines or reached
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
    QLineEdit* edit = MakeLineEdit(c);
    if (c.style & kNoTabStop)
        edit->setFocusPolicy(Qt::ClickFocus);
    if (c.style & kNoAutoScroll)
        edit->setValidator(new FitWidthValidator(edit));
    connect(edit, &QLineEdit::textEdited, this, [this, id] { Notify(id, EN_CHANGE); });
    return edit;
}

QLineEdit* QtNavigatorForm::MakeLineEdit(const ControlDescriptor& c)
{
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
        if (!p.widget || !IsTabStop(*p.descriptor) || (p.descriptor->style & kHidden))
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
    // The fields and lists go above, as their widgets would lie above the form's own drawing.
    for (const Field& f : m_fields) {
        if (!f.edit && region.intersects(f.place))
            DrawField(painter, f);
    }
    for (const DrawnList& l : m_drawnLists) {
        if (!l.lines->Made() && (l.descriptor->style & kHidden) == 0 && region.intersects(l.place))
            DrawList(painter, l);
    }
}

void QtNavigatorForm::DrawList(QPainter& painter, const DrawnList& list)
{
    if (!m_listStamp) {
        m_listStamp = new ListLook(this);
        m_listStamp->hide();
    }
    ListLook* stamp = m_listStamp;
    if (stamp->size() != list.place.size())
        stamp->resize(list.place.size());
    // The state and colours of a shown list in the list's state: a list never
    // shown takes the active ones.
    const bool enabled = list.enabled && isEnabled();
    const QPalette::ColorGroup group = enabled ? palette().currentColorGroup() : QPalette::Disabled;
    QStyleOptionFrame frame = stamp->FrameOption();
    frame.state.setFlag(QStyle::State_Enabled, enabled);
    frame.palette.setCurrentColorGroup(group);

    // As an empty list draws itself: its frame, then its viewport's background
    // over the contents, where it shows no line. Each is clipped as the window
    // system clips the list and its viewport, which decides at a fractional scale
    // which device pixels a scaled frame and the background reach.
    const QRect own(QPoint(0, 0), list.place.size());
    // From the frame's width: the rectangles a list view never shown derives from
    // it need not be up to date (under Windows' style they lag a paint behind).
    const int width = stamp->frameWidth();
    const QRect contents = own.adjusted(width, width, -width, -width);
    frame.rect = own;
    painter.save();
    painter.translate(list.place.topLeft());
    painter.save();
    painter.setClipRegion(QRegion(own) - QRegion(contents), Qt::IntersectClip);
    DrawListFrame(painter, frame, *stamp);
    painter.restore();
    painter.setClipRegion(QRegion(contents), Qt::IntersectClip);
    painter.fillRect(contents, stamp->palette().brush(group, stamp->viewport()->backgroundRole()));
    painter.restore();
}

void QtNavigatorForm::DrawField(QPainter& painter, const Field& field)
{
    const ControlDescriptor& c = *field.descriptor;
    const unsigned look = c.style & (kAlignRight | kAlignCentre);
    auto found = std::find_if(m_stamps.begin(), m_stamps.end(), [look](const auto& s) { return s.first == look; });
    if (found == m_stamps.end()) {
        QLineEdit* made = MakeLineEdit(c);
        made->hide();
        found = m_stamps.insert(m_stamps.end(), {look, made});
    }
    // The edit of this look lends its style, font, palette in the field's state,
    // margins and alignment; it draws nothing.
    QLineEdit* stamp = found->second;
    if (stamp->size() != field.place.size())
        stamp->resize(field.place.size());
    if (stamp->isEnabledTo(this) != field.enabled)
        stamp->setEnabled(field.enabled);
    QStyle* style = stamp->style();

    // As an edit that has just been given the text draws itself, unfocused, its
    // cursor at the end: the panel, then the one line of text, centred on the
    // font's height in the contents less the margins, aligned within it where it
    // fits and otherwise scrolled to show its end.
    painter.save();
    painter.translate(field.place.topLeft());
    // The edit draws only within itself.
    const QRect own(QPoint(0, 0), field.place.size());
    painter.setClipRect(own, Qt::IntersectClip);
    QStyleOptionFrame panel;
    panel.initFrom(stamp);
    panel.rect = stamp->contentsRect();
    panel.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, stamp);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    panel.features = QStyleOptionFrame::None;
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, stamp);
    const QRect r = style->subElementRect(QStyle::SE_LineEditContents, &panel, stamp).marginsRemoved(stamp->textMargins());
    // The margins reach past the frame.
    painter.setClipRect(r & own, Qt::IntersectClip);

    // The edit shows control characters and separators as spaces.
    QString shown = field.text;
    for (QChar& ch : shown) {
        if ((ch.unicode() < 0x20 && ch.unicode() != 0x09) || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator
            || ch == QChar::ObjectReplacementCharacter)
            ch = QChar(0x20);
    }
    QTextLayout layout(shown, stamp->font());
    QTextOption option;
    option.setTextDirection(stamp->layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    constexpr int kGap = 2; // QLineEdit's room between the contents' edge and the line
    const QFontMetrics metrics = stamp->fontMetrics();
    const int height = std::max(metrics.boundingRect(field.text).height(), metrics.height());
    const QRect lineRect(r.x() + kGap, r.y() + (r.height() - height + 1) / 2, r.width() - 2 * kGap, height);
    const int used = qRound(line.naturalTextWidth()) + 1;
    int scroll = 0;
    if (used <= lineRect.width()) {
        const Qt::Alignment align = QStyle::visualAlignment(stamp->layoutDirection(), stamp->alignment());
        if (align & Qt::AlignRight)
            scroll = used - lineRect.width() + 1;
        else if (align & Qt::AlignHCenter)
            scroll = (used - lineRect.width()) / 2;
    } else if (const int cursor = qRound(line.cursorToX(shown.size())); cursor >= lineRect.width()) {
        scroll = cursor - lineRect.width() + 1;
    }
    painter.setPen(stamp->palette().text().color());
    layout.draw(&painter, lineRect.topLeft() - QPoint(scroll, qRound(line.ascent()) - metrics.ascent()), {}, r);
    painter.restore();
}

QLineEdit* QtNavigatorForm::Reach(std::size_t index) const
{
    // Reaching a field changes nothing the user sees: it makes the widget drawn in its place.
    auto& form = const_cast<QtNavigatorForm&>(*this);
    Field& field = form.m_fields[index];
    if (field.edit)
        return field.edit;
    QLineEdit* edit = form.MakeEditOf(field, field.place);
    form.Place(*field.descriptor, edit);
    return edit;
}

QLineEdit* QtNavigatorForm::MakeHidden(std::size_t index) const
{
    auto& form = const_cast<QtNavigatorForm&>(*this);
    Field& kept = form.m_hidden[index];
    QLineEdit* edit = form.MakeEditOf(kept, m_units.Map(kept.descriptor->place));
    form.Place(*kept.descriptor, edit);
    return edit;
}

QLineEdit* QtNavigatorForm::MakeEditOf(Field& field, const QRect& place)
{
    const ControlDescriptor& c = *field.descriptor;
    auto* edit = static_cast<QLineEdit*>(CreateEdit(c));
    edit->setGeometry(place);
    edit->setText(field.text);
    if (!field.enabled)
        edit->setEnabled(false);
    if (!field.accessibleName.isEmpty())
        edit->setAccessibleName(field.accessibleName);
    field.edit = edit;
    m_targets[static_cast<std::size_t>(c.id - kFirstControlId)] = {edit, edit};
    return edit;
}

ListBox* QtNavigatorForm::ReachList(std::size_t index) const
{
    // Its lines make it when it has some, and asked for, it is made with none.
    return m_drawnLists[index].lines->List();
}

ListBox* QtNavigatorForm::MakeList(std::size_t index)
{
    const DrawnList& drawn = m_drawnLists[index];
    const ControlDescriptor& c = *drawn.descriptor;
    auto* list = static_cast<ListBox*>(CreateList(c));
    list->setGeometry(drawn.place);
    if (!drawn.enabled)
        list->setEnabled(false);
    if (!drawn.accessibleName.isEmpty())
        list->setAccessibleName(drawn.accessibleName);
    m_targets[static_cast<std::size_t>(c.id - kFirstControlId)].widget = list;
    Place(c, list);
    return list;
}

void QtNavigatorForm::Place(const ControlDescriptor& c, QWidget* widget)
{
    const auto at = std::find_if(m_placed.begin(), m_placed.end(), [&c](const Placed& p) { return p.descriptor == &c; });
    at->widget = widget;
    if (c.style & kHidden) {
        // Hidden for good, even where the form is shown after.
        widget->hide();
        return;
    }
    const auto later = std::find_if(at + 1, m_placed.end(), [](const Placed& p) { return p.widget != nullptr; });
    if (later != m_placed.end())
        widget->stackUnder(later->widget);
    const auto takesTab = [](const Placed& p) {
        return p.widget && IsTabStop(*p.descriptor) && (p.descriptor->style & kHidden) == 0;
    };
    const auto before = std::find_if(std::make_reverse_iterator(at), m_placed.rend(), takesTab);
    if (before != m_placed.rend()) {
        setTabOrder(before->widget, widget);
    } else if (const auto after = std::find_if(at + 1, m_placed.end(), takesTab); after != m_placed.end()) {
        setTabOrder(widget, after->widget);
    }
    if (isVisible())
        widget->show();
}

QtNavigatorForm::Field* QtNavigatorForm::FieldAt(QPoint point)
{
    for (Field& f : m_fields) {
        if (!f.edit && f.place.contains(point))
            return &f;
    }
    return nullptr;
}

QWidget* QtNavigatorForm::ReachAt(QPoint point)
{
    QWidget* made = nullptr;
    if (Field* field = FieldAt(point)) {
        made = Reach(static_cast<std::size_t>(field - m_fields.data()));
    } else {
        for (std::size_t i = 0; i < m_drawnLists.size() && !made; ++i) {
            const DrawnList& l = m_drawnLists[i];
            if (!l.lines->Made() && (l.descriptor->style & kHidden) == 0 && l.place.contains(point))
                made = ReachList(i);
        }
    }
    if (!made)
        return nullptr;
    // A list takes the mouse over its lines through its viewport.
    QWidget* inner = made->childAt(made->mapFrom(this, point));
    return inner ? inner : made;
}

void QtNavigatorForm::SetAccessibleName(int id, const QString& name)
{
    const Target* target = Find(id);
    if (!target)
        return;
    if (target->field)
        target->field->accessibleName = name;
    else if (target->widget)
        target->widget->setAccessibleName(name);
    else
        target->list->accessibleName = name;
}

bool QtNavigatorForm::focusNextPrevChild(bool next)
{
    // The template's tab order, over drawn fields and widgets alike: a drawn
    // field becomes its edit to take the focus. Past the last stop it comes
    // round to the first, as a dialog's does.
    const QWidget* focus = QApplication::focusWidget();
    const auto owns = [focus](const Placed& p) { return p.widget && (p.widget == focus || p.widget->isAncestorOf(focus)); };
    const auto at = std::find_if(m_placed.begin(), m_placed.end(), owns);
    if (!focus || at == m_placed.end())
        return QWidget::focusNextPrevChild(next);
    const std::size_t count = m_placed.size();
    const std::size_t from = static_cast<std::size_t>(at - m_placed.begin());
    for (std::size_t step = 1; step < count; ++step) {
        const std::size_t index = (from + (next ? step : count - step)) % count;
        const Placed& p = m_placed[index];
        if (!IsTabStop(*p.descriptor) || (p.descriptor->style & kHidden))
            continue;
        QWidget* widget = p.widget;
        if (!widget) {
            const Target& target = m_targets[static_cast<std::size_t>(p.descriptor->id - kFirstControlId)];
            if (target.field && target.field->enabled)
                widget = Reach(static_cast<std::size_t>(target.field - m_fields.data()));
            else if (target.list && target.list->enabled)
                widget = ReachList(static_cast<std::size_t>(target.list - m_drawnLists.data()));
            else
                continue;
        }
        if (!widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

namespace {

// As the window system gives the focus to what the mouse presses or turns the
// wheel over: the widget, or the nearest of its parents, that takes it so.
void GiveFocus(QWidget* widget, const QWidget* form, Qt::FocusPolicy policy)
{
    for (QWidget* w = widget; w && w != form; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & policy) == policy) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
    }
}

} // namespace

// The mouse reaching a drawn field or list makes its widget, which then takes
// the mouse as it would have: the I-beam, a press, a drag selecting, a double click.
void QtNavigatorForm::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed) {
        ForwardMouse(event);
        return;
    }
    if (event->buttons() == Qt::NoButton && ReachAt(event->position().toPoint()))
        return;
    QWidget::mouseMoveEvent(event);
}

void QtNavigatorForm::mousePressEvent(QMouseEvent* event)
{
    if (!m_pressed) {
        m_pressed = ReachAt(event->position().toPoint());
        if (!m_pressed) {
            QWidget::mousePressEvent(event);
            return;
        }
        GiveFocus(m_pressed, this, Qt::ClickFocus);
    }
    ForwardMouse(event);
}

void QtNavigatorForm::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    ForwardMouse(event);
    if (event->buttons() == Qt::NoButton)
        m_pressed = nullptr;
}

void QtNavigatorForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_pressed)
        ForwardMouse(event);
    else
        QWidget::mouseDoubleClickEvent(event);
}

void QtNavigatorForm::ForwardMouse(QMouseEvent* event)
{
    QMouseEvent passed(event->type(), m_pressed->mapFrom(this, event->position()), event->scenePosition(),
        event->globalPosition(), event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(m_pressed, &passed);
    event->setAccepted(passed.isAccepted());
}

void QtNavigatorForm::contextMenuEvent(QContextMenuEvent* event)
{
    QWidget* target = ReachAt(event->pos());
    if (!target) {
        QWidget::contextMenuEvent(event);
        return;
    }
    QContextMenuEvent passed(event->reason(), target->mapFrom(this, event->pos()), event->globalPos(), event->modifiers());
    QCoreApplication::sendEvent(target, &passed);
    event->setAccepted(passed.isAccepted());
}

// A drag over a drawn field or list makes its widget, which the drag enters as it moves on.
void QtNavigatorForm::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void QtNavigatorForm::dragMoveEvent(QDragMoveEvent* event)
{
    ReachAt(event->position().toPoint());
    event->ignore();
}

void QtNavigatorForm::wheelEvent(QWheelEvent* event)
{
    QWidget* target = ReachAt(event->position().toPoint());
    if (!target) {
        QWidget::wheelEvent(event);
        return;
    }
    GiveFocus(target, this, Qt::WheelFocus);
    QWheelEvent passed(target->mapFrom(this, event->position()), event->globalPosition(), event->pixelDelta(),
        event->angleDelta(), event->buttons(), event->modifiers(), event->phase(), event->inverted(), event->source(),
        event->pointingDevice());
    QCoreApplication::sendEvent(target, &passed);
    event->setAccepted(passed.isAccepted());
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
    if (target && target->field) {
        const Field* field = target->field;
        if (field >= m_fields.data() && field < m_fields.data() + m_fields.size())
            return Reach(static_cast<std::size_t>(field - m_fields.data()));
        return MakeHidden(static_cast<std::size_t>(field - m_hidden.data()));
    }
    return target ? WidgetOf(*target) : nullptr;
}

QWidget* QtNavigatorForm::WidgetOf(const Target& target)
{
    if (target.list)
        return target.lines->List();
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
    return target.widget || target.field || target.list ? &target : nullptr;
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

void QtNavigatorForm::EmptyLines(int id)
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

void QtNavigatorForm::SelectLine(int id, int index)
{
    HeldLines& lines = LinesAt(id);
    if (QComboBox* combo = lines.Combo()) {
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
        return;
    }
    // A list not made yet has no line to select.
    if (lines.Unmade())
        return;
    ListBox* list = lines.List();
    const QSignalBlocker blocker(list);
    if (index >= 0 && index < list->count()) {
        list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    } else {
        list->clearSelection();
        list->setCurrentItem(nullptr);
    }
}

int QtNavigatorForm::SelectedLine(int id) const
{
    const HeldLines& lines = LinesAt(id);
    if (const QComboBox* combo = lines.Combo())
        return combo->currentIndex();
    return lines.Unmade() ? -1 : lines.List()->SelectedRow();
}

int QtNavigatorForm::GetCount(int id) const
{
    const HeldLines& lines = LinesAt(id);
    if (const QComboBox* combo = lines.Combo())
        return combo->count();
    return lines.Unmade() ? 0 : lines.List()->count();
}

std::string QtNavigatorForm::GetLineText(int id, int index) const
{
    const HeldLines& lines = LinesAt(id);
    if (const QComboBox* combo = lines.Combo())
        return index >= 0 && index < combo->count() ? combo->itemText(index).toStdString() : std::string();
    if (lines.Unmade())
        return {};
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
    if (Field* field = target.field) {
        QString value = ToQString(text);
        if (field->text != value) {
            field->text = std::move(value);
            update(field->place);
        }
        Notify(id, EN_CHANGE);
    } else if (QLineEdit* edit = target.edit) {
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
    if (const Field* field = target.field)
        return field->text.toStdString();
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
    const Target& target = At(id);
    if (Field* field = target.field) {
        if (field->enabled != enabled) {
            field->enabled = enabled;
            update(field->place);
        }
        return;
    }
    if (DrawnList* list = target.list; list && !list->lines->Made()) {
        if (list->enabled != enabled) {
            list->enabled = enabled;
            update(list->place);
        }
        return;
    }
    WidgetOf(target)->setEnabled(enabled);
}

} // namespace zephalon
