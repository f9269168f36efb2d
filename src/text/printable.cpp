#include "text/printable.h"

#include "text/utf8.h"

#include <cstdint>

namespace zephalon {

namespace {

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
        std::size_t length = DecodeUtf8(text, cp);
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

} // namespace zephalon
