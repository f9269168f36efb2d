/*
 * Builds compact JSON text in one string through calls that can be chained. Each key or value
 * first lets BeforeValue decide whether a comma is due, from a stack with one entry per open
 * object or array. The caller pairs each Begin with its End and gives a Key before each value in
 * an object.
 */
#include "cli/json_writer.h"

namespace zephalon::cli {

void AppendJsonString(std::string& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += kHex[(c >> 4) & 0x0F];
                out += kHex[c & 0x0F];
            } else {
                out += c; // UTF-8 bytes pass unchanged
            }
        }
    }
    out += '"';
}

void JsonWriter::BeforeValue()
{
    // The key already wrote any comma, so its value takes none.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_hasMembers.empty()) {
        if (m_hasMembers.back())
            m_out += ',';
        m_hasMembers.back() = true;
    }
}

JsonWriter& JsonWriter::BeginObject()
{
    BeforeValue();
    m_out += '{';
    m_hasMembers.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndObject()
{
    // The enclosing entry was set by BeginObject, so the next sibling gets its comma. Needs an
    // open object, as pop_back on an empty stack is undefined.
    m_out += '}';
    m_hasMembers.pop_back();
    return *this;
}

JsonWriter& JsonWriter::BeginArray()
{
    BeforeValue();
    m_out += '[';
    m_hasMembers.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndArray()
{
    m_out += ']';
    m_hasMembers.pop_back();
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key)
{
    BeforeValue();
    AppendJsonString(m_out, key);
    m_out += ':';
    // Set after BeforeValue, which would otherwise clear it and leave out the comma before this
    // key.
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text)
{
    BeforeValue();
    AppendJsonString(m_out, text);
    return *this;
}

JsonWriter& JsonWriter::Number(long long value)
{
    BeforeValue();
    m_out += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value)
{
    BeforeValue();
    m_out += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null()
{
    BeforeValue();
    m_out += "null";
    return *this;
}

JsonWriter& JsonWriter::Strings(const std::vector<std::string>& texts)
{
    BeginArray();
    for (const std::string& text : texts)
        String(text);
    return EndArray();
}

} // namespace zephalon::cli
