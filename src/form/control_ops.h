// The operations through which the controller drives the navigator form.
//
// Every operation is addressed by control id. Positions are 0-based; -1 means
// "no selection" when selecting. The contract every front end keeps:
//  - Appending never sorts: entries show in insertion order.
//  - Selecting or checking from code raises no notification.
//  - Edit IDC_LEVEL_CAP_VALUE reports EN_CHANGE on every change of its text,
//    including a change made from code (SetText, or SetPos of its up-down).
//  - A user's selection change, click or typing is reported after the control
//    has changed (a check box toggles first, then reports BN_CLICKED).
#pragma once

#include "form/control_ids.h"

#include <array>
#include <string>
#include <string_view>

namespace zephalon {

class ControlOps {
public:
    virtual ~ControlOps() = default;

    // List boxes and combo boxes
    virtual void ResetContent(int id) = 0;
    virtual void AddString(int id, std::string_view text) = 0;
    virtual void SetCurSel(int id, int index) = 0;
    virtual int GetCurSel(int id) const = 0;
    virtual int GetCount(int id) const = 0;
    virtual std::string GetLineText(int id, int index) const = 0;

    // Check boxes
    virtual void SetCheck(int id, bool checked) = 0;
    virtual bool GetCheck(int id) const = 0;

    // Up-down control
    virtual void SetRange(int id, int lower, int upper) = 0;
    virtual void SetPos(int id, int pos) = 0;

    // Any control: edit text, button caption, enabled state
    void SetText(int id, std::string_view text)
    {
        if (text.empty() && StaysBlank(id))
            return;
        WriteText(id, text);
    }
    virtual std::string GetText(int id) const = 0;
    virtual void Enable(int id, bool enabled) = 0;

    // Per control id from kFirstControlId: whether a blank text written to it
    // changes nothing, its text being blank and its writes heard by no one.
    using BlankMarks = std::array<bool, kControlIdCount>;

protected:
    // What SetText does, where the form's blank marks do not spare it.
    virtual void WriteText(int id, std::string_view text) = 0;

    // A form that keeps blank marks spares itself the writes that change nothing:
    // a pick blanks the 60 material-pane edits, blank already, and takes no call
    // for them. The marks must stay true only where such a write changes nothing.
    void KeepBlankMarks(const BlankMarks* marks) { m_blankMarks = marks; }

private:
    bool StaysBlank(int id) const
    {
        const auto index = static_cast<unsigned>(id - kFirstControlId);
        return m_blankMarks && index < m_blankMarks->size() && (*m_blankMarks)[index];
    }

    const BlankMarks* m_blankMarks = nullptr;
};

} // namespace zephalon
