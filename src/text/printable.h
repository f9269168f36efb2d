// Texts from outside shown in a one-line message without acting on the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zephalon {

// The text fit for a one-line message: invalid bytes and ASCII control characters
// become \xHH; C1 controls, bidirectional controls, the line and paragraph
// separators, the byte-order mark, the zero-width and other invisible characters
// and the combining marks become \uHHHH (\UHHHHHHHH above U+FFFF); everything
// else is kept.
std::string Printable(std::string_view text);

// How many characters of a bad value a message quotes; of a file name, more.
inline constexpr std::size_t kQuotedCharacters = 40;
inline constexpr std::size_t kQuotedFileNameCharacters = 260;

// The first maxCharacters characters of text, printable, in double quotes; a
// longer text is marked as cut and its size in bytes given.
std::string Quoted(std::string_view text, std::size_t maxCharacters = kQuotedCharacters);

} // namespace zephalon
