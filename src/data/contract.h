// Preconditions of the core's entry points and of the forms' operations. A broken
// one is a programming error: the program stops with a message that names it, in
// every build and on every front end.
#pragma once

#include <string_view>

namespace zephalon {

[[noreturn]] void BreakContract(std::string_view what);

// In a constant expression a broken precondition is a compile error.
constexpr void Expects(bool condition, const char* what)
{
    if (!condition)
        BreakContract(what);
}

} // namespace zephalon
