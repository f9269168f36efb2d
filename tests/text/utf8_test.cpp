// UTF-8 read and written at the ends of each sequence length, and what is refused.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zephalon {
namespace {

TEST(Utf8Test, EachSequenceLengthDecodesAndEncodesAtItsEnds)
{
    const char32_t ends[] = {0x00, 0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0xFFFD, 0xFFFF, 0x10000, 0x10FFFF};
    for (const char32_t cp : ends) {
        std::string bytes;
        AppendUtf8(bytes, cp);
        char32_t decoded = 0;
        EXPECT_EQ(DecodeUtf8(bytes, decoded), bytes.size()) << std::hex << static_cast<std::uint32_t>(cp);
        EXPECT_EQ(static_cast<std::uint32_t>(decoded), static_cast<std::uint32_t>(cp));
    }
}

TEST(Utf8Test, MalformedSequencesAreRefused)
{
    const char* malformed[] = {
        "\x80", // a continuation byte alone
        "\xC3", // cut short
        "\xE3\x81", // cut short
        "\xC3\x41", // a lead byte before a letter
        "\xC0\x80", // the overlong NUL
        "\xE0\x80\xAF", // an overlong slash
        "\xF0\x8F\xBF\xBF", // an overlong U+FFFF
        "\xED\xA0\x80", // a surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\xF8\x88\x80\x80\x80", // a five-byte form
        "\xFF",
    };
    for (const char* text : malformed) {
        EXPECT_FALSE(IsValidUtf8(text)) << text;
        char32_t cp;
        EXPECT_EQ(DecodeUtf8(text, cp), 0u);
    }
    EXPECT_TRUE(IsValidUtf8("ジン A \xF4\x8F\xBF\xBF"));
    EXPECT_TRUE(IsValidUtf8(""));
}

TEST(Utf8Test, AMalformedSequenceReadsAsOneReplacementForEachByte)
{
    const std::string text = std::string("a\xE3\x81") + "b";
    std::u32string read;
    for (std::size_t i = 0; i < text.size();)
        read += NextCodePoint(text, i);
    EXPECT_EQ(read, U"a\uFFFD\uFFFDb");
    EXPECT_EQ(CodePoints(text), U"a") << "the code points end at the first malformed sequence";
}

TEST(Utf8Test, Utf16PairsJoinAndAnUnpairedSurrogateStaysInvalid)
{
    EXPECT_EQ(Utf16ToUtf8(u"ジン\U0001F600"), "ジン\U0001F600");
    struct Case {
        std::u16string utf16;
        std::size_t bytes;
    };
    const Case unpaired[] = {{u"a\xD800", 4}, {std::u16string(u"\xDC00") + u"a", 4}, {u"\xD800\xD800", 6}};
    for (const Case& c : unpaired) {
        const std::string utf8 = Utf16ToUtf8(c.utf16);
        EXPECT_EQ(utf8.size(), c.bytes);
        EXPECT_FALSE(IsValidUtf8(utf8)) << "so that the argument is refused";
    }
}

} // namespace
} // namespace zephalon
