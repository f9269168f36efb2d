// Which control takes which operation. The controller addresses only controls of
// the template, each with an operation its kind takes; any other call is a
// programming error on which every form stops the program, naming the control.
#pragma once

#include "form/form_template.h"

#include <string_view>

namespace zephalon {

enum class ControlOperation {
    Lines, // ResetContent, AddString, SetCurSel, GetCurSel, GetCount, GetLineText
    Check, // SetCheck, GetCheck
    UpDown, // SetRange, SetPos
    SetText,
    GetText,
    Enable,
};

[[nodiscard]] constexpr bool Takes(ControlKind kind, ControlOperation operation)
{
    switch (operation) {
    case ControlOperation::Lines:
        return kind == ControlKind::List || kind == ControlKind::Combo;
    case ControlOperation::Check:
        return kind == ControlKind::CheckBox;
    case ControlOperation::UpDown:
        return kind == ControlKind::UpDown;
    case ControlOperation::SetText:
        return kind == ControlKind::Edit || kind == ControlKind::PushButton || kind == ControlKind::CheckBox;
    case ControlOperation::GetText:
        return kind == ControlKind::Edit || kind == ControlKind::Combo || kind == ControlKind::PushButton
            || kind == ControlKind::CheckBox;
    case ControlOperation::Enable:
        return true;
    }
    return false;
}

// Stops the program: "control 1002 cannot take this operation". Out of line, so
// that every operation's own path stays short.
[[noreturn, gnu::cold]] void ControlFault(int id, std::string_view what);

} // namespace zephalon
