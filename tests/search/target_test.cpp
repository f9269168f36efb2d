// Choosing targets, race pairs, materials and result lines.
#include "navigator_fixture.h"

#include "data/special.h"

namespace zephalon {
namespace {

constexpr int kYoma = 6; // 妖魔
constexpr int kJinn = 2; // ジン, slot 2 of 妖魔

TEST_F(NavigatorTest, ChoosingJinListsElevenPairsAndAllTheirCombos)
{
    // Selecting the demon runs the level test on the pairs of its race. 妖魔 has 12 producing pairs,
    // and 11 of them can reach ジン.
    ChooseDemon(kYoma, kJinn);
    EXPECT_EQ(Count(IDC_RACE_PAIRS), 11);
    EXPECT_EQ(Selected(IDC_RACE_PAIRS), -1);
    EXPECT_EQ(Count(IDC_RESULTS), 267);
    EXPECT_EQ(ComboCount(), 89);
    EXPECT_EQ(FirstCombo(), (Lines {"LV74 地母神 スカディ", "LV10 妖精    ハイピクシー"}));
    EXPECT_EQ(ListLines(IDC_RESULTS)[2], "");
    EXPECT_EQ(ListLines(IDC_RESULTS)[4], "LV 7 妖精    ジャックフロスト");
    // 魔王 x 幻魔 has no member pair in ジン's window, so it is missing.
    for (const std::string& pair : ListLines(IDC_RACE_PAIRS))
        EXPECT_NE(pair, "魔王    x 幻魔   ");
    // Picking a member moves the level list to the same demon, so the two ways of choosing stay in
    // step.
    EXPECT_EQ(Selected(IDC_LEVEL_LIST), LevelPosition(kYoma, kJinn));
    EXPECT_EQ(Text(IDC_LEVEL_LIST), "LV44 妖魔    ジン");
    EXPECT_EQ(Text(IDC_ECHO_TARGET_FUSABLE), "1");
    // The material lists fill only once a pair or a combo is chosen.
    EXPECT_EQ(Count(IDC_MATERIAL_A), 0);
    EXPECT_EQ(PaneText(Pane::Target, DF_NAME), "ジン");
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, RaceViewListsEveryProducingPairWithoutLevelTest)
{
    Pick(IDC_RACE, kYoma);
    EXPECT_EQ(Count(IDC_RACE_PAIRS), 12);
    Pick(IDC_RACE_MEMBERS, 8); // アプサラス, the lowest member: window S <= 14
    EXPECT_EQ(ListLines(IDC_RACE_PAIRS), (Lines {"妖精    x 地霊   ", "妖精    x 妖獣   ", "夜魔    x 幽鬼   "}));
    EXPECT_EQ(ComboCount(), 8);
    EXPECT_EQ(ListLines(IDC_RESULTS)[21], "LV 8 夜魔    リリム");
    EXPECT_EQ(ListLines(IDC_RESULTS)[22], "LV 4 幽鬼    ガキ");
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, LevelWindowCases)
{
    struct Case {
        int race, slot;
        int pairs;
    };
    // The race view of 魔王 lists five pairs, so four here means that the level test removed one.
    const Case cases[] = {
        {17, 4, 4}, // ロキ, lowest of 魔王: 破壊神 x 凶鳥 cannot reach it
        {7, 8, 0}, // ピクシー: no two members sum to 2 or less
    };
    for (const Case& c : cases) {
        ChooseDemon(c.race, c.slot);
        EXPECT_EQ(Count(IDC_RACE_PAIRS), c.pairs) << c.race << "." << c.slot;
        ExpectConsistent(nav);
    }
    // Reads what the last case left behind, so ピクシー must stay last in the table.
    EXPECT_EQ(Count(IDC_RESULTS), 0);
}

TEST_F(NavigatorTest, ChoosingAPairShowsItsMembersAndItsCombosOnly)
{
    ChooseDemon(kYoma, kJinn);
    Pick(IDC_RACE_PAIRS, 0);
    EXPECT_EQ(ListLines(IDC_RACE_PAIRS)[0], "地母神 x 妖精   ");
    // Choosing the pair lists all members of both races, 5 and 9, whatever their levels, while the
    // results shrink to the pair's 11 combos, or 33 lines.
    EXPECT_EQ(Count(IDC_MATERIAL_A), 5);
    EXPECT_EQ(Count(IDC_MATERIAL_B), 9);
    EXPECT_EQ(ListLines(IDC_MATERIAL_B).back(), "LV 2 ピクシー");
    EXPECT_EQ(Text(IDC_RACE_A_NAME), "地母神");
    EXPECT_EQ(Text(IDC_RACE_B_NAME), "妖精   ");
    // The name controls keep the padding that lines up the list columns; the text controls show
    // the bare race name.
    EXPECT_EQ(Text(IDC_RACE_A_TEXT), "地母神");
    EXPECT_EQ(Text(IDC_RACE_B_TEXT), "妖精");
    EXPECT_EQ(Count(IDC_RESULTS), 33);
    EXPECT_EQ(Text(IDC_ECHO_PAIR_SELECTED), "1");
    ExpectConsistent(nav);

    // Index 8 is the last of the nine members. Its level keeps the padding to two characters, so
    // the pane reads a space and then 2.
    Pick(IDC_MATERIAL_B, 8);
    EXPECT_EQ(PaneText(Pane::MaterialB, DF_NAME), "ピクシー");
    EXPECT_EQ(PaneText(Pane::MaterialB, DF_LEVEL), " 2");
    Pick(IDC_MATERIAL_A, 0);
    EXPECT_EQ(PaneText(Pane::MaterialA, DF_NAME), "スカディ");
}

TEST_F(NavigatorTest, ChoosingAResultLineShowsBothMaterials)
{
    ChooseDemon(kYoma, kJinn);
    Pick(IDC_RESULTS, 0);
    EXPECT_EQ(PaneText(Pane::MaterialA, DF_NAME), "スカディ");
    EXPECT_EQ(PaneText(Pane::MaterialB, DF_NAME), "ハイピクシー");
    EXPECT_EQ(PaneText(Pane::Target, DF_NAME), "ジン");
    // Picking a line also opens the material lists of the combo's two races and selects its demons
    // there: スカディ at 0 and ハイピクシー at 6. The results keep all 267 lines, unlike after choosing a
    // pair.
    EXPECT_EQ(Count(IDC_MATERIAL_A), 5);
    EXPECT_EQ(Count(IDC_MATERIAL_B), 9);
    EXPECT_EQ(Selected(IDC_MATERIAL_A), 0);
    EXPECT_EQ(Selected(IDC_MATERIAL_B), 6);
    EXPECT_EQ(Count(IDC_RESULTS), 267);
    EXPECT_EQ(Text(IDC_ECHO_COMBO_SELECTED), "1");
    ExpectConsistent(nav);

    // The empty third line of an entry stands for no combo.
    Pick(IDC_RESULTS, 4); // second combo, material B ジャックフロスト
    Pick(IDC_RESULTS, 5);
    EXPECT_EQ(PaneText(Pane::MaterialB, DF_NAME), "ジャックフロスト");
    EXPECT_EQ(Selected(IDC_MATERIAL_B), 7);
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, ChoosingATargetBlanksTheMaterialPanesAndARaceChangeKeepsAllPanes)
{
    ChooseDemon(kYoma, kJinn);
    Pick(IDC_RESULTS, 0);
    Pick(IDC_RACE_MEMBERS, 3); // オンコット
    EXPECT_EQ(PaneText(Pane::MaterialA, DF_NAME), "");
    EXPECT_EQ(PaneText(Pane::MaterialB, DF_LEVEL), "");
    EXPECT_EQ(PaneText(Pane::Target, DF_NAME), "オンコット");
    Pick(IDC_RESULTS, 0);
    // Remembered before the race change, to show that the pane keeps this very record and is not
    // merely filled.
    const std::string a = PaneText(Pane::MaterialA, DF_NAME);
    Pick(IDC_RACE, 0);
    EXPECT_EQ(PaneText(Pane::Target, DF_NAME), "オンコット");
    EXPECT_EQ(PaneText(Pane::MaterialA, DF_NAME), a);
    // The pane still shows オンコット although no target is chosen any more, so a filled target pane
    // does not prove that there is a target; the slot does.
    EXPECT_EQ(S().g_nSlot, -1);
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, TargetPaneShowsTheRecordAsStored)
{
    ChooseDemon(0, 0);
    EXPECT_EQ(PaneText(Pane::Target, DF_LEVEL), "93");
    EXPECT_EQ(PaneText(Pane::Target, DF_RACE), "魔神");
    EXPECT_EQ(PaneText(Pane::Target, DF_NAME), "ヴィシュヌ");
    EXPECT_EQ(PaneText(Pane::Target, DF_NEXT), "41674");
    EXPECT_EQ(PaneText(Pane::Target, DF_PHYSICAL), "強");
    EXPECT_EQ(PaneText(Pane::Target, DF_SKILL3), "ヘルズアイ");
    EXPECT_EQ(PaneText(Pane::Target, DF_SKILL8), "");
    // The summary field has no row in the panes, so PaneText falls through to its marker text.
    EXPECT_EQ(PaneText(Pane::Target, DF_SUMMARY), "<not shown>");
    ChooseDemon(30, 0);
    // The pane shows the race text of the demon's record, the selector that of the race list. For
    // race 30 the two differ in their second character and in padding, so one cannot be compared
    // with the other.
    EXPECT_EQ(PaneText(Pane::Target, DF_RACE), "御魂");
    EXPECT_EQ(Text(IDC_RACE), "御霊\u3000 ");
}

// One target that normal fusion cannot make. The name serves as the trace label and as the text
// expected in the target pane; the recipe is the whole info list, a heading and five lines, with
// unused lines kept blank.
struct SpecialCase {
    const char* name;
    int race, slot;
    Lines recipe;
    const char* linked; // shown in material pane A, or "" for none
};

TEST_F(NavigatorTest, SpecialTargetsShowTheirRecipeAndLinkedDemon)
{
    // In these cases a recipe headed 変化 has one source demon, which also appears in material pane
    // A, while one headed 特殊合体 links none. For ガネーシャ the recipe text and the linked record spell
    // the name differently, プルシキ and プルキシ, so the recipe text does not match the record's name.
    const SpecialCase cases[] = {
        {"ミカエル", 21, 0, {"特殊合体", "LV87 大天使ガブリエル", "LV84 大天使ラファエル", "LV73 大天使ウリエル", "", ""}, ""},
        {"アマテラス", 0, 3, {"特殊合体", "LV45 鬼神タケミカヅチ", "LV46 神獣ヤタガラス", "", "イケニエ", "LV18 女神アメノウズメ"}, ""},
        {"セイテンタイセイ", 2, 2, {"変化", "LV46 幻魔ハヌマーン", "", "", "", ""}, "ハヌマーン"},
        {"クイーンメイプ", 8, 2, {"変化", "LV10 妖精ハイピクシー", "", "", "", ""}, "ハイピクシー"},
        {"ガネーシャ", 22, 0, {"変化", "LV48 妖魔プルシキ", "", "", "", ""}, "プルキシ"},
    };
    // All cases run on one navigator, so each later target is chosen while the lists are still
    // disabled from the one before.
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseDemon(c.race, c.slot);
        EXPECT_EQ(ListLines(IDC_SPECIAL_INFO), c.recipe);
        EXPECT_TRUE(Enabled(IDC_SPECIAL_INFO));
        EXPECT_EQ(ListLines(IDC_RACE_PAIRS), (Lines {"通常合体不能"}));
        EXPECT_EQ(ListLines(IDC_RESULTS), (Lines {"通常合体不能"}));
        EXPECT_EQ(ListLines(IDC_MATERIAL_A), (Lines {"EMPTY"}));
        EXPECT_EQ(ListLines(IDC_MATERIAL_B), (Lines {"EMPTY"}));
        for (int id : {IDC_RACE_PAIRS, IDC_RESULTS, IDC_MATERIAL_A, IDC_MATERIAL_B, IDC_RACE_A_NAME, IDC_RACE_B_NAME})
            EXPECT_FALSE(Enabled(id)) << id;
        // The NEUTRAL switch must stay usable here, since it belongs to the whole search and not
        // to this target.
        EXPECT_TRUE(Enabled(IDC_NEUTRAL));
        EXPECT_EQ(Text(IDC_RACE_A_NAME), "- - -");
        EXPECT_EQ(PaneText(Pane::MaterialA, DF_NAME), c.linked);
        EXPECT_EQ(PaneText(Pane::Target, DF_NAME), c.name);
        // Calls the form directly, because the fixture's Pick would fail the test on any status
        // but Done.
        EXPECT_EQ(nav.Form().Pick(IDC_RESULTS, 0), ActionStatus::Disabled);
        ExpectConsistent(nav);
    }
}

TEST_F(NavigatorTest, RacesThatNoPairProducesShowTheNoFusionState)
{
    // No pair produces 大天使, so the lists are disabled by the race alone, before any member is
    // chosen. Picking 神獣 next must lift that state again.
    Pick(IDC_RACE, 21); // 大天使
    EXPECT_EQ(Text(IDC_ECHO_NO_NORMAL_FUSION), "1");
    EXPECT_EQ(ListLines(IDC_RACE_PAIRS), (Lines {"通常合体不能"}));
    EXPECT_FALSE(Enabled(IDC_RACE_PAIRS));
    Pick(IDC_RACE, 25); // 神獣 is produced
    EXPECT_EQ(Text(IDC_ECHO_NO_NORMAL_FUSION), "0");
    EXPECT_EQ(Count(IDC_RACE_PAIRS), 6);
    EXPECT_TRUE(Enabled(IDC_RACE_PAIRS));
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, LevelListChoosesRaceAndDemon)
{
    struct Case {
        int position, race, slot;
    };
    // The first entry and the last two of 168, where an index that is off by one would show.
    for (const Case& c : {Case {0, 2, 0}, Case {166, 7, 8}, Case {167, 20, 6}}) {
        Pick(IDC_LEVEL_LIST, c.position);
        EXPECT_EQ(Selected(IDC_RACE), c.race) << c.position;
        EXPECT_EQ(Selected(IDC_RACE_MEMBERS), c.slot) << c.position;
        EXPECT_EQ(PaneText(Pane::Target, DF_NAME), Cell(c.race, c.slot, DF_NAME));
        ExpectConsistent(nav);
    }
    // ピクシー: no pair passes the level test.
    Pick(IDC_LEVEL_LIST, 166);
    EXPECT_EQ(Count(IDC_RACE_PAIRS), 0);
    EXPECT_EQ(Count(IDC_RESULTS), 0);
}

TEST_F(NavigatorTest, LevelListRoundTripsEveryPosition)
{
    // Goes from position to race and slot and back again. Two positions leading to the same demon
    // would fail here, as one of them could not return to itself.
    for (int p = 0; p < kLevelEntryCount; ++p) {
        Pick(IDC_LEVEL_LIST, p);
        EXPECT_EQ(LevelPosition(S().g_nRace, S().g_nSlot), p);
        EXPECT_EQ(Selected(IDC_LEVEL_LIST), p);
    }
}

TEST_F(NavigatorTest, LevelListFollowsAMemberButNotARace)
{
    ChooseDemon(7, 8);
    EXPECT_EQ(Selected(IDC_LEVEL_LIST), 166);
    Pick(IDC_RACE, 0);
    // A race change chooses no demon, so the level list keeps pointing at ピクシー while race 0 is
    // shown.
    EXPECT_EQ(Selected(IDC_LEVEL_LIST), 166);
}

TEST_F(NavigatorTest, TypingIntoAComboBoxIsUndone)
{
    ChooseDemon(kYoma, kJinn);
    Type(IDC_RACE, "abc");
    EXPECT_EQ(Text(IDC_RACE), "妖魔   ");
    EXPECT_EQ(S().g_nSlot, -1); // the race is applied again
    Pick(IDC_MATERIAL_RACE, 27);
    Type(IDC_MATERIAL_RACE, "x");
    EXPECT_EQ(Text(IDC_MATERIAL_RACE), "霊鳥   ");
    EXPECT_EQ(Selected(IDC_MATERIAL_RACE), 27);
    // Before any choice in the level list, typing there jumps to its first entry.
    Type(IDC_LEVEL_LIST, "LV");
    // The list had already followed ジン to its position, but that is not a choice made in the list,
    // so entry 0 is taken. After the pick of entry 10 below, typing falls back to entry 10.
    EXPECT_EQ(Selected(IDC_LEVEL_LIST), 0);
    EXPECT_EQ(Text(IDC_LEVEL_LIST), "LV95 破壊神 シヴァ");
    Pick(IDC_LEVEL_LIST, 10);
    Type(IDC_LEVEL_LIST, "");
    EXPECT_EQ(Selected(IDC_LEVEL_LIST), 10);
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, ASecondFirstUpdateKeepsWhatLastsAndChoosesTheFirstRace)
{
    // Sets every kind of state before the update: target, filter, both switches, cap, and a combo
    // that fills the material panes.
    ChooseDemon(kYoma, kJinn);
    Pick(IDC_MATERIAL_RACE, 8); // 妖精
    Click(IDC_NEUTRAL);
    Click(IDC_REVERSE);
    Click(IDC_AUTO_LEVEL);
    Pick(IDC_RESULTS, 0);
    const int levelEntry = Selected(IDC_LEVEL_LIST);
    std::vector<std::string> panes;
    for (const Pane pane : {Pane::Target, Pane::MaterialA, Pane::MaterialB}) {
        for (const PaneField& row : PaneFields())
            panes.push_back(Text(PaneControl(row, pane)));
    }
    // Makes sure that a material pane really holds a record, or the comparison after the update
    // could match blanks with blanks.
    ASSERT_EQ(Text(1062), "サルタヒコ");

    // Run twice, so that a filling added to the previous one would show in the entry counts below.
    nav.NewDocument();
    nav.NewDocument();

    // The combo boxes hold one filling; the first race and no material filter are chosen.
    EXPECT_EQ(Count(IDC_RACE), 31);
    EXPECT_EQ(Count(IDC_MATERIAL_RACE), 30);
    EXPECT_EQ(Count(IDC_LEVEL_LIST), 168);
    EXPECT_EQ(Selected(IDC_RACE), 0);
    EXPECT_EQ(Selected(IDC_MATERIAL_RACE), 0);
    EXPECT_EQ(S().g_nMaterialRace, 0);
    EXPECT_EQ(Text(IDC_ECHO_MATERIAL_FILTER), "0");
    // The level list keeps its old entry although the slot is cleared, just as after a plain race
    // change.
    EXPECT_EQ(Selected(IDC_LEVEL_LIST), levelEntry);
    EXPECT_EQ(S().g_nSlot, -1);
    // Both switches stay on, with their captions, markers and echoes; so does the cap.
    EXPECT_EQ(Text(IDC_NEUTRAL), "戻す");
    EXPECT_EQ(Text(IDC_NEUTRAL_MARK), "Ｎ");
    EXPECT_EQ(Text(IDC_ECHO_NEUTRAL), "1");
    EXPECT_EQ(Text(IDC_REVERSE), "戻す");
    EXPECT_EQ(Text(IDC_REVERSE_MARK), "反");
    EXPECT_EQ(Text(IDC_ECHO_REVERSE), "1");
    EXPECT_TRUE(Checked(IDC_AUTO_LEVEL));
    EXPECT_FALSE(Checked(IDC_LEVEL_CAP));
    // The up-down control is set to the stored cap, the target's level.
    EXPECT_EQ(Text(IDC_LEVEL_CAP_VALUE), "44");
    // The panes keep their records.
    std::size_t i = 0;
    // The index matches panes by position alone, so these loops must visit panes and fields in the
    // same order as the loops that stored them.
    for (const Pane pane : {Pane::Target, Pane::MaterialA, Pane::MaterialB}) {
        for (const PaneField& row : PaneFields())
            EXPECT_EQ(Text(PaneControl(row, pane)), panes[i++]) << PaneControl(row, pane);
    }
    // The race view is the one the first race gives under both switches.
    HeadlessNavigator twin;
    // The twin needs only the two switches: the filter was reset by the update, and a cap does
    // nothing without a target. The fixture's Click acts on the other navigator, hence the direct
    // calls.
    ASSERT_EQ(twin.Form().Click(IDC_NEUTRAL), ActionStatus::Done);
    ASSERT_EQ(twin.Form().Click(IDC_REVERSE), ActionStatus::Done);
    // Leaves out the level list and the cap controls, which keep their earlier state and so
    // rightly differ from the twin's.
    for (const int id : {IDC_RACE_MEMBERS, IDC_RACE_PAIRS, IDC_MATERIAL_A, IDC_MATERIAL_B, IDC_RESULTS,
             IDC_SPECIAL_INFO, IDC_RACE_A_NAME, IDC_RACE_B_NAME, IDC_RACE_A_TEXT, IDC_RACE_B_TEXT}) {
        const ControlState& got = *nav.Form().Control(id);
        const ControlState& want = *twin.Form().Control(id);
        EXPECT_EQ(got.lines, want.lines) << id;
        EXPECT_EQ(got.text, want.text) << id;
        EXPECT_EQ(got.selected, want.selected) << id;
        EXPECT_EQ(got.enabled, want.enabled) << id;
    }
    for (const FlagEcho& echo : FlagEchoes())
        EXPECT_EQ(Text(echo.echoId), twin.Form().Control(echo.echoId)->text) << echo.echoId;
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, ASecondFirstUpdateUnderTheManualCapSearchesForTheTargetFirst)
{
    // Setting the up-down position rewrites the cap's edit, which the manual cap
    // follows: the target's search runs again before the first race is chosen.
    ChooseDemon(kYoma, kJinn);
    Click(IDC_LEVEL_CAP);
    Type(IDC_LEVEL_CAP_VALUE, "40");
    Pick(IDC_RESULTS, 0);
    // The material name must be filled here, or finding it blank after the update would prove
    // nothing.
    ASSERT_NE(Text(1062), "");
    nav.NewDocument();
    EXPECT_TRUE(Checked(IDC_LEVEL_CAP));
    EXPECT_EQ(Text(IDC_LEVEL_CAP_VALUE), "40");
    EXPECT_EQ(S().g_nLevelCap, 40);
    // The repeated search blanks the material panes, as choosing a target does, while the target
    // pane keeps ジン. With the automatic cap in the test above, the material panes survive the
    // update.
    EXPECT_EQ(Text(1062), "");
    EXPECT_EQ(Text(1034), "ジン");
    EXPECT_EQ(Selected(IDC_RACE), 0);
    ExpectConsistent(nav);
}

TEST_F(NavigatorTest, NoSelectionNotificationsChangeNothing)
{
    // A notification from a list without a selected entry, as a front end may send.
    ChooseDemon(kYoma, kJinn);
    const Lines before = ListLines(IDC_RESULTS);
    // ChooseDemon leaves these four lists without a selection, so each notification arrives with
    // nothing to act on.
    for (const int id : {IDC_RACE_PAIRS, IDC_MATERIAL_A, IDC_MATERIAL_B, IDC_RESULTS})
        DispatchNotification(nav.View(), id, LBN_SELCHANGE);
    // The member list does have ジン selected, so its selection is cleared first. The handler must
    // not store the resulting -1 as the slot.
    nav.Form().SetCurSel(IDC_RACE_MEMBERS, -1);
    DispatchNotification(nav.View(), IDC_RACE_MEMBERS, LBN_SELCHANGE);
    EXPECT_EQ(ListLines(IDC_RESULTS), before);
    EXPECT_EQ(S().g_nSlot, kJinn);
}

} // namespace
} // namespace zephalon
