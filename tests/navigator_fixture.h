// A fresh navigator over the in-memory form, with the user's actions and what
// the user would read, for scenario tests.
#pragma once

#include "compendium.h"
#include "control_ids.h"
#include "headless_navigator.h"
#include "level_index.h"
#include "level_window.h"
#include "races.h"
#include "status_panes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zephalon {

using Lines = std::vector<std::string>;

// GoogleTest builds a new fixture object for each test, so every scenario starts with its own
// navigator and no selection carries over. The helpers act through the form and read back either
// the form's controls or the search state behind them, which lets a test compare the two.
class NavigatorTest : public ::testing::Test {
protected:
    HeadlessNavigator nav;

    const SearchState& S() const { return nav.State(); }
    // This and the readers below use the control directly, so the id has to be one that the form
    // contains.
    Lines ListLines(int id) const { return nav.Form().Control(id)->lines; }
    int Count(int id) const { return static_cast<int>(nav.Form().Control(id)->lines.size()); }
    std::string Text(int id) const { return nav.Form().Control(id)->text; }
    int Selected(int id) const { return nav.Form().Control(id)->selected; }
    bool Enabled(int id) const { return nav.Form().Control(id)->enabled; }
    bool Checked(int id) const { return nav.Form().Control(id)->checked; }

    // The ASSERT macros need a function that returns void, and a failure leaves only this helper:
    // the test body goes on with its next line. The same holds for the other action helpers.
    void Pick(int id, int index) { ASSERT_EQ(nav.Form().Pick(id, index), ActionStatus::Done) << id << " " << index; }
    void Click(int id) { ASSERT_EQ(nav.Form().Click(id), ActionStatus::Done) << id; }
    void Type(int id, const std::string& text) { ASSERT_EQ(nav.Form().Type(id, text), ActionStatus::Done) << id; }
    void Spin(bool up) { ASSERT_EQ(nav.Form().Spin(IDC_LEVEL_CAP_SPIN, up), ActionStatus::Done); }

    // Picks a demon by race (race selector, then member list), as a user would.
    void ChooseDemon(int raceIndex, int slot)
    {
        // A race that is already selected is not picked again, so choosing a second demon of the
        // same race sends the form one action instead of two.
        if (Selected(IDC_RACE) != raceIndex)
            Pick(IDC_RACE, raceIndex);
        // The slot serves directly as the index in the member list, which shows the race selected
        // above; the order of the two picks matters for that reason.
        Pick(IDC_RACE_MEMBERS, slot);
    }

    // The edit of a pane that shows this field.
    std::string PaneText(Pane pane, DemonField field) const
    {
        for (const PaneField& row : PaneFields()) {
            if (row.field == field)
                return Text(PaneControl(row, pane));
        }
        // A field without a row in the table gives this marker rather than an empty string, so a
        // test that expects a blank edit fails instead of passing by accident.
        return "<not shown>";
    }

    int ComboCount() const { return S().g_nComboCount; }

    // The first result entry's two labels.
    Lines FirstCombo() const { return {ListLines(IDC_RESULTS).at(0), ListLines(IDC_RESULTS).at(1)}; }
};

// Checks that the lists agree with the stored search state after any action.
inline void ExpectConsistent(const HeadlessNavigator& nav)
{
    const SearchState& s = nav.State();
    const HeadlessForm& form = nav.Form();
    const Lines pairs = form.Control(IDC_RACE_PAIRS)->lines;
    const Lines results = form.Control(IDC_RESULTS)->lines;
    // The counts are checked against the array capacities first, because the loops below index the
    // stored arrays up to these counts.
    ASSERT_LE(s.g_nPairCount, kRacePairCapacity);
    ASSERT_LE(s.g_nComboCount, kComboCapacity);

    // A list holding just this one line reports that no normal fusion exists. It is a message and
    // not an entry, so the comparison with the stored pairs is skipped.
    const bool pairMarker = pairs == Lines {"通常合体不能"};
    if (!pairMarker) {
        ASSERT_EQ(static_cast<int>(pairs.size()), s.g_nPairCount);
        for (int i = 0; i < s.g_nPairCount; ++i) {
            const RacePair p = s.g_RacePairs[i];
            EXPECT_EQ(pairs[i], std::string(RaceName(p.raceA)) + " x " + std::string(RaceName(p.raceB)));
        }
    }
    const bool resultMarker = results == Lines {"通常合体不能"};
    if (!resultMarker) {
        // Each combo takes three lines: material A, material B and a blank. Two combos make six
        // lines, with the second one's labels at 3 and 4 and its blank at 5.
        ASSERT_EQ(static_cast<int>(results.size()), kLinesPerCombo * s.g_nComboCount);
        for (int i = 0; i < s.g_nComboCount; ++i) {
            const Combo c = s.g_Combos[i];
            EXPECT_EQ(results[3 * i], LevelLabel(c.raceA, c.slotA));
            EXPECT_EQ(results[3 * i + 1], LevelLabel(c.raceB, c.slotB));
            EXPECT_EQ(results[3 * i + 2], "");
            // Results need a selected target: a negative slot means that no member is chosen, and
            // the window lookup below must not be reached with one.
            ASSERT_GE(s.g_nSlot, 0);
            const int x = LevelOf(c.raceA, c.slotA);
            const int y = LevelOf(c.raceB, c.slotB);
            EXPECT_TRUE(TargetWindow(s.g_nRace, s.g_nSlot).Contains(x, y)) << results[3 * i];
            // The cap binds only while one of the two boxes is checked, and it applies to each
            // material's own level, not to their sum.
            if (form.GetCheck(IDC_AUTO_LEVEL) || form.GetCheck(IDC_LEVEL_CAP)) {
                EXPECT_LE(x, s.g_nLevelCap);
                EXPECT_LE(y, s.g_nLevelCap);
            }
        }
    }
    // Each echo pairs a flag of the search state, reached through a member pointer, with the
    // control that must show it as "1" or "0".
    for (const FlagEcho& echo : FlagEchoes())
        EXPECT_EQ(form.Control(echo.echoId)->text, s.*echo.flag ? "1" : "0") << echo.echoId;
    // These three lists have a fixed length, so no action may add or remove lines in them.
    EXPECT_EQ(form.Control(IDC_LEVEL_LIST)->lines.size(), static_cast<std::size_t>(kLevelEntryCount));
    EXPECT_EQ(form.Control(IDC_RACE)->lines.size(), static_cast<std::size_t>(kRaceCount));
    EXPECT_EQ(form.Control(IDC_MATERIAL_RACE)->lines.size(), static_cast<std::size_t>(kChartRaceCount + 1));
}

} // namespace zephalon
