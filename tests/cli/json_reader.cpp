/*
 * Turns one JSON text into a tree of Json values by recursive descent, and gives lookups on that
 * tree. ParseJson hands the text to a Reader, whose Document reads one value and then insists that
 * only blanks follow it. Value picks the kind by the first character and calls ObjectValue or
 * ArrayValue, which call Value again for what they hold. They all share the offset m_pos, which
 * only moves forward, so nothing is read twice. The first failure throws and ends the parse.
 */
#include "json_reader.h"

#include <charconv>
#include <stdexcept>

namespace zephalon::cli_test {

namespace {

class Reader {
public:
    explicit Reader(std::string_view text)
        : m_text(text)
    {
    }

    Json Document()
    {
        Json json = Value();
        SkipBlanks();
        if (m_pos != m_text.size())
            Fail("text after the document");
        return json;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(m_pos));
    }

    void SkipBlanks()
    {
        while (m_pos < m_text.size() && std::string_view(" \t\r\n").find(m_text[m_pos]) != std::string_view::npos)
            ++m_pos;
    }

    // Skips blanks even when c does not follow, so a false result may still have moved m_pos.
    bool Take(char c)
    {
        SkipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    void Expect(char c)
    {
        if (!Take(c))
            Fail(std::string("expected '") + c + "'");
    }

    // Matches right at m_pos without skipping blanks. Near the end substr gives a shorter piece,
    // which then compares unequal. Only a prefix is tested: "trueish" yields true, and the
    // leftover "ish" fails in the caller.
    bool TakeWord(std::string_view word)
    {
        if (m_text.substr(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        return true;
    }

    Json Value()
    {
        SkipBlanks();
        if (m_pos == m_text.size())
            Fail("missing value");
        const char c = m_text[m_pos];
        if (c == '{')
            return ObjectValue();
        if (c == '[')
            return ArrayValue();
        if (c == '"')
            return Json {String()};
        if (TakeWord("true"))
            return Json {true};
        if (TakeWord("false"))
            return Json {false};
        if (TakeWord("null"))
            return Json {nullptr};
        double number = 0;
        // A number beyond the range of double also sets ec and ends as a bad value. On "12," end
        // points at the comma, where reading goes on.
        const auto [end, ec] = std::from_chars(m_text.data() + m_pos, m_text.data() + m_text.size(), number);
        if (ec != std::errc())
            Fail("bad value");
        m_pos = static_cast<std::size_t>(end - m_text.data());
        return Json {number};
    }

    Json ObjectValue()
    {
        Expect('{');
        Json::Object members;
        if (Take('}'))
            return Json {members};
        // A comma must be followed by another member: in {"a":1,} String meets the closing brace
        // and fails. Duplicate names are all kept.
        do {
            SkipBlanks();
            std::string key = String();
            Expect(':');
            members.push_back({std::move(key), Value()});
        } while (Take(','));
        Expect('}');
        return Json {members};
    }

    Json ArrayValue()
    {
        Expect('[');
        Json::Array items;
        if (Take(']'))
            return Json {items};
        do
            items.push_back(Value());
        while (Take(','));
        Expect(']');
        return Json {items};
    }

    unsigned Hex4()
    {
        unsigned value = 0;
        if (m_text.size() - m_pos < 4)
            Fail("bad \\u escape");
        const auto [end, ec] = std::from_chars(m_text.data() + m_pos, m_text.data() + m_pos + 4, value, 16);
        // from_chars stops without an error at the first character that is no hex digit: "12g4"
        // would give 0x12, so end must lie four characters on.
        if (ec != std::errc() || end != m_text.data() + m_pos + 4)
            Fail("bad \\u escape");
        m_pos += 4;
        return value;
    }

    // U+30B8, for example, takes the three-byte branch and becomes E3 82 B8. String rejects
    // surrogates before calling this.
    static void AppendUtf8(std::string& out, char32_t cp)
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

    // Needs m_pos on the opening quote, because it skips no blanks itself, and leaves it just past
    // the closing one.
    std::string String()
    {
        if (m_pos >= m_text.size() || m_text[m_pos] != '"')
            Fail("expected a string");
        ++m_pos;
        std::string out;
        for (;;) {
            if (m_pos >= m_text.size())
                Fail("unterminated string");
            const char c = m_text[m_pos++];
            if (c == '"')
                return out;
            // Where char is signed, the bytes of UTF-8 text are negative and would count as
            // control characters without the cast.
            if (static_cast<unsigned char>(c) < 0x20)
                Fail("raw control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_pos >= m_text.size())
                Fail("unterminated escape");
            switch (const char e = m_text[m_pos++]) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                char32_t cp = Hex4();
                if (cp >= 0xD800 && cp < 0xDC00) {
                    if (!TakeWord("\\u"))
                        Fail("lone surrogate");
                    const char32_t low = Hex4();
                    if (low < 0xDC00 || low >= 0xE000)
                        Fail("lone surrogate");
                    // D83D with DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp < 0xE000) {
                    Fail("lone surrogate");
                }
                AppendUtf8(out, cp);
                break;
            }
            default:
                Fail("bad escape");
            }
        }
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace

// Searches in document order, so the first of several equal names wins. On a value that is no
// object, Members throws std::bad_variant_access.
const Json& Json::operator[](std::string_view key) const
{
    for (const auto& [name, member] : Members()) {
        if (name == key)
            return member;
    }
    throw std::out_of_range("no member " + std::string(key));
}

bool Json::Has(std::string_view key) const
{
    for (const auto& member : Members()) {
        if (member.name == key)
            return true;
    }
    return false;
}

// An item that is not a string makes Str throw, so no partial list is returned.
std::vector<std::string> Json::Strings() const
{
    std::vector<std::string> strings;
    for (const Json& item : Items())
        strings.push_back(item.Str());
    return strings;
}

// The tree holds its own copies of the strings, so text need only last for this call.
Json ParseJson(std::string_view text)
{
    return Reader(text).Document();
}

} // namespace zephalon::cli_test
