/*
 * Converts between UTF-8, UTF-16 and code points. DecodeUtf8 holds the validity rules, and the
 * other readers differ only in how they take its 0: NextCodePoint substitutes a replacement
 * character, IsValidUtf8 fails and CodePoints stops. AppendUtf8 is the one encoder, used by
 * Utf16ToUtf8 as well.
 */
#include "text/utf8.h"

#include <cstdint>

namespace zephalon {

// cp may hold a partial value when 0 is returned, so callers must check the length before using
// it.
std::size_t DecodeUtf8(std::string_view text, char32_t& cp)
{
    if (text.empty())
        return 0;
    // char may be signed; the cast keeps bytes from 0x80 up from turning negative in the tests
    // below.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length;
    char32_t least;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E3 82 B7 goes from 0x3 to 0xC2 to 0x30B7, シ.
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // least rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

char32_t NextCodePoint(std::string_view text, std::size_t& i)
{
    char32_t cp;
    const std::size_t length = DecodeUtf8(text.substr(i), cp);
    if (length == 0) {
        // Moving a single byte guarantees progress and lets decoding resume at the next possible
        // lead byte.
        ++i;
        return kReplacementCharacter;
    }
    i += length;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsValidUtf8(std::string_view text)
{
    char32_t cp;
    while (!text.empty()) {
        const std::size_t length = DecodeUtf8(text, cp);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::u32string CodePoints(std::string_view text)
{
    std::u32string points;
    char32_t cp;
    while (!text.empty()) {
        const std::size_t length = DecodeUtf8(text, cp);
        if (length == 0)
            break;
        points += cp;
        text.remove_prefix(length);
    }
    return points;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string utf8;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // The bounds test comes before the look at the next unit. D83D DE00 gives 0x10000 + 0xF400
        // + 0x200 = 0x1F600, and the increment of i consumes the second half.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        AppendUtf8(utf8, c);
    }
    return utf8;
}

} // namespace zephalon
