#include "data/compendium.h"
#include "data/races.h"
#include "data/special.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace zephalon {
namespace {

std::vector<std::string> Lines(int race, int slot)
{
    std::vector<std::string> lines;
    for (std::string_view line : SpecialRecipe(race, slot))
        lines.emplace_back(line);
    return lines;
}

TEST(FusionKind, CountsAndVacantSlots)
{
    std::map<std::string, int> members, vacant;
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 0; s < kSlotCount; ++s)
            ++(s < g_RaceCount[r] ? members : vacant)[std::string(FusionKind(r, s))];
    }
    EXPECT_EQ(members, (std::map<std::string, int> {{"0", 128}, {"1", 17}, {"x", 23}}));
    EXPECT_EQ(vacant, (std::map<std::string, int> {{"0", 111}}));
}

TEST(FusionKind, AgreesWithRecipesAndLinks)
{
    int expectedRecipe = 1;
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 0; s < kSlotCount; ++s) {
            const int cell = r * kSlotCount + s;
            const std::string_view kind = FusionKind(r, s);
            const bool linked = g_SpecialLink[cell].has_value();
            EXPECT_EQ(kind == "0", g_RecipeIndex[cell] == 0) << r << "," << s;
            EXPECT_EQ(kind == "x", linked) << r << "," << s;
            if (kind != "0") {
                // Recipe numbers rise in grid order.
                EXPECT_EQ(g_RecipeIndex[cell], expectedRecipe++);
                EXPECT_EQ(SpecialRecipe(r, s)[0] == "変化", kind == "x") << r << "," << s;
            }
            if (linked) {
                const Demon link = SpecialLink(r, s);
                ASSERT_TRUE(link.IsMember());
                // Line 2 of the recipe names the linked demon's race (from the record) and name,
                // but for the spelling that recipe 22 keeps of 7.2.
                const std::string_view line = SpecialRecipe(r, s)[1];
                EXPECT_NE(line.find(Cell(link.race, 0, DF_RACE)), std::string_view::npos) << line;
                if (g_RecipeIndex[cell] != 22) {
                    EXPECT_NE(line.find(Cell(link, DF_NAME)), std::string_view::npos) << line;
                }
            }
        }
    }
    EXPECT_EQ(expectedRecipe, kRecipeCount + 1);
}

TEST(SpecialRecipe, LinesAreKeptExactly)
{
    using L = std::vector<std::string>;
    EXPECT_EQ(Lines(0, 3), (L {"特殊合体", "LV45 鬼神タケミカヅチ", "LV46 神獣ヤタガラス", "", "イケニエ", "LV18 女神アメノウズメ"}));
    EXPECT_EQ(Lines(2, 2), (L {"変化", "LV46 幻魔ハヌマーン", "", "", "", ""}));
    EXPECT_EQ(Lines(16, 3), (L {"特殊合体", "LV48 妖魔プルシキ", "になる組み合わせ", "", "イケニエ", "邪神のいずれか"}));
    EXPECT_EQ(Lines(22, 0), (L {"変化", "LV48 妖魔プルシキ", "", "", "", ""}));
    EXPECT_EQ(Lines(30, 0), (L {"造御霊合体", "LV20 精霊フレイミーズ", " x LV15 精霊アクアンズ", "", "LV15 アクアンズ", " x LV11 エアロス"}));
    EXPECT_EQ(Lines(29, 0), (L {"同種族合体", "", "聖獣", "大天使", "", ""}));
    EXPECT_EQ(Cell(6, 1, DF_NAME), "プルキシ");
}

TEST(SpecialLink, IsTheDirectLinkOnly)
{
    // クイーンメイプ links to ハイピクシー, itself kind "x", and no further.
    EXPECT_EQ(SpecialLink(8, 2), Demon::FromNumbers(8, 7));
    EXPECT_EQ(FusionKind(7, 6), "x");
}

// Asking a normal demon for a recipe or an unlinked one for its link is a programming
// error that stops the program, as is a key outside the compendium.
TEST(SpecialFusionDeathTest, PreconditionsStopTheProgram)
{
    EXPECT_DEATH((void)SpecialRecipe(0, 0), "a recipe is asked of a special demon only");
    EXPECT_DEATH((void)SpecialLink(0, 3), "a linked demon is asked of a kind \"x\" demon only");
    EXPECT_DEATH((void)FusionKind(0, -1), "a demon is a race index 0..30 and a slot 0..8");
    EXPECT_DEATH((void)FusionKind(kRaceCount, 0), "a demon is a race index 0..30 and a slot 0..8");
}

} // namespace
} // namespace zephalon
