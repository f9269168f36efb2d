// The few JSON texts the binding hands the page: written by hand, so that the
// page's code stays small.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace zephalon::web {

inline void AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// Writes "[a,b,...]", each item by `write`.
template <typename Range, typename Write>
void AppendArray(std::string& out, const Range& items, Write write)
{
    out += '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out += ',';
        first = false;
        write(item);
    }
    out += ']';
}

} // namespace zephalon::web
