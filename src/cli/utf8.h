// UTF-8 checks for everything that reaches the program from outside.
#pragma once

#include <string>
#include <string_view>

namespace zephalon::cli {

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms,
// no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The code points of valid UTF-8 text.
std::u32string CodePoints(std::string_view text);

// The text fit for a one-line message: invalid bytes and control characters
// become \xHH, everything else is kept as it is.
std::string Printable(std::string_view text);

// Printable(text) in double quotes.
std::string Quoted(std::string_view text);

} // namespace zephalon::cli
