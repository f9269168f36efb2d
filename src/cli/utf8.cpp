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
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    char32_t cp;
    while (!text.empty()) {
        std::size_t length = DecodeOne(text, cp);
        if (length == 0 || cp < 0x20 || cp == 0x7F) {
            const auto b = static_cast<std::uint8_t>(text[0]);
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
            length = 1;
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out;
}

std::string Quoted(std::string_view text)
{
    return '"' + Printable(text) + '"';
}

} // namespace zephalon::cli
