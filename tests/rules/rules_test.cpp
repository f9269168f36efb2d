// The rule of normal fusion on its own: level windows, the member a level sum makes,
// and the member pairs of a race pair under a cap.
#include "rules/fusion_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace zephalon {
namespace {

// Why at most one demon can be the result of a pair: within a race each member's
// window starts where the next lower member's ends, and the lowest one's starts
// below any sum of two levels, so every sum up to the top falls in exactly one window.
TEST(LevelWindows, MembersOfARaceTileTheLevelSumsWithoutOverlap)
{
    for (int r = 0; r < kRaceCount; ++r) {
        const int members = g_RaceCount[r];
        for (int s = 0; s + 1 < members; ++s)
            EXPECT_EQ(TargetWindow(r, s).lower, TargetWindow(r, s + 1).upper) << r << "." << s;
        EXPECT_LT(TargetWindow(r, members - 1).lower, 2) << r;
        const int top = TargetWindow(r, 0).upper;
        for (int sum = 2; sum <= 2 * 95; ++sum) {
            int holding = 0, made = -1;
            for (int s = 0; s < members; ++s) {
                if (TargetWindow(r, s).Contains(sum, 0)) {
                    ++holding;
                    made = s;
                }
            }
            EXPECT_EQ(holding, sum <= top ? 1 : 0) << "race " << r << ", sum " << sum;
            EXPECT_EQ(MemberMadeBy(r, sum - 1, 1), made) << "race " << r << ", sum " << sum;
        }
    }
}

TEST(RacePairs, FuseByTheChartAndReachByLevel)
{
    constexpr int kJinnRace = 6, kJinnSlot = 2; // 妖魔 ジン, LV44: sums 73..86
    EXPECT_TRUE(RacesFuseInto(3, 7, kJinnRace)); // 地母神 x 妖精
    EXPECT_FALSE(RacesFuseInto(0, 1, kJinnRace)); // 魔神 x 女神 fuse into nothing
    EXPECT_TRUE(MembersReach(3, 7, TargetWindow(kJinnRace, kJinnSlot)));
    // 妖精 x 妖精 is no chart pair, but levels alone can reach: the test is of levels only.
    EXPECT_TRUE(MembersReach(7, 7, TargetWindow(kJinnRace, kJinnSlot)));
    EXPECT_FALSE(MembersReach(7, 7, LevelWindow {200, 210}));
}

// Whether some member pair lies in the window, for every two races and every
// window from a single sum to all of them: the answer of looking at each pair.
TEST(RacePairs, MembersReachExactlyWhenSomeMemberPairLiesInTheWindow)
{
    for (int a = 0; a < kRaceCount; ++a) {
        for (int b = 0; b < kRaceCount; ++b) {
            for (int lower = -2; lower <= 2 * kMaxLevel; lower += 3) {
                for (const int width : {1, 2, 5, 13, 40, 2 * kMaxLevel + 2}) {
                    const LevelWindow window {lower, lower + width};
                    bool some = false;
                    for (int i = 0; i < g_RaceCount[a]; ++i) {
                        for (int j = 0; j < g_RaceCount[b]; ++j)
                            some = some || window.Contains(LevelOf(a, i), LevelOf(b, j));
                    }
                    ASSERT_EQ(MembersReach(a, b, window), some) << a << " " << b << " " << lower << " " << width;
                }
            }
        }
    }
}

// The table the race-pair search reads: for every member as the target and every two chart
// races in either order, whether they fuse into its race and some member pair lies in its window.
TEST(RacePairs, TableReachesExactlyWhenSomeMemberPairLiesInTheTargetsWindow)
{
    for (int t = 0; t < kRaceCount; ++t) {
        for (int s = 0; s < g_RaceCount[t]; ++s) {
            const LevelWindow window = TargetWindow(t, s);
            for (int a = 0; a < kChartRaceCount; ++a) {
                for (int b = 0; b < kChartRaceCount; ++b) {
                    bool some = false;
                    for (int i = 0; i < g_RaceCount[a]; ++i) {
                        for (int j = 0; j < g_RaceCount[b]; ++j)
                            some = some || window.Contains(LevelOf(a, i), LevelOf(b, j));
                    }
                    some = some && RacesFuseInto(a, b, t);
                    ASSERT_EQ(PairReachesSlot(a, b, t, s), some) << t << "." << s << " " << a << " " << b;
                }
            }
        }
    }
}

TEST(Combos, MembersFromTheHighestLevelDownAndNoneAboveTheCap)
{
    const LevelWindow jinn = TargetWindow(6, 2);
    const auto combos = [&](std::optional<int> cap) {
        std::vector<std::pair<int, int>> slots;
        ForEachCombo(3, 7, jinn, cap, [&](int a, int b) { slots.emplace_back(a, b); });
        return slots;
    };
    EXPECT_EQ(combos(std::nullopt).size(), 11u);
    EXPECT_EQ(combos(std::nullopt).front(), std::make_pair(0, 6)); // スカディ 74 and ハイピクシー 10
    // Under LV50 only クシナダヒメ 41 with セタンタ 43 and トロール 38 remain.
    EXPECT_EQ(combos(50), (std::vector<std::pair<int, int>> {{3, 2}, {3, 3}}));
    EXPECT_TRUE(combos(40).empty());
}

TEST(Combos, EveryPairInTheWindowInSlotOrderForAnyRacesWindowAndCap)
{
    for (int a = 0; a < kRaceCount; ++a) {
        for (int b = 0; b < kRaceCount; ++b) {
            for (int lower = -2; lower <= 2 * kMaxLevel; lower += 7) {
                for (const int width : {1, 5, 13, 40, 2 * kMaxLevel + 2}) {
                    const LevelWindow window {lower, lower + width};
                    for (const std::optional<int> cap : {std::optional<int>(), std::optional<int>(30), std::optional<int>(60)}) {
                        std::vector<std::pair<int, int>> expected;
                        for (int i = 0; i < g_RaceCount[a]; ++i) {
                            for (int j = 0; j < g_RaceCount[b]; ++j) {
                                const bool underCap = !cap || (LevelOf(a, i) <= *cap && LevelOf(b, j) <= *cap);
                                if (underCap && window.Contains(LevelOf(a, i), LevelOf(b, j)))
                                    expected.emplace_back(i, j);
                            }
                        }
                        std::vector<std::pair<int, int>> visited;
                        ForEachCombo(a, b, window, cap, [&](int i, int j) { visited.emplace_back(i, j); });
                        ASSERT_EQ(visited, expected) << a << " " << b << " " << lower << " " << width << " " << cap.value_or(0);
                    }
                }
            }
        }
    }
}

std::vector<std::pair<int, int>> Pairs(int t, bool reverse)
{
    std::vector<std::pair<int, int>> pairs;
    for (const RacePair p : PairsFusingInto(t, reverse))
        pairs.emplace_back(p.raceA, p.raceB);
    return pairs;
}

TEST(PairsFusingInto, RacePairsOfARaceInBothOrders)
{
    // 魔王: the pair of 破壊神 and 邪神 is third forward and last in reverse.
    constexpr int kMaou = 17;
    EXPECT_EQ(Pairs(kMaou, false), (std::vector<std::pair<int, int>> {{0, 27}, {1, 27}, {2, 16}, {2, 27}, {4, 27}}));
    EXPECT_EQ(Pairs(kMaou, true), (std::vector<std::pair<int, int>> {{27, 4}, {27, 2}, {27, 1}, {27, 0}, {16, 2}}));
    // 鬼神 has the most, 32; races the chart never makes, and the two outside it, none.
    EXPECT_EQ(Pairs(4, false).size(), 32u);
    EXPECT_EQ(Pairs(4, true).size(), 32u);
    for (const int t : {21, 22, 23, 24, 26, 27, 28, 29, 30}) {
        EXPECT_TRUE(Pairs(t, false).empty()) << t;
        EXPECT_TRUE(Pairs(t, true).empty()) << t;
    }
}

} // namespace
} // namespace zephalon
