// Which control takes which operation. The controller addresses only controls of
// the template, each with an operation its kind takes; any other call is a
// programming error on which every form stops the program, naming the control.
#pragma once

#include "form/control_ids.h"
#include "form/form_template.h"

#include <array>
#include <cstdint>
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

[[nodiscard]] constexpr unsigned OperationBit(ControlOperation operation)
{
    return 1u << static_cast<unsigned>(operation);
}

// Per control id from kFirstControlId, the bits of the operations its kind takes;
// 0 where no control has the id. Made from the template at compile time, so that
// an operation's check is one load and one test.
extern const std::array<std::uint8_t, kControlIdCount> g_OperationsById;

// Whether the form has a control with this id that takes the operation.
[[nodiscard]] inline bool TakesOperation(int id, ControlOperation operation)
{
    const auto index = static_cast<unsigned>(id - kFirstControlId);
    return index < g_OperationsById.size() && (g_OperationsById[index] & OperationBit(operation)) != 0;
}

// Stops the program: "control 1002 cannot take this operation". Out of line, so
// that every operation's own path stays short.
[[noreturn, gnu::cold]] void ControlFault(int id, std::string_view what);

} // namespace zephalon
