// Texts compared as a user reads them, whichever way they were typed.
#pragma once

#include <string>
#include <string_view>

namespace zephalon {

// The text as a user would compare it: hiragana as katakana, half-width katakana
// as full-width with their voiced marks joined, full-width ASCII as ASCII, Latin
// letters in lower case, the middle dot dropped. Bytes that are not UTF-8 become U+FFFD.
std::string FoldKana(std::string_view utf8);

} // namespace zephalon
