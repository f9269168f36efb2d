// UTF-8, decoded and encoded in one place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zephalon {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The length of the well-formed sequence at the start of text, 0 if there is none
// (a stray or missing continuation byte, an overlong form, a surrogate, a code
// point above U+10FFFF, or no text at all); its code point goes to cp.
std::size_t DecodeUtf8(std::string_view text, char32_t& cp);

// The code point at i, moving i past it; a malformed sequence gives U+FFFD and
// moves one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

// cp's bytes; a surrogate gets the three bytes UTF-8 would give it, which no
// check lets through as text.
void AppendUtf8(std::string& out, char32_t cp);

bool IsValidUtf8(std::string_view text);

// The code points of text up to its first malformed sequence.
std::u32string CodePoints(std::string_view text);

// UTF-16 as UTF-8; an unpaired surrogate is written as AppendUtf8 writes it.
std::string Utf16ToUtf8(std::u16string_view text);

} // namespace zephalon
