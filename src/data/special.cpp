#include "data/special.h"

#include <utility>

namespace zephalon {

// clang-format off
// One line per race, slots 0..8; vacant slots hold "0".
constexpr std::array<std::string_view, kRaceCount * kSlotCount> g_FusionKind = {
    "0", "0", "0", "1", "0", "0", "0", "0", "0",  // 0 魔神
    "0", "0", "0", "0", "0", "0", "0", "0", "0",  // 1 女神
    "1", "0", "x", "0", "0", "0", "0", "0", "0",  // 2 破壊神
    "x", "0", "x", "0", "0", "0", "0", "0", "0",  // 3 地母神
    "0", "0", "0", "0", "0", "0", "0", "0", "0",  // 4 鬼神
    "0", "0", "0", "x", "0", "0", "0", "0", "0",  // 5 聖獣
    "x", "0", "0", "0", "x", "0", "0", "0", "0",  // 6 妖魔
    "0", "0", "0", "0", "0", "0", "x", "0", "0",  // 7 妖精
    "x", "0", "x", "0", "0", "0", "0", "0", "0",  // 8 夜魔
    "0", "0", "0", "0", "0", "0", "0", "0", "0",  // 9 天使
    "0", "0", "0", "0", "0", "0", "0", "0", "0",  // 10 堕天使
    "0", "0", "x", "0", "0", "0", "0", "0", "0",  // 11 龍王
    "0", "0", "0", "0", "0", "0", "0", "0", "0",  // 12 魔獣
    "0", "0", "0", "0", "0", "0", "0", "0", "0",  // 13 地霊
    "1", "0", "0", "0", "0", "0", "0", "0", "0",  // 14 妖鬼
    "0", "0", "0", "0", "0", "0", "0", "0", "0",  // 15 鬼女
    "0", "1", "0", "1", "0", "0", "x", "0", "0",  // 16 邪神
    "0", "x", "0", "0", "0", "0", "0", "0", "0",  // 17 魔王
    "0", "0", "0", "0", "0", "0", "0", "0", "0",  // 18 妖獣
    "0", "0", "0", "0", "0", "0", "0", "0", "0",  // 19 幽鬼
    "0", "0", "0", "0", "0", "0", "0", "0", "0",  // 20 外道
    "1", "1", "1", "x", "0", "0", "0", "0", "0",  // 21 大天使
    "x", "x", "0", "0", "0", "0", "0", "0", "0",  // 22 軍神
    "x", "x", "x", "0", "0", "0", "0", "0", "0",  // 23 幻魔
    "x", "x", "0", "0", "0", "0", "0", "0", "0",  // 24 龍神
    "0", "0", "0", "x", "0", "0", "0", "0", "0",  // 25 神獣
    "x", "0", "0", "0", "0", "0", "0", "0", "0",  // 26 霊鳥
    "1", "0", "0", "0", "0", "0", "0", "0", "0",  // 27 凶鳥
    "x", "0", "0", "0", "0", "0", "0", "0", "0",  // 28 威霊
    "1", "1", "1", "1", "0", "0", "0", "0", "0",  // 29 精霊
    "1", "1", "1", "1", "0", "0", "0", "0", "0",  // 30 御魂
};
// clang-format on

// clang-format off
// One recipe per line. Recipes 15 and 22 spell 7.2 "プルシキ" where its record says "プルキシ";
// each place keeps its own text.
constexpr std::array<std::string_view, kRecipeCount * kRecipeLines> g_SpecialRecipes = {
    "特殊合体", "LV45 鬼神タケミカヅチ", "LV46 神獣ヤタガラス", "", "イケニエ", "LV18 女神アメノウズメ",  // 1
    "特殊合体", "LV72 鬼女ランダ", "LV60 神獣バロン", "", "", "",  // 2
    "変化", "LV46 幻魔ハヌマーン", "", "", "", "",  // 3
    "変化", "LV64 女神スカアハ", "", "", "", "",  // 4
    "変化", "LV48 女神サティ", "", "", "", "",  // 5
    "変化", "LV18 魔獣ネコマタ", "", "", "", "",  // 6
    "変化", "LV44 妖魔ジン", "", "", "", "",  // 7
    "変化", "LV19 妖魔コッパテング", "", "", "", "",  // 8
    "変化", "LV. 2 妖精ピクシー", "", "", "", "",  // 9
    "変化", "LV. 8 夜魔リリム", "", "", "", "",  // 10
    "変化", "LV10 妖精ハイピクシー", "", "", "", "",  // 11
    "変化", "LV28 龍王ナーガ", "", "", "", "",  // 12
    "特殊合体", "LV66 妖鬼フウキ", "LV62 妖鬼スイキ", "LV59 妖鬼キンキ", "", "",  // 13
    "特殊合体", "LV64 天使ソロネになる", "組み合わせ", "", "イケニエ", "邪神のいずれか",  // 14
    "特殊合体", "LV48 妖魔プルシキ", "になる組み合わせ", "", "イケニエ", "邪神のいずれか",  // 15
    "変化", "LV20 妖鬼モムノフ", "", "", "", "",  // 16
    "変化", "LV69 魔王アバドン", "", "", "", "",  // 17
    "特殊合体", "LV87 大天使ガブリエル", "LV84 大天使ラファエル", "LV73 大天使ウリエル", "", "",  // 18
    "特殊合体", "LV84 大天使ラファエル", "LV64 天使ソロネ", "", "", "",  // 19
    "特殊合体", "LV73 大天使ウリエル", "LV50 天使ドミニオン", "", "", "",  // 20
    "変化", "LV64 天使ソロネ", "", "", "", "",  // 21
    "変化", "LV48 妖魔プルシキ", "", "", "", "",  // 22
    "変化", "LV23 妖魔ディース", "", "", "", "",  // 23
    "変化", "LV43 妖精セタンタ", "", "", "", "",  // 24
    "変化", "LV37 妖魔オンコット", "", "", "", "",  // 25
    "変化", "LV28 妖魔カラステング", "", "", "", "",  // 26
    "変化", "LV34 龍王ミズチ", "", "", "", "",  // 27
    "変化", "LV14 龍王ノズチ", "", "", "", "",  // 28
    "変化", "LV13 魔獣イヌガミ", "", "", "", "",  // 29
    "変化", "LV54 魔獣スパルナ", "", "", "", "",  // 30
    "特殊合体", "LV54 魔獣スパルナ", "となる組合せ", "", "イケニエ", "魔王のいずれか",  // 31
    "変化", "LV55 地霊ゴグマゴグ", "", "", "", "",  // 32
    "同種族合体", "", "聖獣", "大天使", "", "",  // 33
    "同種族合体", "", "妖魔", "龍王", "鬼女", "",  // 34
    "同種族合体", "", "妖精", "天使", "魔獣", "妖獣",  // 35
    "同種族合体", "", "夜魔", "堕天使", "地霊", "妖鬼",  // 36
    "造御霊合体", "LV20 精霊フレイミーズ", " x LV15 精霊アクアンズ", "", "LV15 アクアンズ", " x LV11 エアロス",  // 37
    "造御霊合体", "LV20 フレイミーズ", " x LV. 7 アーシーズ", "", "", "",  // 38
    "造御霊合体", "LV11 エアロス", " x LV. 7 アーシーズ", "", "", "",  // 39
    "造御霊合体", "LV20 フレイミーズ", " x LV11 エアロス", "", "LV15 アクアンズ", " x LV. 7 アーシーズ",  // 40
};
// clang-format on

// clang-format off
// One line per race, slots 0..8.
constexpr std::array<int, kRaceCount * kSlotCount> g_RecipeIndex = {
     0,  0,  0,  1,  0,  0,  0,  0,  0,  // 0 魔神
     0,  0,  0,  0,  0,  0,  0,  0,  0,  // 1 女神
     2,  0,  3,  0,  0,  0,  0,  0,  0,  // 2 破壊神
     4,  0,  5,  0,  0,  0,  0,  0,  0,  // 3 地母神
     0,  0,  0,  0,  0,  0,  0,  0,  0,  // 4 鬼神
     0,  0,  0,  6,  0,  0,  0,  0,  0,  // 5 聖獣
     7,  0,  0,  0,  8,  0,  0,  0,  0,  // 6 妖魔
     0,  0,  0,  0,  0,  0,  9,  0,  0,  // 7 妖精
    10,  0, 11,  0,  0,  0,  0,  0,  0,  // 8 夜魔
     0,  0,  0,  0,  0,  0,  0,  0,  0,  // 9 天使
     0,  0,  0,  0,  0,  0,  0,  0,  0,  // 10 堕天使
     0,  0, 12,  0,  0,  0,  0,  0,  0,  // 11 龍王
     0,  0,  0,  0,  0,  0,  0,  0,  0,  // 12 魔獣
     0,  0,  0,  0,  0,  0,  0,  0,  0,  // 13 地霊
    13,  0,  0,  0,  0,  0,  0,  0,  0,  // 14 妖鬼
     0,  0,  0,  0,  0,  0,  0,  0,  0,  // 15 鬼女
     0, 14,  0, 15,  0,  0, 16,  0,  0,  // 16 邪神
     0, 17,  0,  0,  0,  0,  0,  0,  0,  // 17 魔王
     0,  0,  0,  0,  0,  0,  0,  0,  0,  // 18 妖獣
     0,  0,  0,  0,  0,  0,  0,  0,  0,  // 19 幽鬼
     0,  0,  0,  0,  0,  0,  0,  0,  0,  // 20 外道
    18, 19, 20, 21,  0,  0,  0,  0,  0,  // 21 大天使
    22, 23,  0,  0,  0,  0,  0,  0,  0,  // 22 軍神
    24, 25, 26,  0,  0,  0,  0,  0,  0,  // 23 幻魔
    27, 28,  0,  0,  0,  0,  0,  0,  0,  // 24 龍神
     0,  0,  0, 29,  0,  0,  0,  0,  0,  // 25 神獣
    30,  0,  0,  0,  0,  0,  0,  0,  0,  // 26 霊鳥
    31,  0,  0,  0,  0,  0,  0,  0,  0,  // 27 凶鳥
    32,  0,  0,  0,  0,  0,  0,  0,  0,  // 28 威霊
    33, 34, 35, 36,  0,  0,  0,  0,  0,  // 29 精霊
    37, 38, 39, 40,  0,  0,  0,  0,  0,  // 30 御魂
};
// clang-format on

namespace {

// clang-format off
// One line per race, slots 0..8: {race number, slot number} of the linked demon, {0, 0} for none.
constexpr int kLinkRows[kRaceCount * kSlotCount][2] = {
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 0 魔神
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 1 女神
    { 0, 0}, { 0, 0}, {24, 2}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 2 破壊神
    { 2, 1}, { 0, 0}, { 2, 3}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 3 地母神
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 4 鬼神
    { 0, 0}, { 0, 0}, { 0, 0}, {13, 5}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 5 聖獣
    { 7, 3}, { 0, 0}, { 0, 0}, { 0, 0}, { 7, 7}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 6 妖魔
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 8, 9}, { 0, 0}, { 0, 0},  // 7 妖精
    { 9, 9}, { 0, 0}, { 8, 7}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 8 夜魔
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 9 天使
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 10 堕天使
    { 0, 0}, { 0, 0}, {12, 5}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 11 龍王
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 12 魔獣
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 13 地霊
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 14 妖鬼
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 15 鬼女
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, {15, 8}, { 0, 0}, { 0, 0},  // 16 邪神
    { 0, 0}, {18, 4}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 17 魔王
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 18 妖獣
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 19 幽鬼
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 20 外道
    { 0, 0}, { 0, 0}, { 0, 0}, {10, 1}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 21 大天使
    { 7, 2}, { 7, 6}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 22 軍神
    { 8, 3}, { 7, 4}, { 7, 5}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 23 幻魔
    {12, 4}, {12, 6}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 24 龍神
    { 0, 0}, { 0, 0}, { 0, 0}, {13, 6}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 25 神獣
    {13, 2}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 26 霊鳥
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 27 凶鳥
    {14, 1}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 28 威霊
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 29 精霊
    { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0}, { 0, 0},  // 30 御魂
};
// clang-format on

template <std::size_t... C>
constexpr std::array<std::optional<Demon>, kRaceCount * kSlotCount> Links(std::index_sequence<C...>)
{
    return {(kLinkRows[C][0] == 0 ? std::nullopt : std::optional(Demon::FromNumbers(kLinkRows[C][0], kLinkRows[C][1])))...};
}

} // namespace

