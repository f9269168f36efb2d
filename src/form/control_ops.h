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
#include <vector>

namespace zephalon {

class ControlOps {
public:
    ControlOps() = default;
    // A form may lend its own texts to SetText (see LendText): a copy would write
    // into the original's.
    ControlOps(const ControlOps&) = delete;
    ControlOps& operator=(const ControlOps&) = delete;
    virtual ~ControlOps() = default;

    // List boxes and combo boxes
    void ResetContent(int id)
    {
        const auto index = static_cast<unsigned>(id - kFirstControlId);
        if (index < kControlIdCount) {
            if (LentLines& lent = m_lentLines[index]; lent.selection) {
                lent.next = lent.first;
                *lent.selection = -1;
                return;
            }
        }
        EmptyLines(id);
    }
    void AddString(int id, std::string_view text)
    {
        const auto index = static_cast<unsigned>(id - kFirstControlId);
        if (index < kControlIdCount) {
            if (LentLines& lent = m_lentLines[index]; lent.next != lent.end) {
                std::string& line = *lent.next++;
                // A result list holds an empty line after every two named ones.
                if (text.empty())
                    line.clear();
                else
                    Copy(line, text);
                return;
            }
        }
        AppendLine(id, text);
    }
    void SetCurSel(int id, int index)
    {
        const auto at = static_cast<unsigned>(id - kFirstControlId);
        if (at < kControlIdCount) {
            if (LentLines& lent = m_lentLines[at]; lent.selection) {
                *lent.selection = index >= 0 && index < lent.next - lent.first ? index : -1;
                return;
            }
        }
        SelectLine(id, index);
    }
    int GetCurSel(int id) const
    {
        const auto index = static_cast<unsigned>(id - kFirstControlId);
        if (index < kControlIdCount) {
            if (const int* selection = m_lentLines[index].selection)
                return *selection;
        }
        return SelectedLine(id);
    }
    virtual int GetCount(int id) const = 0;
    virtual std::string GetLineText(int id, int index) const = 0;

    // Check boxes
    virtual void SetCheck(int id, bool checked) = 0;
    bool GetCheck(int id) const
    {
        const auto index = static_cast<unsigned>(id - kFirstControlId);
        if (index < kControlIdCount) {
            if (const bool* lent = m_lentChecks[index])
                return *lent;
        }
        return ReadCheck(id);
    }

    // Up-down control
    virtual void SetRange(int id, int lower, int upper) = 0;
    virtual void SetPos(int id, int pos) = 0;

    // Any control: edit text, button caption, enabled state
    void SetText(int id, std::string_view text)
    {
        const auto index = static_cast<unsigned>(id - kFirstControlId);
        if (index < kControlIdCount) {
            // A blank over a blank, as the material panes' 60 edits take on every
            // pick, is a test and no more; any other blank is written out of line,
            // so that a run of blanks stays a few bytes each.
            if (text.empty()) {
                if (!m_blankMarks[index]) [[unlikely]]
                    WriteBlank(id);
                return;
            }
            if (std::string* lent = m_lentTexts[index]) [[likely]] {
                m_blankMarks[index] = false;
                Copy(*lent, text);
                return;
            }
        }
        WriteText(id, text);
    }
    virtual std::string GetText(int id) const = 0;
    void Enable(int id, bool enabled)
    {
        const auto index = static_cast<unsigned>(id - kFirstControlId);
        if (index < kControlIdCount) {
            if (bool* lent = m_lentEnabled[index]) {
                *lent = enabled;
                return;
            }
        }
        WriteEnabled(id, enabled);
    }

protected:
    // What ResetContent, SetCurSel and GetCurSel do with a control whose
    // selection the form has not lent.
    virtual void EmptyLines(int id) = 0;
    virtual void SelectLine(int id, int index) = 0;
    virtual int SelectedLine(int id) const = 0;
    // What GetCheck does with a check box whose state the form has not lent.
    virtual bool ReadCheck(int id) const = 0;
    // What Enable does with a control whose enabled state the form has not lent.
    virtual void WriteEnabled(int id, bool enabled) = 0;
    // What SetText does with a control whose text the form has not lent.
    virtual void WriteText(int id, std::string_view text) = 0;
    // What AddString does where the form lent no lines, or they have no room left.
    virtual void AppendLine(int id, std::string_view text) = 0;

    // A form that keeps a control's text as a plain string, whose writes no one
    // hears, lends it here, and SetText copies into it without the form's call: a
    // pick writes some 40 such texts. Lent again after every change the form makes
    // to it itself; nullptr takes it back. With it goes its blank mark, whether the
    // text is blank now, so that a blank written to a blank text, as a pick does
    // to the 60 material-pane edits, touches neither the text nor the form.
    void LendText(int id, std::string* text)
    {
        const auto index = static_cast<std::size_t>(id - kFirstControlId);
        m_lentTexts.at(index) = text;
        m_blankMarks.at(index) = text && text->empty();
    }

    // A list's lines as a form may lend them to AddString: the lines from `first`
    // to `next` are shown, and those from it to `end` keep their room for the lines
    // added next, so that a list refilled on every pick, as long as before, takes
    // no call of the form. All are null where the form lends none; the form sets
    // them again after every change it makes to the list itself. A list box, whose
    // selection is a plain number, lends that too: ResetContent, SetCurSel and
    // GetCurSel then take no call. A combo box does not, as its text follows its
    // selection.
    struct LentLines {
        std::string* first = nullptr;
        std::string* next = nullptr;
        std::string* end = nullptr;
        int* selection = nullptr;
    };
    LentLines& Lent(int id) { return m_lentLines.at(static_cast<std::size_t>(id - kFirstControlId)); }
    const LentLines& Lent(int id) const { return m_lentLines.at(static_cast<std::size_t>(id - kFirstControlId)); }

    // A form that keeps a check box's state, or a control's enabled state, as a
    // plain flag that nothing else has to hear of lends it here, for as long as
    // the form lasts: a pick reads the two caps' check boxes once for every race
    // pair, and enables eight controls.
    void LendCheck(int id, const bool* checked) { m_lentChecks.at(static_cast<std::size_t>(id - kFirstControlId)) = checked; }
    void LendEnabled(int id, bool* enabled) { m_lentEnabled.at(static_cast<std::size_t>(id - kFirstControlId)) = enabled; }

private:
    // Out of line: one copy of the string's assignment for every call of SetText and AddString.
    static void Copy(std::string& to, std::string_view from);
    // SetText's blank where the text is not known to be blank. Only a lent text is marked blank.
    void WriteBlank(int id);

    // Per control id from kFirstControlId.
    std::array<std::string*, kControlIdCount> m_lentTexts {};
    std::array<bool, kControlIdCount> m_blankMarks {};
    std::array<LentLines, kControlIdCount> m_lentLines {};
    std::array<const bool*, kControlIdCount> m_lentChecks {};
    std::array<bool*, kControlIdCount> m_lentEnabled {};
};

} // namespace zephalon
