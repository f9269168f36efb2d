/*
 * Keeps the state of each control in an array indexed by id and plays both the form and its user.
 * A user action first asks Usable, then changes the state and last notifies the sink, so that a
 * handler reads the new state. The program's operations mostly work through pointers into that
 * state, lent to the base class; the overrides here take what needs more than a plain write, such
 * as a heard edit's text or a combo box's text field.
 */
#include "headless/headless_form.h"

#include "form/control_ids.h"
#include "form/up_down.h"

#include <utility>

namespace zephalon {

std::string_view Describe(ActionStatus status)
{
    switch (status) {
    case ActionStatus::Done:
        return "done";
    case ActionStatus::NoSuchControl:
        return "no control has this id";
    case ActionStatus::Hidden:
        return "the control is hidden";
    case ActionStatus::Disabled:
        return "the control is disabled";
    case ActionStatus::WrongKind:
        return "the control cannot take this action";
    case ActionStatus::NoSuchEntry:
        return "the control has no such entry";
    }
    // Reached just by a value that is none of the enumerators.
    return "unknown";
}

HeadlessForm::HeadlessForm()
{
    // The pointers lent below stay good because the states sit in a member array, which never
    // reallocates.
    for (const ControlDescriptor& c : NavigatorTemplate()) {
        if (c.id == IDC_STATIC)
            continue;
        // An id outside the form's range throws here instead of writing past the array.
        ControlState& state = m_controls.at(static_cast<std::size_t>(c.id - kFirstControlId));
        state.descriptor = &c;
        if (c.kind == ControlKind::PushButton)
            state.text = c.caption;
        // No sink is set yet, so no edit counts as heard and its text can be lent.
        NoteText(c.id);
        // A combo box's selection is not lent, since selecting there must also change its text
        // field.
        if (c.kind == ControlKind::List)
            Lent(c.id).selection = &state.selected;
        if (TakesOperation(c.id, ControlOperation::Check))
            LendCheck(c.id, &state.checked);
        if (TakesOperation(c.id, ControlOperation::Enable))
            LendEnabled(c.id, &state.enabled);
    }
}

void HeadlessForm::NoteText(int id)
{
    ControlState& c = m_controls[static_cast<std::size_t>(id - kFirstControlId)];
    LendText(id, TakesOperation(id, ControlOperation::SetText) && !IsHeardEdit(id, c) ? &c.text : nullptr);
}

// Runs after the new sink's table is filled, so Hears already answers for it: an edit newly heard
// loses its lent text, one no longer heard gets it back.
void HeadlessForm::SinkChanged()
{
    for (int id = kFirstControlId; id <= kLastControlId; ++id)
        NoteText(id);
}

const ControlState* HeadlessForm::Control(int id) const
{
    if (!HasControl(id))
        return nullptr;
    Trim(id);
    return &m_controls[static_cast<std::size_t>(id - kFirstControlId)];
}

// With five lines kept and two shown, the last three move to the spare ones and the lent end drops
// to first + 2, so the next line added goes through AppendLine.
void HeadlessForm::Trim(int id) const
{
    const auto index = static_cast<std::size_t>(id - kFirstControlId);
    std::vector<std::string>& lines = m_controls[index].lines;
    const std::size_t count = LineCount(id);
    if (lines.size() == count)
        return;
    for (std::size_t i = count; i < lines.size(); ++i)
        m_spareLines[index].push_back(std::move(lines[i]));
    lines.resize(count);
    // Shrunk in place: the shown lines stay where they were.
    const_cast<HeadlessForm&>(*this).Lent(id).end = Lent(id).first + count;
}

ControlState& HeadlessForm::At(int id)
{
    // Without as_const this would call itself without end.
    return const_cast<ControlState&>(std::as_const(*this).At(id));
}

const ControlState& HeadlessForm::At(int id) const
{
    if (!HasControl(id)) [[unlikely]]
        Refuse(id);
    return m_controls[static_cast<std::size_t>(id - kFirstControlId)];
}

void HeadlessForm::Refuse(int id) const
{
    if (!HasControl(id))
        ControlFault(id, "is no control of the form");
    ControlFault(id, "cannot take this operation");
}

ActionStatus HeadlessForm::Usable(int id) const
{
    // Whether the control takes an action reads none of its lines: they are not trimmed here.
    if (!HasControl(id))
        return ActionStatus::NoSuchControl;
    // Existence is settled first because visible() reads the descriptor, which is null for an id
    // without control. A control both hidden and disabled answers Hidden.
    const ControlState& state = m_controls[static_cast<std::size_t>(id - kFirstControlId)];
    if (!state.visible())
        return ActionStatus::Hidden;
    if (!state.enabled)
        return ActionStatus::Disabled;
    return ActionStatus::Done;
}

ActionStatus HeadlessForm::Pick(int id, int index)
{
    if (const ActionStatus status = Usable(id); status != ActionStatus::Done)
        return status;
    ControlState& c = At(id);
    if (c.kind() != ControlKind::List && c.kind() != ControlKind::Combo)
        return ActionStatus::WrongKind;
    // The vector may still hold lines from before an emptying, so the bound is the count shown:
    // refilled with two of five, index 3 is refused.
    if (index < 0 || index >= static_cast<int>(LineCount(id)))
        return ActionStatus::NoSuchEntry;
    if (c.kind() == ControlKind::List) {
        // A click on a line reports it, also when it was selected already.
        c.selected = index;
        Notify(id, LBN_SELCHANGE);
    } else {
        c.selected = index;
        c.text = c.lines[static_cast<std::size_t>(index)];
        Notify(id, CBN_SELCHANGE);
    }
    return ActionStatus::Done;
}

ActionStatus HeadlessForm::Click(int id)
{
    if (const ActionStatus status = Usable(id); status != ActionStatus::Done)
        return status;
    ControlState& c = At(id);
    switch (c.kind()) {
    case ControlKind::PushButton:
        Notify(id, BN_CLICKED);
        return ActionStatus::Done;
    case ControlKind::CheckBox:
        c.checked = !c.checked;
        Notify(id, BN_CLICKED);
        return ActionStatus::Done;
    case ControlKind::Label:
        // Without kNotify a label takes no click, as its caption reports none.
        if ((c.descriptor->style & kNotify) == 0)
            return ActionStatus::WrongKind;
        Notify(id, STN_CLICKED);
        return ActionStatus::Done;
    default:
        return ActionStatus::WrongKind;
    }
}

ActionStatus HeadlessForm::Type(int id, std::string_view text)
{
    if (const ActionStatus status = Usable(id); status != ActionStatus::Done)
        return status;
    ControlState& c = At(id);
    if (c.kind() == ControlKind::Edit) {
        c.text = text;
        // The text was written directly and not through SetText, so its lending is renewed before
        // the sink hears of it.
        NoteText(id);
        Notify(id, EN_CHANGE);
    } else if (c.kind() == ControlKind::Combo) {
        // Only the text field changes; the selected entry stays as it was.
        c.text = text;
        Notify(id, CBN_EDITCHANGE);
    } else {
        return ActionStatus::WrongKind;
    }
    return ActionStatus::Done;
}

ActionStatus HeadlessForm::Spin(int id, bool up)
{
    if (const ActionStatus status = Usable(id); status != ActionStatus::Done)
        return status;
    ControlState& c = At(id);
    if (c.kind() != ControlKind::UpDown)
        return ActionStatus::WrongKind;
    const int buddy = UpDownBuddy(id);
    // Steps from the buddy's text, not from pos, so a number typed there counts: in 1 to 99, "99"
    // stepped up writes "1". A sink that hears the buddy gets its EN_CHANGE from that write.
    SetPos(id, SteppedPosition(buddy == IDC_STATIC ? std::string_view() : At(buddy).text, c.lower, c.upper, up));
    return ActionStatus::Done;
}

void HeadlessForm::EmptyLines(int id)
{
    ControlState& c = At(id, ControlOperation::Lines);
    // No string is destroyed: the count shown falls to 0 and the old lines serve as room for the
    // next ones.
    Lent(id).next = Lent(id).first;
    c.selected = -1;
    if (c.kind() == ControlKind::Combo)
        c.text.clear();
}

void HeadlessForm::AppendLine(int id, std::string_view text)
{
    ControlState& c = At(id, ControlOperation::Lines);
    // AddString comes here once every line kept is shown.
    std::vector<std::string>& spare = m_spareLines[static_cast<std::size_t>(id - kFirstControlId)];
    if (spare.empty()) {
        c.lines.emplace_back(text);
    } else {
        // A spare string brings its allocated room along, which the assign then reuses.
        c.lines.push_back(std::move(spare.back()));
        spare.pop_back();
        c.lines.back().assign(text);
    }
    // The lines may have moved: the room after them is lent again.
    LentLines& lent = Lent(id);
    // With next equal to end there is no room left, so the next line comes here again unless the
    // list is emptied first.
    lent.first = c.lines.data();
    lent.next = lent.first + c.lines.size();
    lent.end = lent.next;
}

void HeadlessForm::SelectLine(int id, int index)
{
    ControlState& c = At(id, ControlOperation::Lines);
    // An index outside the shown lines clears the selection: with three entries, 3 gives -1.
    // Unlike Pick, nothing is reported.
    c.selected = index >= 0 && index < static_cast<int>(LineCount(id)) ? index : -1;
    if (c.kind() != ControlKind::Combo)
        return;
    if (c.selected >= 0)
        c.text = c.lines[static_cast<std::size_t>(c.selected)];
    else
        c.text.clear();
}

int HeadlessForm::SelectedLine(int id) const
{
    return At(id, ControlOperation::Lines).selected;
}

// At is called for its check alone, so a control without lines is refused before its count is
// read.
int HeadlessForm::GetCount(int id) const
{
    (void)At(id, ControlOperation::Lines);
    return static_cast<int>(LineCount(id));
}

std::string HeadlessForm::GetLineText(int id, int index) const
{
    const ControlState& c = At(id, ControlOperation::Lines);
    if (index < 0 || index >= static_cast<int>(LineCount(id)))
        return {};
    return c.lines[static_cast<std::size_t>(index)];
}

void HeadlessForm::SetCheck(int id, bool checked)
{
    At(id, ControlOperation::Check).checked = checked;
}

bool HeadlessForm::ReadCheck(int id) const
{
    return At(id, ControlOperation::Check).checked;
}

void HeadlessForm::SetRange(int id, int lower, int upper)
{
    // The ends are kept as given, even reversed, and pos is not held in the new range until the
    // next SetPos.
    ControlState& c = At(id, ControlOperation::UpDown);
    c.lower = lower;
    c.upper = upper;
}

void HeadlessForm::SetPos(int id, int pos)
{
    ControlState& c = At(id, ControlOperation::UpDown);
    // In 0 to 100, a pos of 150 is kept as 100, and the buddy shows "100".
    c.pos = ClampedPosition(pos, c.lower, c.upper);
    if (const int buddy = UpDownBuddy(id); buddy != IDC_STATIC)
        SetText(buddy, std::to_string(c.pos));
}

void HeadlessForm::WriteText(int id, std::string_view text)
{
    ControlState& c = At(id, ControlOperation::SetText);
    // Stored before the report, so that a handler asking GetText reads the new text. An unchanged
    // text is reported too.
    c.text.assign(text);
    Notify(id, EN_CHANGE);
}

std::string HeadlessForm::GetText(int id) const
{
    return At(id, ControlOperation::GetText).text;
}

void HeadlessForm::WriteEnabled(int id, bool enabled)
{
    At(id, ControlOperation::Enable).enabled = enabled;
}

} // namespace zephalon
