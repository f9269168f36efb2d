// NEUTRAL, reverse order, the level caps and the material-race filter.
#include "navigator_fixture.h"

namespace zephalon {
namespace {

// Race 6 is 妖魔 and its slot 2 is ジン, level 44. With no cap in force this target has 89 combos, the
// baseline for the counts below.
constexpr int kYoma = 6;
constexpr int kJinn = 2;

TEST_F(NavigatorTest, AutomaticCapUsesTheTargetLevel)
{
    ChooseDemon(kYoma, kJinn);
    Click(IDC_AUTO_LEVEL);
    EXPECT_EQ(S().g_nLevelCap, 44);
    EXPECT_EQ(ComboCount(), 17);
    ExpectConsistent(nav);
    // Unticking the box raises the stored cap to 99, the top of the range, so all 89 combos come
    // back.
    Click(IDC_AUTO_LEVEL);
    EXPECT_EQ(S().g_nLevelCap, 99);
    EXPECT_EQ(ComboCount(), 89);
    // The caption toggles the same check box.
    Click(IDC_AUTO_LEVEL_LABEL);
    EXPECT_TRUE(Checked(IDC_AUTO_LEVEL));
    EXPECT_EQ(ComboCount(), 17);
    // Choosing another target with the box checked caps at that target's level.
    Pick(IDC_RACE_MEMBERS, 1); // プルキシ, 48
    EXPECT_EQ(S().g_nLevelCap, 48);
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, AutomaticCapKeepsOnlyMaterialsUpToTheTargetLevelInAPair)
{
    ChooseDemon(kYoma, kJinn);
    Pick(IDC_RACE_PAIRS, 0); // 地母神 x 妖精
    Click(IDC_AUTO_LEVEL);
    // An entry is two labels and a blank line. Each material must pass the cap of 44 by itself: 41
    // with 43 and 41 with 38 stay, while スカディ at 74 drops out even though she makes ジン with ハイピクシー
    // when no cap applies.
    EXPECT_EQ(ListLines(IDC_RESULTS),
        (Lines {"LV41 地母神 クシナダヒメ", "LV43 妖精    セタンタ", "", "LV41 地母神 クシナダヒメ", "LV38 妖精    トロール", ""}));
    EXPECT_EQ(Selected(IDC_RACE_PAIRS), 0);
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, ManualCapFollowsTheEditAndTheArrows)
{
    ChooseDemon(kYoma, kJinn);
    Click(IDC_LEVEL_CAP);
    EXPECT_EQ(S().g_nLevelCap, 50);
    // The edit still holds its start value of 50, so ticking the box is enough to cut 89 combos to
    // 37.
    EXPECT_EQ(ComboCount(), 37);
    // Each step changes the edit by one, and with the box ticked the stored search follows: ten
    // steps take 50 to 40.
    for (int i = 0; i < 10; ++i)
        Spin(false);
    EXPECT_EQ(Text(IDC_LEVEL_CAP_VALUE), "40");
    EXPECT_EQ(ComboCount(), 4);
    ExpectConsistent(nav);
    // An empty or non-numeric number caps at 0, which excludes every combo.
    Type(IDC_LEVEL_CAP_VALUE, "abc");
    EXPECT_EQ(S().g_nLevelCap, 0);
    EXPECT_EQ(Count(IDC_RESULTS), 0);
    // The leading space does not spoil the number: it reads as 44 and gives the same 17 combos as
    // the automatic cap for ジン.
    Type(IDC_LEVEL_CAP_VALUE, " 44");
    EXPECT_EQ(ComboCount(), 17);
    // Checking one box clears the other.
    Click(IDC_AUTO_LEVEL);
    EXPECT_FALSE(Checked(IDC_LEVEL_CAP));
    Click(IDC_LEVEL_CAP_LABEL);
    EXPECT_TRUE(Checked(IDC_LEVEL_CAP));
    EXPECT_FALSE(Checked(IDC_AUTO_LEVEL));
    // Both captions of the manual cap toggle its box. This click leaves both boxes off, and the
    // cap goes back to 99 rather than to the 44 still typed in the edit.
    Click(IDC_LEVEL_CAP_LABEL2);
    EXPECT_FALSE(Checked(IDC_LEVEL_CAP));
    EXPECT_EQ(S().g_nLevelCap, 99);
    EXPECT_EQ(ComboCount(), 89);
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, ArrowsWrapWithinTheRangeAndDoNothingWhileTheCapIsOff)
{
    ChooseDemon(kYoma, kJinn);
    Type(IDC_LEVEL_CAP_VALUE, "99");
    // Stepping past either end comes out at the other: 99 up gives 0, and 0 down gives 99.
    Spin(true);
    EXPECT_EQ(Text(IDC_LEVEL_CAP_VALUE), "0");
    Spin(false);
    EXPECT_EQ(Text(IDC_LEVEL_CAP_VALUE), "99");
    Type(IDC_LEVEL_CAP_VALUE, "150"); // read as 99, the top of the range
    Spin(false);
    EXPECT_EQ(Text(IDC_LEVEL_CAP_VALUE), "98");
    // With neither box ticked the edit is only text. The results stay uncapped and the stored cap
    // keeps its start value of 50, which filters nothing until a box is ticked.
    EXPECT_EQ(ComboCount(), 89);
    EXPECT_EQ(S().g_nLevelCap, 50);
}

TEST_F(NavigatorTest, CapWithoutAFusableTargetIsOnlyStored)
{
    // Choosing a race leaves no demon chosen, so there is nothing to search for yet; the cap takes
    // effect when the member is picked below.
    Pick(IDC_RACE, kYoma);
    Click(IDC_LEVEL_CAP);
    EXPECT_EQ(S().g_nLevelCap, 50);
    EXPECT_EQ(Count(IDC_RESULTS), 0);
    Pick(IDC_RACE_MEMBERS, kJinn);
    EXPECT_EQ(ComboCount(), 37);
    // The automatic cap with no target demon keeps the stored cap.
    Pick(IDC_RACE, 0);
    Click(IDC_AUTO_LEVEL);
    EXPECT_EQ(S().g_nLevelCap, 50);
}

TEST_F(NavigatorTest, NeutralRestrictsToNeutralPairsInEveryView)
{
    Click(IDC_NEUTRAL);
    EXPECT_EQ(Text(IDC_NEUTRAL), "戻す");
    EXPECT_EQ(Text(IDC_NEUTRAL_MARK), "Ｎ");
    EXPECT_EQ(Count(IDC_RACE_PAIRS), 0); // no NEUTRAL pair makes 魔神
    Pick(IDC_RACE, 13); // 地霊
    EXPECT_EQ(ListLines(IDC_RACE_PAIRS), (Lines {"妖魔    x 堕天使", "夜魔    x 鬼女   ", "堕天使 x 妖鬼   "}));
    Pick(IDC_RACE, 1); // 女神
    EXPECT_EQ(ListLines(IDC_RACE_PAIRS), (Lines {"妖精    x 天使   "}));
    // 魔王 has five pairs, none of them NEUTRAL, so the list is empty here and fills again once the
    // switch is off.
    Pick(IDC_RACE, 17); // 魔王
    EXPECT_EQ(Count(IDC_RACE_PAIRS), 0);
    Click(IDC_NEUTRAL);
    EXPECT_EQ(Text(IDC_NEUTRAL), "NEUTRAL");
    EXPECT_EQ(Text(IDC_NEUTRAL_MARK), "");
    EXPECT_EQ(Count(IDC_RACE_PAIRS), 5);
    ExpectConsistent(nav);

    // The switch is off again here, so the pair view starts from all of the target's pairs.
    ChooseDemon(kYoma, kJinn);
    Pick(IDC_RACE_PAIRS, 0);
    Click(IDC_NEUTRAL); // the pair view becomes all NEUTRAL combos of the target
    EXPECT_EQ(Selected(IDC_RACE_PAIRS), -1);
    EXPECT_EQ(Count(IDC_MATERIAL_A), 0);
    ASSERT_EQ(S().g_nComboCount, 43);
    EXPECT_EQ(Count(IDC_RESULTS), 43 * kLinesPerCombo);
    // Reads the stored combos rather than the labels, since both materials of a combo have to be
    // NEUTRAL, not just one.
    for (int i = 0; i < S().g_nComboCount; ++i) {
        EXPECT_TRUE(IsNeutralRace(S().g_Combos[i].raceA));
        EXPECT_TRUE(IsNeutralRace(S().g_Combos[i].raceB));
    }
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, NeutralChangesOnlyItsCaptionForASpecialTarget)
{
    // ミカエル has no normal fusion, so neither switch has a list to rebuild: captions and marks
    // change while the placeholder lines and the recipe stay.
    ChooseDemon(21, 0); // ミカエル
    Click(IDC_NEUTRAL);
    EXPECT_EQ(Text(IDC_NEUTRAL_MARK), "Ｎ");
    EXPECT_EQ(ListLines(IDC_RACE_PAIRS), (Lines {"通常合体不能"}));
    Click(IDC_REVERSE);
    EXPECT_EQ(Text(IDC_REVERSE_MARK), "反");
    EXPECT_EQ(ListLines(IDC_RESULTS), (Lines {"通常合体不能"}));
    EXPECT_EQ(ListLines(IDC_SPECIAL_INFO).front(), "特殊合体");
}

TEST_F(NavigatorTest, ReverseOrderInTheRaceView)
{
    Pick(IDC_RACE, 17); // 魔王
    EXPECT_EQ(ListLines(IDC_RACE_PAIRS),
        (Lines {"魔神    x 凶鳥   ", "女神    x 凶鳥   ", "破壊神 x 邪神   ", "破壊神 x 凶鳥   ", "鬼神    x 凶鳥   "}));
    Click(IDC_REVERSE);
    EXPECT_EQ(Text(IDC_REVERSE), "戻す");
    EXPECT_EQ(Text(IDC_REVERSE_MARK), "反");
    // This is not the first list read backwards. The former second race now leads and groups the
    // pairs, so 破壊神 x 邪神 moves from third place to last, behind all the 凶鳥 pairs.
    EXPECT_EQ(ListLines(IDC_RACE_PAIRS),
        (Lines {"凶鳥    x 鬼神   ", "凶鳥    x 破壊神", "凶鳥    x 女神   ", "凶鳥    x 魔神   ", "邪神    x 破壊神"}));
    Click(IDC_REVERSE);
    EXPECT_EQ(Text(IDC_REVERSE), "反転");
    EXPECT_EQ(Text(IDC_REVERSE_MARK), "");
    EXPECT_EQ(ListLines(IDC_RACE_PAIRS)[2], "破壊神 x 邪神   ");
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, ReverseOrderInTheTargetView)
{
    ChooseDemon(kYoma, kJinn);
    Click(IDC_REVERSE);
    // Reversing changes the order and the sides of the materials, not which combos exist, so the
    // count stays at 89.
    EXPECT_EQ(ComboCount(), 89);
    EXPECT_EQ(ListLines(IDC_RACE_PAIRS).front(), "幻魔    x 妖獣   ");
    EXPECT_EQ(FirstCombo(), (Lines {"LV52 幻魔    クー・フーリン", "LV31 妖獣    ヌエ"}));
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, ReverseOrderInThePairViewKeepsThePairExchanged)
{
    ChooseDemon(kYoma, kJinn);
    Pick(IDC_RACE_PAIRS, 0); // 地母神 x 妖精
    Click(IDC_REVERSE);
    // The sides swap, so 妖精 with its nine members becomes side A and 地母神 with five becomes side B.
    // The pair is kept for the search, with its 11 combos, although no list entry is selected.
    EXPECT_EQ(Selected(IDC_RACE_PAIRS), -1);
    EXPECT_EQ(Count(IDC_MATERIAL_A), 9);
    EXPECT_EQ(Count(IDC_MATERIAL_B), 5);
    EXPECT_EQ(Text(IDC_RACE_A_NAME), "妖精   ");
    EXPECT_EQ(ComboCount(), 11);
    EXPECT_EQ(FirstCombo(), (Lines {"LV57 妖精    ティターニア", "LV24 地母神 キクリヒメ"}));
    ExpectConsistent(nav);

    // A cap change then rebuilds the kept pair, whose entry is selected again.
    Click(IDC_AUTO_LEVEL);
    EXPECT_EQ(ListLines(IDC_RACE_PAIRS).at(Selected(IDC_RACE_PAIRS)), "妖精    x 地母神");
    EXPECT_EQ(FirstCombo(), (Lines {"LV43 妖精    セタンタ", "LV41 地母神 クシナダヒメ"}));
    // The cap limits the results only: 妖精 still lists all nine members, including those above
    // level 44.
    EXPECT_EQ(Count(IDC_MATERIAL_A), 9);
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, ReverseOrderWithAComboChosenKeepsItsRacesAndAllCombos)
{
    ChooseDemon(kYoma, kJinn);
    Pick(IDC_RESULTS, 0); // スカディ with ハイピクシー
    Click(IDC_REVERSE);
    // Unlike a chosen pair, a chosen combo does not narrow the search: all 89 combos stay, and
    // only the material lists and race names change sides.
    EXPECT_EQ(ComboCount(), 89);
    EXPECT_EQ(Text(IDC_RACE_A_NAME), "妖精   ");
    EXPECT_EQ(Text(IDC_RACE_B_NAME), "地母神");
    EXPECT_EQ(Count(IDC_MATERIAL_A), 9);
    EXPECT_EQ(Text(IDC_ECHO_COMBO_SELECTED), "1");
    EXPECT_EQ(Text(IDC_ECHO_KEEP_PAIR), "0");
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, MaterialRaceFiltersWithAndWithoutATarget)
{
    Pick(IDC_MATERIAL_RACE, 27); // 霊鳥
    // The filter accepts the race on either side of a pair.
    EXPECT_EQ(ListLines(IDC_RACE_PAIRS), (Lines {"女神    x 霊鳥   ", "霊鳥    x 威霊   "}));
    EXPECT_EQ(Text(IDC_ECHO_MATERIAL_FILTER), "1");
    Pick(IDC_MATERIAL_RACE, 0);
    EXPECT_EQ(Count(IDC_RACE_PAIRS), 15);
    EXPECT_EQ(Text(IDC_ECHO_MATERIAL_FILTER), "0");

    ChooseDemon(kYoma, kJinn);
    // 妖精 is race 7 in the race selector but entry 8 here, because entry 0 means no filter.
    Pick(IDC_MATERIAL_RACE, 8); // 妖精
    EXPECT_EQ(S().g_nSlot, kJinn);
    EXPECT_EQ(PaneText(Pane::Target, DF_NAME), "ジン");
    // Without this check an empty list would let the loop below pass without testing a single
    // pair.
    EXPECT_GT(Count(IDC_RACE_PAIRS), 0);
    for (const std::string& pair : ListLines(IDC_RACE_PAIRS))
        EXPECT_NE(pair.find("妖精"), std::string::npos) << pair;
    ExpectConsistent(nav);
}

} // namespace
} // namespace zephalon
