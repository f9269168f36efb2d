// What a message shows of a text from outside: the text itself, its invisible
// characters and bad bytes escaped.
#include "text/printable.h"

#include <gtest/gtest.h>

namespace zephalon {
namespace {

TEST(PrintableTest, InvisibleCharactersAndBadBytesAreEscapedTheRestKept)
{
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"ジン party.korvo", "ジン party.korvo"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\t\x1B[31m\x7F", "\\x09\\x1B[31m\\x7F"},
        {"\u0085\u061C\u200E\u200F\u2028\u202E\u2066\u2069\uFEFF", "\\u0085\\u061C\\u200E\\u200F\\u2028\\u202E\\u2066\\u2069\\uFEFF"},
        {"\u00A0\u2070\u3098\u309B", "\u00A0\u2070\u3098\u309B"}, // next to the escaped ranges: kept
        // Invisible, or joined to the character before: a decomposed ジ shows its mark.
        {"\u200B\u200D\u2060\u00AD\uFE0F\U000E0100", "\\u200B\\u200D\\u2060\\u00AD\\uFE0F\\U000E0100"},
        {"\u30B7\u3099\u30F3 e\u0301", "\u30B7\\u3099\u30F3 e\\u0301"},
        {"party\xFF.korvo", "party\\xFF.korvo"},
        {"\xE3\x81", "\\xE3\\x81"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Printable(c.text), c.shown) << c.text;
}

TEST(PrintableTest, QuotedCutsByCharactersAndGivesTheWholeSize)
{
    EXPECT_EQ(Quoted("ジン"), "\"ジン\"");
    EXPECT_EQ(Quoted("ジンジン", 2), "\"ジン\"... (12 bytes)");
    EXPECT_EQ(Quoted("ab", 2), "\"ab\"");
}

} // namespace
} // namespace zephalon
