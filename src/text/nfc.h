// Unicode's canonical composition (NFC), so that texts a user cannot tell apart
// compare equal: シ followed by the combining voiced mark U+3099 is ジ.
#pragma once

#include <string>
#include <string_view>

namespace zephalon {

// text in NFC; a malformed byte is kept as it is and nothing composes across it.
std::string NormalizeNfc(std::string_view text);

// The canonical combining class of cp: 0 for a starter, else the class that
// orders it among the marks it follows.
int CombiningClass(char32_t cp);

} // namespace zephalon
