// Canonical composition: what a reader sees as one character is one code point.
#include "text/nfc.h"

#include <gtest/gtest.h>

namespace zephalon {
namespace {

TEST(NfcTest, ComposesWhatCanonicalEquivalenceJoins)
{
    // The label names the rule a case stands for and appears in the failure trace; the text is the
    // input and composed the expected output.
    struct Case {
        const char* what;
        std::string text;
        std::string composed;
    };
    // Marks are sorted by combining class before they are joined: U+0323 has class 220 and U+0302
    // class 230, so both input orders end as U+1EAD. A second mark of the same class stays
    // separate, and an invalid byte is kept and stops the join across it.
    const Case cases[] = {
        {"kana and the voiced marks", "\u30B7\u3099\u30F3 \u30CF\u309A \u3072\u309A", "ジン パ ぴ"},
        {"already composed", "ジン party.korvo", "ジン party.korvo"},
        {"a Latin accent", "e\u0301", "\u00E9"},
        {"marks out of order", "a\u0302\u0323", "\u1EAD"},
        {"marks in order", "a\u0323\u0302", "\u1EAD"},
        {"a singleton", "\u212B", "\u00C5"},
        {"a decomposed precomposed", "\u1E69", "\u1E69"},
        {"Hangul jamo", "\u1100\u1161\u11A8", "\uAC01"},
        {"a Hangul syllable and a trailing jamo", "\uAC00\u11A8", "\uAC01"},
        {"an excluded composition", "\u0915\u093C", "\u0915\u093C"},
        {"decomposed to its exclusion", "\u0958", "\u0915\u093C"},
        {"half-width kana stay apart", "ｼﾞﾝ", "ｼﾞﾝ"},
        {"a mark with nothing before it", "\u0301a", "\u0301a"},
        {"a mark blocked by one of its class", "a\u0301\u0301", "\u00E1\u0301"},
        {"a mark after a bad byte", "\xE3\x82\xB7\xFF\xE3\x82\x99", "\xE3\x82\xB7\xFF\xE3\x82\x99"},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NormalizeNfc(c.text), c.composed);
        // Normalizing twice must change nothing more, which also covers the outputs left
        // decomposed.
        EXPECT_EQ(NormalizeNfc(NormalizeNfc(c.text)), NormalizeNfc(c.text));
    }
}

TEST(NfcTest, CombiningClassesOrderTheMarks)
{
    EXPECT_EQ(CombiningClass(U'a'), 0);
    // The kana voiced mark has a class of its own, 8, below those of the Latin accents.
    EXPECT_EQ(CombiningClass(0x3099), 8);
    EXPECT_EQ(CombiningClass(0x0301), 230);
    EXPECT_EQ(CombiningClass(0x0323), 220);
    EXPECT_EQ(CombiningClass(0x1E94A), 7);
    // The last code point carries no mark, so the lookup must fall back to 0 at the end of the
    // range.
    EXPECT_EQ(CombiningClass(0x10FFFF), 0);
}

} // namespace
} // namespace zephalon
