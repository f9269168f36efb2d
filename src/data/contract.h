// Preconditions of the core's entry points. A broken one is a programming error:
// the program stops with a message that names it, in every build.
#pragma once

namespace zephalon {

[[noreturn]] void BreakContract(const char* what);

// In a constant expression a broken precondition is a compile error.
constexpr void Expects(bool condition, const char* what)
{
    if (!condition)
        BreakContract(what);
}

} // namespace zephalon
