#include "cli/utf8.h"

#include <cstdint>

namespace zephalon::cli {

namespace {

// The length of the well-formed sequence at the start of text, 0 if there is none;
// its code point goes to cp.
std::size_t DecodeOne(std::string_view text, char32_t& cp)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length;
    char32_t min;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        min = 0x80;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        min = 0x800;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        min = 0x10000;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

// Characters that would act on the terminal or on the layout of a message instead
// of being shown: C0 and C1 controls, DEL, the bidirectional marks, embeddings,
// overrides and isolates, the line and paragraph separators and the byte-order mark.
bool IsInvisibleControl(char32_t cp)
{
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x061C || cp == 0x200E || cp == 0x200F
        || (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

void AppendHex(std::string& out, char32_t value, int digits)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 0x0F];
}

// Printable text of at most maxCharacters characters of text; whether text was cut.
bool AppendPrintable(std::string& out, std::string_view text, std::size_t maxCharacters)
{
    char32_t cp;
    for (std::size_t shown = 0; !text.empty(); ++shown) {
        if (shown == maxCharacters)
            return true;
        std::size_t length = DecodeOne(text, cp);
        if (length == 0) {
            out += "\\x";
            AppendHex(out, static_cast<std::uint8_t>(text[0]), 2);
            length = 1;
        } else if (IsInvisibleControl(cp)) {
            out += cp < 0x80 ? "\\x" : "\\u";
            AppendHex(out, cp, cp < 0x80 ? 2 : 4);
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return false;
}

} // namespace

bool IsValidUtf8(std::string_view text)
{
    char32_t cp;
    while (!text.empty()) {
        const std::size_t length = DecodeOne(text, cp);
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
        const std::size_t length = DecodeOne(text, cp);
        if (length == 0)
            break;
        points += cp;
        text.remove_prefix(length);
    }
    return points;
}


std::string Printable(std::string_view text)
{
    std::string out;
    AppendPrintable(out, text, text.size());
    return out;
}

std::string Quoted(std::string_view text, std::size_t maxCharacters)
{
    std::string out = "\"";
    const bool cut = AppendPrintable(out, text, maxCharacters);
    out += '"';
    if (cut)
        out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

} // namespace zephalon::cli
