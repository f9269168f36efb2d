// Texts a user calls the same fold to one, up to the ends of every range folded.
#include "text/kana_fold.h"

#include <gtest/gtest.h>

namespace zephalon {
namespace {

struct Case {
    const char* typed;
    const char* folded;
};

void ExpectFolds(std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(FoldKana(c.typed), c.folded) << c.typed;
}

TEST(FoldKanaTest, TextsAUserCallsTheSameFoldToOne)
{
    ExpectFolds({
        {"じん", "ジン"},
        {"ジン", "ジン"},
        {"ｼﾞﾝ", "ジン"}, // half-width with a voiced mark
        {"ﾊﾟﾜｰ", "パワー"}, // semi-voiced mark and the long vowel
        {"ｳﾞｨｼｭﾇ", "ヴィシュヌ"},
        {"は\u3099い", "バイ"}, // a combining voiced mark
        {"ﾊ゜", "パ"}, // the spacing semi-voiced mark
        {"か゛", "ガ"}, // the spacing voiced mark after hiragana
        {"クー・フーリン", "クーフーリン"},
        {"くー･ふーりん", "クーフーリン"},
        {"ＡＢｃ１", "abc1"},
        {"NEXT", "next"},
        {"ﾞ", "゛"}, // a voiced mark with nothing to join
        {"ﾝﾞ", "ン゛"}, // nor with a letter that has no voiced form
        {"ﾏﾟ", "マ゜"}, // nor a semi-voiced mark
        {"天罰", "天罰"},
        {"\xFF\xE3\x81", "\uFFFD\uFFFD\uFFFD"},
        {"", ""},
    });
}

TEST(FoldKanaTest, HiraganaFoldsFromItsFirstLetterToItsLast)
{
    ExpectFolds({
        {"ぁ", "ァ"}, // U+3041, the first
        {"ゔ", "ヴ"},
        {"ゕ", "ヵ"},
        {"ゖ", "ヶ"}, // U+3096, the last
        {"ゝゞ", "ヽヾ"}, // the iteration marks
        {"\u3040\u3097", "\u3040\u3097"}, // unassigned on either side: kept
    });
}

TEST(FoldKanaTest, HalfWidthKatakanaFoldsFromItsFirstLetterToItsLast)
{
    ExpectFolds({
        {"ｦ", "ヲ"}, // U+FF66, the first letter
        {"ﾝ", "ン"}, // U+FF9D, the last
        {"ｳﾞﾜﾞｦﾞ", "ヴヷヺ"}, // the three voiced letters that are not the next code point
        {"ﾎﾟﾎﾞ", "ポボ"},
        {"ﾞﾟ", "゛゜"}, // U+FF9E and U+FF9F alone: the full-width spacing marks
        {"\uFF61\uFF64", "\uFF61\uFF64"}, // half-width punctuation before the letters: kept
    });
}

TEST(FoldKanaTest, FullWidthAsciiFoldsFromItsFirstCharacterToItsLast)
{
    ExpectFolds({
        {"！", "!"}, // U+FF01, the first
        {"～", "~"}, // U+FF5E, the last
        {"Ｚｚ", "zz"},
        {"\u3000", " "}, // the ideographic space
        {"\uFF00\uFF5F", "\uFF00\uFF5F"}, // either side: kept
    });
}

} // namespace
} // namespace zephalon
