/*
 * Pins what a newly built navigator shows before any user action: the race view of race 0, with no
 * demon chosen, no results and the material filter off. The fixture gives each test its own
 * navigator, so the two tests share nothing. The first reads the controls and the stored search
 * state, then lets ExpectConsistent compare both with the tables; the second reads the order of
 * the two race selectors.
 */
#include "navigator_fixture.h"

namespace zephalon {
namespace {

TEST_F(NavigatorTest, StartUpShowsTheRaceViewOfTheFirstRace)
{
    EXPECT_EQ(Selected(IDC_RACE), 0);
    EXPECT_EQ(Text(IDC_RACE), "魔神   ");
    EXPECT_EQ(Selected(IDC_MATERIAL_RACE), 0);
    EXPECT_EQ(Text(IDC_MATERIAL_RACE), "指定なし");
    EXPECT_EQ(Selected(IDC_LEVEL_LIST), -1);
    EXPECT_EQ(ListLines(IDC_RACE_MEMBERS),
        (Lines {"LV93 ヴィシュヌ", "LV78 ミトラ", "LV65 オーディン", "LV56 アマテラス", "LV47 アタバク", "LV38 ホルス"}));
    EXPECT_EQ(Count(IDC_RACE_PAIRS), 15);
    EXPECT_EQ(ListLines(IDC_RACE_PAIRS).front(), "女神    x 破壊神");
    EXPECT_EQ(Count(IDC_RESULTS), 0);
    EXPECT_EQ(Text(IDC_LEVEL_CAP_VALUE), "50");
    EXPECT_EQ(ListLines(IDC_SPECIAL_INFO), (Lines {"特殊合体情報　なし"}));
    EXPECT_FALSE(Enabled(IDC_SPECIAL_INFO));
    EXPECT_FALSE(Enabled(IDC_NEUTRAL_RACE_SEARCH));
    for (int id : {1120, 1121, 1122, 1123, 1124, 1126, 1127, 1128, 1129, 1130})
        EXPECT_EQ(Text(id), "0") << id;
    EXPECT_EQ(Text(IDC_RACE_A_TEXT), "魔神");
    // A race alone is no target: -1 means that no member is chosen yet.
    EXPECT_EQ(S().g_nSlot, -1);
    EXPECT_EQ(S().g_nLevelCap, 50);
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, RaceSelectorAndMaterialSelectorKeepInsertionOrder)
{
    const Lines races = ListLines(IDC_RACE);
    for (int r = 0; r < kRaceCount; ++r)
        EXPECT_EQ(races[r], RaceName(r));
    // Entry 0 stands for no filter, so index 29 is the last of 30 entries.
    const Lines materials = ListLines(IDC_MATERIAL_RACE);
    EXPECT_EQ(materials[29], "威霊   ");
}

} // namespace
} // namespace zephalon
