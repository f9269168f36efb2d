// An in-memory navigator form: every control of the form template, driven by the
// controller through ControlOps and by a simulated user through the actions
// below. Only user actions (and changes of an edit's text) raise notifications.
#pragma once

#include "form/control_contract.h"
#include "form/control_ids.h"
#include "form/control_ops.h"
#include "form/form_template.h"
#include "form/notification.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zephalon {

struct ControlState {
    const ControlDescriptor* descriptor = nullptr; // nullptr: no control has this id
    std::string text; // edit text, button caption, or a combo box's text field
    std::vector<std::string> lines; // entries of a list or combo box
    int selected = -1;
    bool checked = false;
    bool enabled = true;
    int lower = 0; // up-down range and position
    int upper = 100;
    int pos = 0;

    ControlKind kind() const { return descriptor->kind; }
    bool visible() const { return (descriptor->style & kHidden) == 0; }
};

// Why a user action was refused.
enum class ActionStatus {
    Done,
    NoSuchControl,
    Hidden,
    Disabled,
    WrongKind,
    NoSuchEntry
};
std::string_view Describe(ActionStatus status);

class HeadlessForm final : public ControlOps, public NotificationSource {
public:
    HeadlessForm();

    // The state of a control, or nullptr when no control has this id.
    const ControlState* Control(int id) const;

    // User actions. Hidden or disabled controls take none.
    // A click on an entry of a list or combo box; a list reports it also when the
    // entry was selected already, as after a click on the selected line.
    [[nodiscard]] ActionStatus Pick(int id, int index);
    [[nodiscard]] ActionStatus Click(int id); // button, check box, or a caption that reports clicks
    [[nodiscard]] ActionStatus Type(int id, std::string_view text); // an edit's new text, or a combo's text field
    [[nodiscard]] ActionStatus Spin(int id, bool up); // an arrow of the up-down control

    // ControlOps
    int GetCount(int id) const override;
    std::string GetLineText(int id, int index) const override;
    void SetCheck(int id, bool checked) override;
    void SetRange(int id, int lower, int upper) override;
    void SetPos(int id, int pos) override;
    std::string GetText(int id) const override;

private:
    // An edit's new text, reported to the sink that hears it: every other text is lent.
    void WriteText(int id, std::string_view text) override;
    // A line past the room the list kept, from a spare one or new.
    void AppendLine(int id, std::string_view text) override;
    // A list box's selection is lent: these take the combo boxes and the controls
    // that have no lines, which stop the program.
    void EmptyLines(int id) override;
    void SelectLine(int id, int index) override;
    int SelectedLine(int id) const override;
    // Every check box's state and every enabled state are lent: these take the
    // controls that have none, and stop the program.
    bool ReadCheck(int id) const override;
    void WriteEnabled(int id, bool enabled) override;
    void SinkChanged() override;

    // The control; a control of no kind that takes the operation stops the
    // program, as the window does.
    ControlState& At(int id);
    const ControlState& At(int id) const;
    ControlState& At(int id, ControlOperation operation)
    {
        if (!TakesOperation(id, operation)) [[unlikely]]
            Refuse(id);
        return m_controls[static_cast<std::size_t>(id - kFirstControlId)];
    }
    const ControlState& At(int id, ControlOperation operation) const
    {
        return const_cast<HeadlessForm&>(*this).At(id, operation);
    }
    [[noreturn, gnu::cold]] void Refuse(int id) const;
    bool HasControl(int id) const
    {
        return id >= kFirstControlId && id <= kLastControlId
            && m_controls[static_cast<std::size_t>(id - kFirstControlId)].descriptor;
    }
    ActionStatus Usable(int id) const;

    // The lines a list or combo box shows are those of its state's lines before
    // the lent `next`, which AddString fills; those past it keep their room for
    // the lines added next, as do the spare ones, so that a list refilled on every
    // pick allocates nothing once it has been as long. The lent `first` and `end`
    // are always the state's lines' ends. A reader sees the lines trimmed to those
    // shown.
    std::size_t LineCount(int id) const { return static_cast<std::size_t>(Lent(id).next - Lent(id).first); }
    // Trims a control's lines to those it shows, their room kept with the spare ones.
    void Trim(int id) const;

    // Lends SetText the control's text where writing it needs nothing else, takes
    // it back where it does; after every change of its text or of who hears it.
    void NoteText(int id);
    // An edit whose changes a sink hears: it reports every text written to it, so
    // its text is never lent.
    bool IsHeardEdit(int id, const ControlState& c) const { return c.kind() == ControlKind::Edit && Hears(id); }

    // By id, from kFirstControlId. A reader's look trims the lines it reads.
    mutable std::array<ControlState, kControlIdCount> m_controls;
    mutable std::array<std::vector<std::string>, kControlIdCount> m_spareLines;
};

} // namespace zephalon
