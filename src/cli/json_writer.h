// A small JSON writer: one compact document, strings emitted as UTF-8 with quotes,
// backslashes and control characters escaped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zephalon::cli {

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();

    // The key of the next value inside an object.
    JsonWriter& Key(std::string_view key);

    JsonWriter& String(std::string_view text);
    JsonWriter& Number(long long value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();
    JsonWriter& Strings(const std::vector<std::string>& texts);

    const std::string& Text() const { return m_out; }

private:
    void BeforeValue();

    std::string m_out;
    // Per open object or array: whether a member has been written yet.
    std::vector<bool> m_hasMembers;
    bool m_afterKey = false;
};

// Appends text as a JSON string literal, quotes included.
void AppendJsonString(std::string& out, std::string_view text);

} // namespace zephalon::cli
