// The second computation against figures worked out by hand from the tables,
// so that it cannot agree with a wrong search by sharing its mistake.
#include "data/compendium.h"
#include "data/races.h"
#include "table_oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace zephalon {
namespace {

using Lines = std::vector<std::string>;

// Indices into the race tables, one less than the race numbers used by the material filter.
constexpr int kMaou = 17; // 魔王
constexpr int kMajin = 0; // 魔神
constexpr int kJirei = 13; // 地霊

// An unknown name marks the test as failed but does not stop it, so a valid position is returned
// to keep the later table lookups in range.
std::pair<int, int> Demon(std::string_view name)
{
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 0; s < TableMemberCount(r); ++s) {
            if (g_Compendium[r][s][DF_NAME] == name)
                return {r, s};
        }
    }
    ADD_FAILURE() << "no demon named " << name;
    return {0, 0};
}

// Only race and slot are set; the switches, filter and cap keep their defaults, so each test turns
// on just what it is about.
TableQuery Target(std::string_view name)
{
    TableQuery q;
    std::tie(q.race, q.slot) = Demon(name);
    return q;
}

Lines Labels(const std::vector<TablePair>& pairs)
{
    Lines labels;
    for (const TablePair& p : pairs)
        labels.push_back(TablePairLabel(p.raceA, p.raceB));
    return labels;
}

// Adds up the combos over all pairs the query lists. A pair whose combos are all above the cap is
// still visited and adds 0.
std::size_t ComboCount(const TableQuery& q)
{
    std::size_t count = 0;
    for (const TablePair& p : TablePairs(q))
        count += TableCombos(q, p).size();
    return count;
}

TEST(TableOracle, ListsTheProducingPairsInBothOrders)
{
    TableQuery q;
    q.race = kMaou;
    EXPECT_EQ(Labels(TablePairs(q)),
        (Lines {"魔神    x 凶鳥   ", "女神    x 凶鳥   ", "破壊神 x 邪神   ", "破壊神 x 凶鳥   ", "鬼神    x 凶鳥   "}));
    // 破壊神 x 邪神 stands in the middle of the forward list but comes last here, because the order
    // goes by the larger race first. A plain reversal of the forward list would fail.
    q.reverse = true;
    EXPECT_EQ(Labels(TablePairs(q)),
        (Lines {"凶鳥    x 鬼神   ", "凶鳥    x 破壊神", "凶鳥    x 女神   ", "凶鳥    x 魔神   ", "邪神    x 破壊神"}));
}

TEST(TableOracle, AppliesNeutralAndTheMaterialRace)
{
    TableQuery q;
    q.race = kJirei;
    EXPECT_EQ(TablePairs(q).size(), 8u);
    q.neutral = true;
    EXPECT_EQ(Labels(TablePairs(q)), (Lines {"妖魔    x 堕天使", "夜魔    x 鬼女   ", "堕天使 x 妖鬼   "}));
    // Neutral is still on from above: none of the five pairs for this race in the previous test
    // has two neutral races.
    q.race = kMaou;
    EXPECT_TRUE(TablePairs(q).empty());

    TableQuery f;
    f.race = kMajin;
    EXPECT_EQ(TablePairs(f).size(), 15u);
    // A race number, so index 26. The two expected pairs have the race once as material B and once
    // as material A, which covers both sides of the filter.
    f.materialRace = 27; // 霊鳥
    EXPECT_EQ(Labels(TablePairs(f)), (Lines {"女神    x 霊鳥   ", "霊鳥    x 威霊   "}));
}