constexpr std::array<std::optional<Demon>, (kRaceCount * kSlotCount)> g_SpecialLink
    = Links(std::make_index_sequence<kRaceCount * kSlotCount>());

namespace {

// Kinds are "0", "1" or "x"; "0" exactly where there is no recipe; "x" exactly where
// there is a link, which names a member; vacant slots are "0".
constexpr bool KindsRecipesAndLinksAgree()
{
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 0; s < kSlotCount; ++s) {
            const std::string_view kind = g_FusionKind[Demon(r, s).Cell()];
            const std::optional<Demon> link = g_SpecialLink[Demon(r, s).Cell()];
            const bool linked = link.has_value();
            if (kind != "0" && kind != "1" && kind != "x")
                return false;
            if ((kind == "0") != (g_RecipeIndex[Demon(r, s).Cell()] == 0) || (kind == "x") != linked)
                return false;
            if (s >= g_RaceCount[r] && kind != "0")
                return false;
            if (linked && !link->IsMember())
                return false;
        }
    }
    return true;
}
static_assert(KindsRecipesAndLinksAgree());

// Recipe numbers rise in grid order from 1 to 40, one demon each, and a recipe is
// headed "変化" exactly when its demon is of kind "x".
constexpr bool RecipesRiseInGridOrder()
{
    int last = 0;
    for (int cell = 0; cell < kRaceCount * kSlotCount; ++cell) {
        const int recipe = g_RecipeIndex[cell];
        if (recipe == 0)
            continue;
        if (recipe != last + 1)
            return false;
        last = recipe;
        if ((g_SpecialRecipes[(recipe - 1) * kRecipeLines] == "変化") != (g_FusionKind[cell] == "x"))
            return false;
    }
    return last == kRecipeCount;
}
static_assert(RecipesRiseInGridOrder());

