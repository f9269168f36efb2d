/*
 * Checks the padded race names and the race chart, then the race sets that follow from the chart.
 * Two numberings meet here: functions take a race index from 0, while the chart's results and the
 * expected sets use race numbers from 1, which leaves 0 free to mean that a pair gives no race.
 * Changing one chart cell therefore shifts the counts in the production table and may also change
 * the derived sets.
 */
#include "data/races.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zephalon {
namespace {

TEST(RaceNames, CarryTheirPadding)
{
    EXPECT_EQ(g_RaceNames[0], "魔神   ");
    EXPECT_EQ(g_RaceNames[2], "破壊神");
    EXPECT_EQ(g_RaceNames[21], "大天使");
    EXPECT_EQ(g_RaceNames[28], "威霊   ");
    // U+3000 takes three bytes in UTF-8, so the padding here is four bytes, not the three that the
    // loop below demands of a two-kanji chart race.
    EXPECT_EQ(g_RaceNames[29], "精霊\u3000 ");
    EXPECT_EQ(g_RaceNames[30], "御霊\u3000 ");
    // Two kanji take three spaces, three kanji none: every name is six UTF-8 code units
    // of kanji plus its padding, so the displayed width is the same for all chart races.
    for (int r = 0; r < kChartRaceCount; ++r) {
        const std::string_view bare = BareRaceName(r);
        const std::size_t padding = g_RaceNames[r].size() - bare.size();
        EXPECT_EQ(bare.size() == 6 ? 3u : 0u, padding) << r;
    }
    EXPECT_EQ(BareRaceName(30), "御霊");
}

TEST(FusionChart, ProducesEachRaceTheKnownNumberOfTimes)
{
    std::map<int, int> produced;
    for (int a = 0; a < kChartRaceCount; ++a) {
        // Starting at a counts each unordered pair once, pairs of one race included. The expected
        // counts add up to 435, which is 29 * 30 / 2 for 29 chart races.
        for (int b = a; b < kChartRaceCount; ++b)
            ++produced[FuseRaces(a, b)];
    }
    const std::map<int, int> expected = {{0, 96}, {1, 15}, {2, 24}, {3, 24}, {4, 27}, {5, 32}, {6, 18},
        {7, 12}, {8, 10}, {9, 21}, {10, 13}, {11, 13}, {12, 16}, {13, 11}, {14, 8}, {15, 18}, {16, 15},
        {17, 17}, {18, 5}, {19, 10}, {20, 11}, {21, 13}, {26, 6}};
    EXPECT_EQ(produced, expected);
}

TEST(FusionChart, SampleCells)
{
    struct Case {
        int a, b, race; // race numbers
    };
    // Only the inputs are shifted to indexes; the result already is a race number. Case {28, 1,
    // 18} calls FuseRaces(27, 0) and expects 18.
    for (const Case& c : {Case {1, 2, 0}, Case {2, 3, 1}, Case {28, 1, 18}, Case {13, 1, 26}})
        EXPECT_EQ(FuseRaces(c.a - 1, c.b - 1), c.race) << c.a << " x " << c.b;
}

TEST(NeutralRaces, AreRaceNumbersSevenToSixteen)
{
    std::set<int> neutral;
    for (int r = 0; r < kRaceCount; ++r) {
        if (IsNeutralRace(r))
            neutral.insert(r + 1);
    }
    EXPECT_EQ(neutral, (std::set<int> {7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST(FusionChart, RaceSetsThatFollowFromIt)
{
    std::set<int> unproduced, neutralProduced;
    for (int r = 0; r < kRaceCount; ++r) {
        if (!IsProducedByChart(r))
            unproduced.insert(r + 1);
        if (IsProducedByNeutralPair(r))
            neutralProduced.insert(r + 1);
    }
    // This is the complement of the nonzero keys in the production table above: 1 to 21 and 26 are
    // produced, which leaves these nine of the 31 races.
    EXPECT_EQ(unproduced, (std::set<int> {22, 23, 24, 25, 27, 28, 29, 30, 31}));
    // A subset of the produced races: 1, 3, 4, 18 and 26 come out of the chart, but from no pair
    // of two neutral races.
    EXPECT_EQ(neutralProduced, (std::set<int> {2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21}));
}

} // namespace
} // namespace zephalon
