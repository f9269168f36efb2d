// A demon chosen by a typed name: the entries offered, and the one Enter picks.
#include "plan/typed_names.h"

#include "data/level_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zephalon {
namespace {

std::vector<std::string> Labels(const std::vector<int>& positions)
{
    std::vector<std::string> labels;
    for (const int p : positions)
        labels.push_back(LevelLabel(g_LevelIndex[static_cast<std::size_t>(p)]));
    return labels;
}

std::string EnteredLabel(const char* typed)
{
    const int p = EnteredEntry(typed);
    return p < 0 ? std::string("(none)") : LevelLabel(g_LevelIndex[static_cast<std::size_t>(p)]);
}

TEST(TypedNamesTest, HiraganaKatakanaHalfWidthAndSpacesAroundOfferTheSameEntries)
{
    const struct {
        const char* typed;
        std::vector<std::string> offered;
    } cases[] = {
        {"ねこ", {"LV18 魔獣    ネコマタ"}},
        {"ネコ", {"LV18 魔獣    ネコマタ"}},
        {"ﾈｺ", {"LV18 魔獣    ネコマタ"}},
        {" \u3000ねこ\u3000 ", {"LV18 魔獣    ネコマタ"}},
        {"ぴくしー", {"LV10 妖精    ハイピクシー", "LV 2 妖精    ピクシー"}},
        {"LV 2 妖精    ピクシー", {"LV 2 妖精    ピクシー"}}, // a whole label: that entry alone
        {"ｌｖ４４ 妖魔", {"LV44 妖魔    ジン"}}, // full-width letters and digits, any case
        {"zz", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Labels(OfferedEntries(c.typed)), c.offered) << c.typed;
}

TEST(TypedNamesTest, NothingTypedOffersTheWholeLevelListInOrder)
{
    for (const char* typed : {"", "  ", "\u3000"}) {
        const std::vector<int> offered = OfferedEntries(typed);
        ASSERT_EQ(offered.size(), std::size_t {kLevelEntryCount}) << typed;
        for (int p = 0; p < kLevelEntryCount; ++p)
            EXPECT_EQ(offered[static_cast<std::size_t>(p)], p);
    }
}

TEST(TypedNamesTest, EnterPicksTheDemonOfThatNameElseTheFirstOffered)
{
    const struct {
        const char* typed;
        const char* picked;
    } cases[] = {
        {"ねこ", "LV18 魔獣    ネコマタ"}, // the one offered
        {"ｼﾞﾝ", "LV44 妖魔    ジン"},
        {"ぴくしー", "LV 2 妖精    ピクシー"}, // its very name, though ハイピクシー is offered first
        {"はいぴくしー\u3000", "LV10 妖精    ハイピクシー"},
        {"てんぐ", "LV38 幻魔    クラマテング"}, // none of that name: the first offered
        {"zz", "(none)"},
        {"", "(none)"},
        {"\u3000 ", "(none)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnteredLabel(c.typed), c.picked) << c.typed;
}

} // namespace
} // namespace zephalon