TEST(TableOracle, KeepsOnlyPairsThatReachTheTarget)
{
    EXPECT_EQ(TablePairs(Target("ジン")).size(), 11u);
    EXPECT_EQ(Labels(TablePairs(Target("アプサラス"))),
        (Lines {"妖精    x 地霊   ", "妖精    x 妖獣   ", "夜魔    x 幽鬼   "}));
    const Lines loki = Labels(TablePairs(Target("ロキ")));
    EXPECT_EQ(loki.size(), 4u);
    // The chart lists this pair for 魔王 in the first test; here the level test has to drop it.
    EXPECT_EQ(std::count(loki.begin(), loki.end(), "破壊神 x 凶鳥   "), 0);
    // A target can have no pair at all when no two material levels add up to a sum in its window.
    EXPECT_TRUE(TablePairs(Target("ピクシー")).empty());
}

TEST(TableOracle, ListsTheCombosUnderEachCap)
{
    TableQuery q = Target("ジン");
    // The count without a cap; the capped counts below must grow with the cap and stay under it:
    // 0, 4, 17 and 37 for caps of 0, 40, 44 and 50.
    EXPECT_EQ(ComboCount(q), 89u);
    const std::vector<TablePair> pairs = TablePairs(q);
    const std::vector<TableCombo> first = TableCombos(q, pairs.at(0));
    EXPECT_EQ(first.size(), 11u);
    EXPECT_EQ(TableResultLines(first).at(0), "LV74 地母神 スカディ");
    EXPECT_EQ(TableResultLines(first).at(1), "LV10 妖精    ハイピクシー");
    EXPECT_EQ(TableResultLines(first).at(2), "");
    q.capped = true;
    q.cap = 44;
    EXPECT_EQ(ComboCount(q), 17u);
    q.cap = 50;
    EXPECT_EQ(ComboCount(q), 37u);
    q.cap = 40;
    EXPECT_EQ(ComboCount(q), 4u);
    q.cap = 0;
    EXPECT_EQ(ComboCount(q), 0u);

    // A fresh query, because q still carries its cap. The first reversed combo adds up to 52 + 31
    // = 83 and the first forward one to 74 + 10 = 84, both inside the same window.
    TableQuery r = Target("ジン");
    r.reverse = true;
    const std::vector<TablePair> reversed = TablePairs(r);
    const Lines lines = TableResultLines(TableCombos(r, reversed.at(0)));
    EXPECT_EQ(lines.at(0), "LV52 幻魔    クー・フーリン");
    EXPECT_EQ(lines.at(1), "LV31 妖獣    ヌエ");

    const TableQuery a = Target("アプサラス");
    EXPECT_EQ(ComboCount(a), 8u);
    const Lines last = TableResultLines(TableCombos(a, TablePairs(a).at(2)));
    // One combo makes three lines, the closing empty one included. One-digit levels keep their
    // leading blank in the label.
    EXPECT_EQ(last, (Lines {"LV 8 夜魔    リリム", "LV 4 幽鬼    ガキ", ""}));
    EXPECT_EQ(ComboCount(Target("ヨモツイクサ")), 270u);
}

TEST(TableOracle, KnowsWhichRacesNoPairProduces)
{
    for (int r = 0; r < kRaceCount; ++r) {
        // Index 25 lies between the two groups and is produced. Index 26 is the filter race of the
        // earlier test: it serves as material but is never a result.
        const bool unproduced = (r >= 21 && r <= 24) || r >= 26;
        EXPECT_EQ(TableRaceIsProduced(r), !unproduced) << r;
    }
}

TEST(TableOracle, ReadsTypedNumbersLikeTheProgram)
{
    EXPECT_EQ(TableNumber(" 44"), 44);
    // Covers white space other than a blank, an explicit plus sign and text after the digits in
    // one input.
    EXPECT_EQ(TableNumber("\t+7x"), 7);
    EXPECT_EQ(TableNumber("-5"), -5);
    EXPECT_EQ(TableNumber("abc"), 0);
    EXPECT_EQ(TableNumber(""), 0);
    EXPECT_EQ(TableNumber("99999999999999999999"), 2147483647);
    // Written as a subtraction because 2147483648 by itself does not fit an int.
    EXPECT_EQ(TableNumber("-99999999999999999999"), -2147483647 - 1);
}

} // namespace
} // namespace zephalon
