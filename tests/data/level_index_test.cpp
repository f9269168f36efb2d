/*
 * Checks the list of all demons by falling level, the lookup back from a demon to its position
 * there, the texts built from level, race and name, and the number parser. The list and
 * `LevelPosition` must undo each other: one test walks the list for order and completeness,
 * another asks for the position of each entry. Labels are compared byte for byte, since their
 * padding is part of the result.
 */
#include "data/compendium.h"
#include "data/level_index.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace zephalon {
namespace {

TEST(LevelIndex, IsAPermutationOfAllMembersInFallingLevelOrder)
{
    std::set<std::pair<int, int>> seen;
    // Starts above the highest level, 95, so the first entry passes the comparison; after that
    // equal levels are allowed and only a rise fails.
    int previous = 1000;
    for (const Demon e : g_LevelIndex) {
        ASSERT_TRUE(e.IsMember()) << "vacant slot " << e.race << "." << e.slot;
        EXPECT_TRUE(seen.insert({e.race, e.slot}).second) << e.race << "." << e.slot;
        const int level = LevelOf(e);
        EXPECT_LE(level, previous);
        previous = level;
    }
    // Each entry was a member and none came twice, so a matching count means that no member is
    // left out.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kDemonCount));
}

TEST(LevelIndex, KeepsItsOwnOrderAmongEqualLevels)
{
    // Level 64: アルビオン, スカアハ, ソロネ (not race order).
    EXPECT_EQ(LevelPosition(28, 0), 28);
    EXPECT_EQ(LevelPosition(1, 0), 29);
    EXPECT_EQ(LevelPosition(9, 0), 30);
}

TEST(LevelLabel, KeepsPaddingAndLeadingSpaces)
{
    struct Case {
        int position;
        const char* label;
    };
    const Case cases[] = {
        {0, "LV95 破壊神 シヴァ"},
        {1, "LV93 魔神    ヴィシュヌ"},
        {133, "LV20 精霊\u3000  フレイミーズ"},
        {153, "LV10 妖精    ハイピクシー"},
        {166, "LV 2 妖精    ピクシー"},
        {167, "LV 1 外道    ウィルオウィスプ"},
    };
    for (const Case& c : cases) {
        const Demon e = g_LevelIndex[c.position];
        EXPECT_EQ(LevelLabel(e), c.label) << c.position;
    }
}

TEST(LevelPosition, RoundTripsEveryEntry)
{
    for (int p = 0; p < kLevelEntryCount; ++p) {
        const Demon e = g_LevelIndex[p];
        EXPECT_EQ(LevelPosition(e), p);
    }
    EXPECT_EQ(LevelPosition(0, 8), -1); // a vacant slot
    EXPECT_EQ(LevelPosition(0, -1), -1); // no member selected
}

TEST(MemberLabel, HasNoRaceName)
{
    EXPECT_EQ(MemberLabel(7, 8), "LV 2 ピクシー");
    EXPECT_EQ(MemberLabel(0, 0), "LV93 ヴィシュヌ");
}

TEST(ReadNumber, FollowsTheAtoiRule)
{
    struct Case {
        const char* text;
        int value;
    };
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    // Numbers out of range are expected to stop at the nearest int limit, not to wrap.
    const Case cases[] = {{" 8", 8}, {"93", 93}, {"", 0}, {"abc", 0}, {"40x", 40}, {"  -3", -3},
        {"+7", 7}, {"99999999999999", 2147483647}, {"-99999999999999", -2147483647 - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
}

} // namespace
} // namespace zephalon
