#include "headless/headless_form.h"

#include "form/control_ids.h"
#include "form/up_down.h"

#include <utility>

namespace zephalon {

namespace {

[[gnu::noinline]] void Assign(std::string& to, std::string_view text)
{
    to.assign(text);
}

} // namespace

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
    return "unknown";
}

HeadlessForm::HeadlessForm()
{
    for (const ControlDescriptor& c : NavigatorTemplate()) {
        if (c.id == IDC_STATIC)
            continue;
        ControlState& state = m_controls.at(static_cast<std::size_t>(c.id - kFirstControlId));
        state.descriptor = &c;
        if (c.kind == ControlKind::PushButton)
            state.text = c.caption;
    }
}

const ControlState* HeadlessForm::Control(int id) const
{
    if (id < kFirstControlId || id > kLastControlId)
        return nullptr;
    const ControlState& state = m_controls[static_cast<std::size_t>(id - kFirstControlId)];
    return state.descriptor ? &state : nullptr;
}

ControlState& HeadlessForm::At(int id)
{
    return const_cast<ControlState&>(std::as_const(*this).At(id));
}

const ControlState& HeadlessForm::At(int id) const
{
    const ControlState* state = Control(id);
    if (!state) [[unlikely]]
        ControlFault(id, "is no control of the form");
    return *state;
}

void HeadlessForm::Refuse(int id) const
{
    if (!Control(id))
        ControlFault(id, "is no control of the form");
    ControlFault(id, "cannot take this operation");
}

ActionStatus HeadlessForm::Usable(int id) const
{
    const ControlState* state = Control(id);
    if (!state)
        return ActionStatus::NoSuchControl;
    if (!state->visible())
        return ActionStatus::Hidden;
    if (!state->enabled)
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
    if (index < 0 || index >= static_cast<int>(c.lines.size()))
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
        Notify(id, EN_CHANGE);
    } else if (c.kind() == ControlKind::Combo) {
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
    SetPos(id, SteppedPosition(buddy == IDC_STATIC ? std::string_view() : At(buddy).text, c.lower, c.upper, up));
    return ActionStatus::Done;
}

void HeadlessForm::ResetContent(int id)
{
    ControlState& c = At(id, ControlOperation::Lines);
    std::vector<std::string>& spare = SpareLines(id);
    // The fewer strings move: the list's into the spare ones, or the spare ones
    // left over into the list's, which then become the spare ones.
    if (c.lines.size() > spare.size())
        c.lines.swap(spare);
    for (std::string& line : c.lines)
        spare.push_back(std::move(line));
    c.lines.clear();
    c.selected = -1;
    if (c.kind() == ControlKind::Combo)
        c.text.clear();
}

void HeadlessForm::AddString(int id, std::string_view text)
{
    ControlState& c = At(id, ControlOperation::Lines);
    std::vector<std::string>& spare = SpareLines(id);
    if (spare.empty()) {
        c.lines.emplace_back(text);
        return;
    }
    c.lines.push_back(std::move(spare.back()));
    spare.pop_back();
    c.lines.back().assign(text);
}

void HeadlessForm::SetCurSel(int id, int index)
{
    ControlState& c = At(id, ControlOperation::Lines);
    c.selected = index >= 0 && index < static_cast<int>(c.lines.size()) ? index : -1;
    if (c.kind() == ControlKind::Combo)
        c.text = c.selected >= 0 ? c.lines[static_cast<std::size_t>(c.selected)] : std::string();
}

int HeadlessForm::GetCurSel(int id) const
{
    return At(id, ControlOperation::Lines).selected;
}

int HeadlessForm::GetCount(int id) const
{
    return static_cast<int>(At(id, ControlOperation::Lines).lines.size());
}

std::string HeadlessForm::GetLineText(int id, int index) const
{
    const ControlState& c = At(id, ControlOperation::Lines);
    if (index < 0 || index >= static_cast<int>(c.lines.size()))
        return {};
    return c.lines[static_cast<std::size_t>(index)];
}

void HeadlessForm::SetCheck(int id, bool checked)
{
    At(id, ControlOperation::Check).checked = checked;
}

bool HeadlessForm::GetCheck(int id) const
{
    return At(id, ControlOperation::Check).checked;
}

void HeadlessForm::SetRange(int id, int lower, int upper)
{
    ControlState& c = At(id, ControlOperation::UpDown);
    c.lower = lower;
    c.upper = upper;
}

void HeadlessForm::SetPos(int id, int pos)
{
    ControlState& c = At(id, ControlOperation::UpDown);
    c.pos = ClampedPosition(pos, c.lower, c.upper);
    if (const int buddy = UpDownBuddy(id); buddy != IDC_STATIC)
        SetText(buddy, std::to_string(c.pos));
}

void HeadlessForm::SetText(int id, std::string_view text)
{
    ControlState& c = At(id, ControlOperation::SetText);
    // A pick writes every pane field, most of them as they stand: those are only
    // compared, and the copy of a changed text stays off their path.
    if (c.text != text)
        Assign(c.text, text);
    if (c.kind() == ControlKind::Edit)
        Notify(id, EN_CHANGE);
}

std::string HeadlessForm::GetText(int id) const
{
    return At(id, ControlOperation::GetText).text;
}

void HeadlessForm::Enable(int id, bool enabled)
{
    At(id, ControlOperation::Enable).enabled = enabled;
}

} // namespace zephalon
