/*
 * Drives one headless navigator form through each race and slot that normal fusion makes, and
 * turns the text of its result list back into combos. Labels are mapped to demons beforehand,
 * since the list yields only text, and each combo read is compared with the search state's combo
 * at the same position. The other helpers make combos comparable and convert between demons and
 * names.
 */
#include "window_listing.h"

#include "form/control_ids.h"
#include "headless/headless_navigator.h"
#include "data/level_index.h"
#include "data/special.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace zephalon {

namespace {

// Each demon's level label, as the result list shows a material.
std::map<std::string, Demon> DemonsByLabel()
{
    std::map<std::string, Demon> byLabel;
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 0; s < g_RaceCount[r]; ++s)
            byLabel.emplace(LevelLabel(r, s), Demon {r, s});
    }
    return byLabel;
}

} // namespace

std::vector<WindowListing> ReadEveryTargetFromWindow()
{
    const std::map<std::string, Demon> byLabel = DemonsByLabel();
    HeadlessNavigator nav;
    HeadlessForm& form = nav.Form();
    std::vector<WindowListing> listings;
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 0; s < g_RaceCount[r]; ++s) {
            if (!IsNormalFusion(r, s))
                continue;
            // The race goes first because s is a slot within that race.
            EXPECT_EQ(form.Pick(IDC_RACE, r), ActionStatus::Done);
            EXPECT_EQ(form.Pick(IDC_RACE_MEMBERS, s), ActionStatus::Done);
            const std::vector<std::string>& lines = form.Control(IDC_RESULTS)->lines;
            const SearchState& state = nav.State();
            EXPECT_EQ(lines.size(), static_cast<std::size_t>(kLinesPerCombo * state.g_nComboCount));
            WindowListing listing {{r, s}, {}};
            // Testing line + 1 keeps the second read in bounds and, unlike size() - 1, cannot wrap
            // on an empty list.
            for (std::size_t line = 0; line + 1 < lines.size(); line += kLinesPerCombo) {
                // at() throws on a line that is no known label.
                const Demon a = byLabel.at(lines[line]);
                const Demon b = byLabel.at(lines[line + 1]);
                listing.combos.push_back({a.race, a.slot, b.race, b.slot});
                EXPECT_EQ(KeyOf(state.g_Combos[line / kLinesPerCombo]), KeyOf(listing.combos.back())) << lines[line];
            }
            listings.push_back(std::move(listing));
        }
    }
    return listings;
}

ComboKey KeyOf(const Combo& combo)
{
    // The sides are not sorted, so {1, 2, 3, 4} and {3, 4, 1, 2} are different keys.
    return {combo.raceA, combo.slotA, combo.raceB, combo.slotB};
}

std::vector<ComboKey> KeysOf(std::span<const Combo> combos)
{
    std::vector<ComboKey> keys;
    for (const Combo& c : combos)
        keys.push_back(KeyOf(c));
    return keys;
}

Demon Named(const std::string& name)
{
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 0; s < g_RaceCount[r]; ++s) {
            if (Cell(r, s, DF_NAME) == name)
                return {r, s};
        }
    }
    // An unknown name throws, so no caller goes on with a wrong demon.
    throw std::invalid_argument("no demon named " + name);
}

std::string NameOf(Demon demon)
{
    return std::string(Cell(demon, DF_NAME));
}

std::string NameOf(std::optional<Demon> demon)
{
    return demon ? NameOf(*demon) : "(none)";
}

} // namespace zephalon
