#include "text/printable.h"

#include "text/nfc.h"
#include "text/utf8.h"

#include <cstdint>

namespace zephalon {

namespace {

// Characters that would act on the terminal or on the layout of a message instead
// of being shown: C0 and C1 controls, DEL, the bidirectional marks, embeddings,
// overrides and isolates, the line and paragraph separators and the byte-order mark.
// Also those a reader cannot see or tell from what they join: the zero-width
// spaces and joiners, the soft hyphen, the word joiner and invisible operators,
// the grapheme joiner and variation selectors, and every combining mark (the
// voiced mark U+3099 of a decomposed ジ).
bool IsInvisibleControl(char32_t cp)
{
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x00AD || cp == 0x034F || cp == 0x061C
        || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x2064)
        || (cp >= 0x2066 && cp <= 0x2069) || (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF
        || (cp >= 0xE0100 && cp <= 0xE01EF) || CombiningClass(cp) != 0;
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
            out += cp < 0x80 ? "\\x" : (cp > 0xFFFF ? "\\U" : "\\u");
            AppendHex(out, cp, cp < 0x80 ? 2 : (cp > 0xFFFF ? 8 : 4));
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
