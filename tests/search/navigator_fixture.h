// A fresh navigator over the in-memory form, with the user's actions and what
// the user would read, for scenario tests.
#pragma once

#include "data/compendium.h"
#include "form/control_ids.h"
#include "headless/headless_navigator.h"
#include "invariants.h"
#include "data/level_index.h"
#include "rules/fusion_rules.h"
#include "data/races.h"
#include "form/status_panes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zephalon {

using Lines = std::vector<std::string>;

class NavigatorTest : public ::testing::Test {
protected:
    HeadlessNavigator nav;

    const SearchState& S() const { return nav.State(); }
    Lines ListLines(int id) const { return nav.Form().Control(id)->lines; }
    int Count(int id) const { return static_cast<int>(nav.Form().Control(id)->lines.size()); }
    std::string Text(int id) const { return nav.Form().Control(id)->text; }
    int Selected(int id) const { return nav.Form().Control(id)->selected; }
    bool Enabled(int id) const { return nav.Form().Control(id)->enabled; }
    bool Checked(int id) const { return nav.Form().Control(id)->checked; }

    void Pick(int id, int index) { ASSERT_EQ(nav.Form().Pick(id, index), ActionStatus::Done) << id << " " << index; }
    void Click(int id) { ASSERT_EQ(nav.Form().Click(id), ActionStatus::Done) << id; }
    void Type(int id, const std::string& text) { ASSERT_EQ(nav.Form().Type(id, text), ActionStatus::Done) << id; }
    void Spin(bool up) { ASSERT_EQ(nav.Form().Spin(IDC_LEVEL_CAP_SPIN, up), ActionStatus::Done); }

    // Picks a demon by race (race selector, then member list), as a user would.
    void ChooseDemon(int raceIndex, int slot)
    {
        if (Selected(IDC_RACE) != raceIndex)
            Pick(IDC_RACE, raceIndex);
        Pick(IDC_RACE_MEMBERS, slot);
    }

    // The edit of a pane that shows this field.
    std::string PaneText(Pane pane, DemonField field) const
    {
        for (const PaneField& row : PaneFields()) {
            if (row.field == field)
                return Text(PaneControl(row, pane));
        }
        return "<not shown>";
    }

    int ComboCount() const { return S().g_nComboCount; }

    // The first result entry's two labels.
    Lines FirstCombo() const { return {ListLines(IDC_RESULTS).at(0), ListLines(IDC_RESULTS).at(1)}; }
};

// Checks that the lists agree with the stored search state, and with what the
// tables call for, after any action.
inline void ExpectConsistent(const HeadlessNavigator& nav)
{
    for (const std::string& violation : CheckInvariants(HeadlessProbe(nav.Form()), nav.State()))
        ADD_FAILURE() << violation;
}

} // namespace zephalon
