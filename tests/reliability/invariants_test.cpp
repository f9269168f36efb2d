// The invariant checks must notice a list, flag or table that has gone wrong.
#include "form/control_ids.h"
#include "headless/headless_navigator.h"
#include "invariants.h"

#include <gtest/gtest.h>

#include <functional>

namespace zephalon {
namespace {

constexpr int kYoma = 6;
constexpr int kJinn = 2;

class InvariantsTest : public ::testing::Test {
protected:
    HeadlessNavigator nav;
    HeadlessProbe probe {nav.Form()};

    void SetUp() override
    {
        // ジン with the pair 地母神 x 妖精 chosen: every list has content.
        ASSERT_EQ(nav.Form().Pick(IDC_RACE, kYoma), ActionStatus::Done);
        ASSERT_EQ(nav.Form().Pick(IDC_RACE_MEMBERS, kJinn), ActionStatus::Done);
        ASSERT_EQ(nav.Form().Pick(IDC_RACE_PAIRS, 0), ActionStatus::Done);
        ASSERT_EQ(CheckInvariants(probe, nav.State()), Violations {});
    }

    // The checks on the state after a change made behind the controller's back.
    Violations After(const std::function<void(HeadlessForm&, SearchState&)>& change)
    {
        SearchState state = nav.State();
        change(nav.Form(), state);
        return CheckInvariants(probe, state);
    }
};

TEST_F(InvariantsTest, NoticeAPairListThatDisagreesWithTheTable)
{
    EXPECT_FALSE(After([](HeadlessForm& f, SearchState&) { f.AddString(IDC_RACE_PAIRS, "魔神    x 女神   "); }).empty());
}

TEST_F(InvariantsTest, NoticeAStoredPairTheListDoesNotShow)
{
    EXPECT_FALSE(After([](HeadlessForm&, SearchState& s) { --s.g_nPairCount; }).empty());
}

TEST_F(InvariantsTest, NoticeAComboOutsideTheLevelWindow)
{
    // Both list and table name the same wrong demon, so only the window can tell.
    EXPECT_FALSE(After([](HeadlessForm& f, SearchState& s) {
        s.g_Combos[0].slotB = 0;
        f.ResetContent(IDC_RESULTS);
        f.AddString(IDC_RESULTS, "LV74 地母神 スカディ");
        f.AddString(IDC_RESULTS, "LV57 妖精    ティターニア");
        f.AddString(IDC_RESULTS, "");
        s.g_nComboCount = 1;
    }).empty());
}

TEST_F(InvariantsTest, NoticeResultsTheCapDoesNotAllow)
{
    // The automatic cap checked without a new search.
    EXPECT_FALSE(After([](HeadlessForm& f, SearchState&) { f.SetCheck(IDC_AUTO_LEVEL, true); }).empty());
}

TEST_F(InvariantsTest, NoticeMaterialListsOfAnotherRace)
{
    EXPECT_FALSE(After([](HeadlessForm&, SearchState& s) { s.g_nRaceA = 0; }).empty());
}

TEST_F(InvariantsTest, NoticeAFlagEchoThatDiffersFromItsFlag)
{
    EXPECT_FALSE(After([](HeadlessForm&, SearchState& s) { s.g_bReverse = true; }).empty());
}

TEST_F(InvariantsTest, NoticeAnOrderTheSwitchesDoNotCallFor)
{
    // The marker says reversed while the lists are in forward order.
    EXPECT_FALSE(After([](HeadlessForm& f, SearchState& s) {
        s.g_bReverse = true;
        f.SetText(IDC_ECHO_REVERSE, "1");
        f.SetText(IDC_REVERSE_MARK, "反");
        f.SetText(IDC_REVERSE, "戻す");
    }).empty());
}

TEST_F(InvariantsTest, NoticeALevelListOutOfOrder)
{
    EXPECT_FALSE(After([](HeadlessForm& f, SearchState&) {
        f.AddString(IDC_LEVEL_LIST, f.GetLineText(IDC_LEVEL_LIST, 0));
    }).empty());
}

TEST_F(InvariantsTest, NoticeASelectedPairOtherThanTheOneShown)
{
    EXPECT_FALSE(After([](HeadlessForm& f, SearchState&) { f.SetCurSel(IDC_RACE_PAIRS, 1); }).empty());
}

TEST_F(InvariantsTest, NoticeAPassedCapacity)
{
    EXPECT_FALSE(After([](HeadlessForm&, SearchState& s) { s.g_nComboCount = kComboCapacity + 1; }).empty());
}

} // namespace
} // namespace zephalon