// A race has a member that normal fusion makes exactly when the chart produces the race.
constexpr bool NormalMembersMatchTheChart()
{
    for (int r = 0; r < kRaceCount; ++r) {
        bool normal = false;
        for (int s = 0; s < g_RaceCount[r]; ++s)
            normal = normal || g_FusionKind[Demon(r, s).Cell()] == "0";
        if (normal != IsProducedByChart(r))
            return false;
    }
    return true;
}
static_assert(NormalMembersMatchTheChart());

} // namespace

std::string_view FusionKind(int raceIndex, int slot)
{
    return g_FusionKind[Demon(raceIndex, slot).Cell()];
}

bool IsNormalFusion(int raceIndex, int slot)
{
    return FusionKind(raceIndex, slot) == "0";
}

std::span<const std::string_view, kRecipeLines> SpecialRecipe(int raceIndex, int slot)
{
    const int recipe = g_RecipeIndex[Demon(raceIndex, slot).Cell()];
    Expects(recipe != 0, "a recipe is asked of a special demon only");
    return std::span<const std::string_view, kRecipeLines>(&g_SpecialRecipes[(recipe - 1) * kRecipeLines], kRecipeLines);
}

Demon SpecialLink(int raceIndex, int slot)
{
    const std::optional<Demon> link = g_SpecialLink[Demon(raceIndex, slot).Cell()];
    Expects(link.has_value(), "a linked demon is asked of a kind \"x\" demon only");
    return *link;
}

} // namespace zephalon
