/*
 * Checks one resting moment of the navigator and turns each disagreement into a message in a
 * shared violation list. The stored side compares SearchState with the form and the chart tables;
 * the shown side works from the form alone, so it also serves where no SearchState is at hand.
 * Both wrap the form in a Checker, which records a failure and carries on, so one pass can report
 * several faults. An early return comes mostly where a bad index would otherwise reach a table, or
 * where the display has no more to compare. The shown side checks the selectors first, because the
 * result check leaves bad selector entries to be reported there.
 */
#include "invariants.h"

#include "data/compendium.h"
#include "form/control_ids.h"
#include "data/level_index.h"
#include "data/races.h"
#include "form/status_panes.h"
#include "table_oracle.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zephalon {

namespace {

using Lines = std::vector<std::string>;

const std::string kNoFusion = "通常合体不能";
const std::string kEmpty = "EMPTY";
const std::string kNoSpecialInfo = "特殊合体情報　なし";
const std::string kNoPairName = "- - -";

// Each flag's hidden edit, written out here rather than taken from the controller.
struct EchoRow {
    int id;
    // A pointer to member, so one loop can read each flag from whichever SearchState is being
    // checked.
    bool SearchState::*flag;
};
// IDC_ECHO_UNUSED has no row because no flag stands behind it; CheckStoredState expects a fixed
// "0" there.
const EchoRow kEchoes[] = {
    {1120, &SearchState::g_bNoNormalFusion},
    {1121, &SearchState::g_bReverse},
    {1122, &SearchState::g_bNeutral},
    {1123, &SearchState::g_bMaterialFilter},
    {1126, &SearchState::g_bComboSelected},
    {1127, &SearchState::g_bTargetFusable},
    {1128, &SearchState::g_bPairSelected},
    {1129, &SearchState::g_bKeepPair},
    {1130, &SearchState::g_bSkipComboSearch},
};

// A marker counts only when it stands alone: a marker followed by leftover lines is treated as
// ordinary content and fails the comparison with the tables.
bool IsOnly(const Lines& lines, std::string_view text)
{
    // The size is tested first, so an empty list is never indexed.
    return lines.size() == 1 && lines[0] == text;
}

std::string Quote(std::string_view text)
{
    // Appended rather than "\"" + text: MinGW's GCC 12 warns -Wrestrict on that
    // insertion at the front.
    std::string quoted(1, '"');
    quoted.append(text);
    quoted += '"';
    return quoted;
}

// Keeps references only, so the form and the violation list must outlive it, and every read sees
// the form as it is at that moment. The bool results let a caller stop before it uses a value that
// has just failed.
class Checker {
public:
    Checker(const FormProbe& form, Violations& found)
        : m_form(form)
        , m_found(found)
    {
    }

    const Lines& LinesOf(int id) const { return m_form.At(id).lines; }
    const std::string& TextOf(int id) const { return m_form.At(id).text; }
    int SelectedOf(int id) const { return m_form.At(id).selected; }
    bool Checked(int id) const { return m_form.At(id).checked; }
    bool Enabled(int id) const { return m_form.At(id).enabled; }

    void Fail(std::string message) { m_found.push_back(std::move(message)); }

    // The message is a text or a function that makes one, called only on failure.
    template <class Message>
    bool Expect(bool ok, Message&& message)
    {
        // Thousands of checks may pass in a run, so a message that needs string building is handed
        // over as a lambda and costs nothing unless the check fails.
        if (!ok) {
            if constexpr (std::is_invocable_v<Message>)
                Fail(message());
            else
                Fail(std::string(message));
        }
        return ok;
    }

    // Reports the first line where the list differs from what it must hold.
    bool ExpectLines(int id, const Lines& expected, std::string_view why)
    {
        const Lines& shown = LinesOf(id);
        if (shown == expected)
            return true;
        std::string message = "list " + std::to_string(id) + " (" + std::string(why) + ") shows "
            + std::to_string(shown.size()) + " lines, must show " + std::to_string(expected.size());
        // Only the shared length is searched for a differing line. If 3 lines are shown where 5
        // are due and those 3 agree, no line is named and the two counts alone tell the
        // difference.
        const std::size_t common = std::min(shown.size(), expected.size());
        for (std::size_t i = 0; i < common; ++i) {
            if (shown[i] != expected[i]) {
                message += "; line " + std::to_string(i) + " is " + Quote(shown[i]) + ", must be " + Quote(expected[i]);
                break;
            }
        }
        Fail(message);
        return false;
    }

    void ExpectText(int id, std::string_view expected, std::string_view why)
    {
        // The lambda captures by reference, which is sound because Expect calls it, if at all,
        // before returning.
        Expect(TextOf(id) == expected, [&] {
            return "control " + std::to_string(id) + " (" + std::string(why) + ") shows " + Quote(TextOf(id))
                + ", must show " + Quote(expected);
        });
    }

    void ExpectEnabled(std::initializer_list<int> ids, bool enabled, std::string_view why)
    {
        for (int id : ids) {
            Expect(Enabled(id) == enabled, [&] {
                return "control " + std::to_string(id) + " must be " + (enabled ? "enabled" : "disabled") + " ("
                    + std::string(why) + ")";
            });
        }
    }

    // The label of each pair, compared in place.
    bool ExpectPairs(int id, const std::vector<TablePair>& pairs, std::string_view why)
    {
        const Lines& shown = LinesOf(id);
        // Equal sizes must be established first: the loop runs over the pairs but indexes the
        // shown lines, and stops at the first difference.
        bool same = shown.size() == pairs.size();
        for (std::size_t i = 0; same && i < pairs.size(); ++i)
            same = shown[i] == TablePairLabel(pairs[i].raceA, pairs[i].raceB);
        if (same)
            return true;
        // Reached only after a mismatch. The labels are built now so that ExpectLines can find the
        // same difference again and word the message.
        Lines labels;
        for (const TablePair& p : pairs)
            labels.push_back(TablePairLabel(p.raceA, p.raceB));
        return ExpectLines(id, labels, why);
    }

    // The three result lines of each combo, compared in place.
    bool ExpectResults(int id, const std::vector<TableCombo>& combos, std::string_view why)
    {
        if (ShowsResults(LinesOf(id), combos))
            return true;
        return ExpectLines(id, TableResultLines(combos), why);
    }

    // Gives a verdict without reporting, so that CheckShown can try two acceptable contents and
    // complain only if neither fits.
    static bool ShowsResults(const Lines& shown, const std::vector<TableCombo>& combos)
    {
        if (shown.size() != 3 * combos.size())
            return false;
        for (std::size_t i = 0; i < combos.size(); ++i) {
            const TableCombo& k = combos[i];
            if (shown[3 * i] != TableLevelLabel(k.raceA, k.slotA) || shown[3 * i + 1] != TableLevelLabel(k.raceB, k.slotB)
                || !shown[3 * i + 2].empty())
                return false;
        }
        return true;
    }

private:
    const FormProbe& m_form;
    Violations& m_found;
};

// The chart's races are the first kChartRaceCount entries of g_RaceNames, so a chart race number
// also serves as an ordinary race number.
bool IsChartRace(int race)
{
    return race >= 0 && race < kChartRaceCount;
}

bool IsMember(int race, int slot)
{
    // The race is bounded before TableMemberCount is asked about it, so a race of -1 or kRaceCount
    // is rejected without a table lookup.
    return race >= 0 && race < kRaceCount && slot >= 0 && slot < TableMemberCount(race);
}

// The entries of the race selector and, after "指定なし", of the material-race selector.
const Lines& RaceNames(int count)
{
    // Both lists are built once and handed out by reference. A count other than kRaceCount gives
    // the chart races.
    static const Lines all(std::begin(g_RaceNames), std::end(g_RaceNames));
    static const Lines chart(std::begin(g_RaceNames), std::begin(g_RaceNames) + kChartRaceCount);
    return count == kRaceCount ? all : chart;
}

// The race whose padded name an edit shows, -1 when none.
int RaceNamed(std::string_view text)
{
    // The comparison is exact, padding included, so a name with its padding trimmed is not
    // recognised.
    for (int r = 0; r < kRaceCount; ++r) {
        if (g_RaceNames[r] == text)
            return r;
    }
    return -1;
}

void CheckSelectors(Checker& c)
{
    c.ExpectLines(IDC_RACE, RaceNames(kRaceCount), "race selector");
    // 指定なし comes first, so entry 0 means no filter and entry n names chart race n - 1. The list
    // therefore has kChartRaceCount + 1 entries.
    static const Lines materials = [] {
        Lines entries {"指定なし"};
        const Lines& races = RaceNames(kChartRaceCount);
        entries.insert(entries.end(), races.begin(), races.end());
        return entries;
    }();
    c.ExpectLines(IDC_MATERIAL_RACE, materials, "material-race selector");
    c.ExpectLines(IDC_LEVEL_LIST, TableLevelListLabels(), "level list");

    // The hidden echo edit decides which marker and caption are due, since no SearchState is
    // available here. Anything but "1" counts as off. While a switch is on, its caption offers the
    // way back, 戻す.
    const bool neutral = c.TextOf(IDC_ECHO_NEUTRAL) == "1";
    c.ExpectText(IDC_NEUTRAL_MARK, neutral ? "Ｎ" : "", "NEUTRAL marker");
    c.ExpectText(IDC_NEUTRAL, neutral ? "戻す" : "NEUTRAL", "NEUTRAL button");
    const bool reverse = c.TextOf(IDC_ECHO_REVERSE) == "1";
    c.ExpectText(IDC_REVERSE_MARK, reverse ? "反" : "", "reverse marker");
    c.ExpectText(IDC_REVERSE, reverse ? "戻す" : "反転", "reverse button");
    c.ExpectEnabled({IDC_NEUTRAL, IDC_REVERSE}, true, "the switches always work");
    c.Expect(!(c.Checked(IDC_AUTO_LEVEL) && c.Checked(IDC_LEVEL_CAP)), "both level-cap boxes are checked");
    // The level list is left out because it may stand without a selection. The loop after this one
    // then expects its text field to be empty.
    for (int id : {IDC_RACE, IDC_MATERIAL_RACE}) {
        const int entry = c.SelectedOf(id);
        c.Expect(entry >= 0 && static_cast<std::size_t>(entry) < c.LinesOf(id).size(),
            [&] { return "combo box " + std::to_string(id) + " has no selected entry"; });
    }
    // Typing into a combo box's text field is undone at once.
    for (int id : {IDC_RACE, IDC_MATERIAL_RACE, IDC_LEVEL_LIST}) {
        const int entry = c.SelectedOf(id);
        const Lines& entries = c.LinesOf(id);
        c.ExpectText(id, entry >= 0 && static_cast<std::size_t>(entry) < entries.size() ? entries[entry] : "",
            "text field of the selected entry");
    }
}

// Runs from simple values to derived ones: counts and flags, then the target, the pair table, the
// combo table and the current pair. Each stage relies on the indexes the earlier ones have
// verified.
void CheckStoredState(Checker& c, const SearchState& s)
{
    c.Expect(s.g_nPairCount >= 0 && s.g_nPairCount <= kRacePairCapacity,
        [&] { return "race-pair count " + std::to_string(s.g_nPairCount) + " is out of the table"; });
    c.Expect(s.g_nComboCount >= 0 && s.g_nComboCount <= kComboCapacity,
        [&] { return "combo count " + std::to_string(s.g_nComboCount) + " is out of the table"; });
    // A bad count has been reported just above. Clamping lets the remaining checks go on without
    // reading outside the arrays; a count of -1, for instance, is treated as 0.
    const int pairCount = std::clamp(s.g_nPairCount, 0, kRacePairCapacity);
    const int comboCount = std::clamp(s.g_nComboCount, 0, kComboCapacity);

    for (const EchoRow& echo : kEchoes)
        c.ExpectText(echo.id, s.*echo.flag ? "1" : "0", "flag echo");
    c.ExpectText(IDC_ECHO_UNUSED, "0", "unused echo");
    // These flags may be set while a handler is running, so the check belongs between actions,
    // when they must be down again.
    c.Expect(!s.g_bKeepPair && !s.g_bSkipComboSearch, "a one-shot flag of the pair display was left set");
    c.Expect(s.g_bMaterialFilter == (s.g_nMaterialRace != 0), "the material-filter flag disagrees with the filter");

    c.Expect(s.g_nRace == c.SelectedOf(IDC_RACE), "the target race is not the race selector's entry");
    c.Expect(s.g_nMaterialRace == c.SelectedOf(IDC_MATERIAL_RACE),
        "the material race is not the material-race selector's entry");
    // The race indexes the tables from here on, so nothing below can be checked without a valid
    // one.
    if (s.g_nRace < 0 || s.g_nRace >= kRaceCount) {
        c.Fail("target race " + std::to_string(s.g_nRace) + " does not exist");
        return;
    }
    c.Expect(s.g_bNoNormalFusion == !TableRaceIsProduced(s.g_nRace),
        [&] { return "the no-normal-fusion flag disagrees with the chart for race " + std::to_string(s.g_nRace); });
    c.ExpectLines(IDC_RACE_MEMBERS, TableMemberLabels(s.g_nRace), "members of the target race");
    c.Expect(s.g_nSlot == c.SelectedOf(IDC_RACE_MEMBERS), "the target slot is not the member list's selection");
    const bool hasTarget = IsMember(s.g_nRace, s.g_nSlot);
    // -1 is the one value allowed besides a real member; it means that no target is chosen.
    c.Expect(hasTarget || s.g_nSlot == -1, [&] { return "target slot " + std::to_string(s.g_nSlot) + " is no member"; });
    // A special target leaves the flag unchecked in both directions, because the flag may still be
    // set from a normally fusable target chosen earlier in the same race.
    if (!hasTarget)
        c.Expect(!s.g_bTargetFusable, "the target counts as fusable while no target demon is chosen");
    else if (TableIsNormalFusion(s.g_nRace, s.g_nSlot))
        c.Expect(s.g_bTargetFusable, "a normally fusable target does not count as fusable");
    // The pane and the level list are compared only while a target exists. Without one the pane
    // may still show an earlier record, and there is no slot to look up.
    if (hasTarget) {
        c.Expect(c.SelectedOf(IDC_LEVEL_LIST) == TableLevelPosition(s.g_nRace, s.g_nSlot),
            "the level list does not show the target demon");
        for (const PaneField& row : PaneFields())
            c.ExpectText(row.target, g_Compendium[s.g_nRace][s.g_nSlot][row.field], "target pane");
        if (c.Checked(IDC_AUTO_LEVEL))
            c.Expect(s.g_nLevelCap == TableLevel(s.g_nRace, s.g_nSlot), "the automatic cap is not the target's level");
    }
    if (c.Checked(IDC_LEVEL_CAP))
        c.Expect(s.g_nLevelCap == TableNumber(c.TextOf(IDC_LEVEL_CAP_VALUE)), "the manual cap is not the edit's number");

    // Race-pair list and table.
    bool pairsValid = true;
    // All stored pairs are verified before any is used, since their numbers go into the label
    // lookup below.
    for (int i = 0; i < pairCount; ++i)
        pairsValid = pairsValid && IsChartRace(s.g_RacePairs[i].raceA) && IsChartRace(s.g_RacePairs[i].raceB);
    if (!c.Expect(pairsValid, "a stored race pair names no chart race"))
        return;
    if (IsOnly(c.LinesOf(IDC_RACE_PAIRS), kNoFusion)) {
        // The marker stands for an empty table. An empty list without the marker is also accepted
        // for zero pairs, through the comparison in the other branch.
        c.Expect(pairCount == 0, "list 1001 shows its marker over stored pairs");
    } else {
        std::vector<TablePair> stored;
        for (int i = 0; i < pairCount; ++i)
            stored.push_back({s.g_RacePairs[i].raceA, s.g_RacePairs[i].raceB});
        c.ExpectPairs(IDC_RACE_PAIRS, stored, "labels of the stored race pairs");
    }

    // Result list and combo table.
    const bool capped = c.Checked(IDC_AUTO_LEVEL) || c.Checked(IDC_LEVEL_CAP);
    // Collects the stored combos in table order while checking each one, so that the result list
    // can be compared with the whole table afterwards.
    std::vector<TableCombo> combos;
    for (int i = 0; i < comboCount; ++i) {
        const Combo k = s.g_Combos[i];
        // Returns a callable rather than a text, so the combo's number is formatted only when a
        // check fails.
        auto which = [i](const char* what) { return [i, what] { return "combo " + std::to_string(i) + what; }; };
        // Membership comes first because the level lookups below index by race and slot. Leaving
        // here also skips the list comparison, which would need labels for the bad combo.
        if (!c.Expect(IsMember(k.raceA, k.slotA) && IsMember(k.raceB, k.slotB), which(" names no demon")))
            return;
        combos.push_back({k.raceA, k.slotA, k.raceB, k.slotB});
        const int x = TableLevel(k.raceA, k.slotA);
        const int y = TableLevel(k.raceB, k.slotB);
        // hasTarget guards the window lookup against slot -1, and so makes any combo stored
        // without a target a violation.
        c.Expect(hasTarget && TableWindowContains(s.g_nRace, s.g_nSlot, x, y), which(" does not fuse into the target"));
        // The cap is inclusive and binds both materials: with a cap of 50, levels 50 and 12 pass,
        // 51 and 12 do not.
        if (capped)
            c.Expect(x <= s.g_nLevelCap && y <= s.g_nLevelCap, which(" passes the level cap"));
        // The order within a pair matters: a combo of races 3 and 5 is not covered by a listed
        // pair 5 and 3.
        const bool listed = std::any_of(s.g_RacePairs, s.g_RacePairs + pairCount,
            [&](const RacePair& p) { return p.raceA == k.raceA && p.raceB == k.raceB; });
        c.Expect(listed, which(" belongs to no listed race pair"));
    }
    if (IsOnly(c.LinesOf(IDC_RESULTS), kNoFusion))
        c.Expect(comboCount == 0, "list 1009 shows its marker over stored combos");
    else
        c.ExpectResults(IDC_RESULTS, combos, "three lines per stored combo");

    // The current pair, its race texts and its member lists.
    if (!c.Expect(IsChartRace(s.g_nRaceA) && IsChartRace(s.g_nRaceB), "the current pair names no chart race"))
        return;
    // The race text comes from the record of the race's first member. It is checked even when the
    // member lists are empty, whereas the race-name edits are checked below only when the lists
    // hold members.
    c.ExpectText(IDC_RACE_A_TEXT, g_Compendium[s.g_nRaceA][0][DF_RACE], "race text of material A");
    c.ExpectText(IDC_RACE_B_TEXT, g_Compendium[s.g_nRaceB][0][DF_RACE], "race text of material B");
    const Lines& membersA = c.LinesOf(IDC_MATERIAL_A);
    // The marker must appear in both lists or in neither. Empty lists are accepted too, since a
    // current pair is stored even when none is displayed.
    if (IsOnly(membersA, kEmpty)) {
        c.Expect(IsOnly(c.LinesOf(IDC_MATERIAL_B), kEmpty), "list 1004 lacks the marker beside list 1003's");
    } else if (!membersA.empty()) {
        c.ExpectLines(IDC_MATERIAL_A, TableMemberLabels(s.g_nRaceA), "members of the current pair's race A");
        c.ExpectLines(IDC_MATERIAL_B, TableMemberLabels(s.g_nRaceB), "members of the current pair's race B");
        c.ExpectText(IDC_RACE_A_NAME, g_RaceNames[s.g_nRaceA], "race of material A");
        c.ExpectText(IDC_RACE_B_NAME, g_RaceNames[s.g_nRaceB], "race of material B");
    }
}

// The no-normal-fusion state: markers in the four lists, "- - -" over the members.
bool ShowsMarkers(const Checker& c)
{
    // All six controls have to agree; a display that is only partly switched to the markers does
    // not qualify.
    return IsOnly(c.LinesOf(IDC_RACE_PAIRS), kNoFusion) && IsOnly(c.LinesOf(IDC_MATERIAL_A), kEmpty)
        && IsOnly(c.LinesOf(IDC_MATERIAL_B), kEmpty) && IsOnly(c.LinesOf(IDC_RESULTS), kNoFusion)
        && c.TextOf(IDC_RACE_A_NAME) == kNoPairName && c.TextOf(IDC_RACE_B_NAME) == kNoPairName;
}

bool ShowsNothing(const Checker& c)
{
    return c.LinesOf(IDC_RACE_PAIRS).empty() && c.LinesOf(IDC_MATERIAL_A).empty() && c.LinesOf(IDC_MATERIAL_B).empty()
        && c.LinesOf(IDC_RESULTS).empty() && c.TextOf(IDC_RACE_A_NAME).empty() && c.TextOf(IDC_RACE_B_NAME).empty();
}

// These controls are enabled and disabled as one group.
constexpr std::initializer_list<int> kResultSide
    = {IDC_RACE_PAIRS, IDC_MATERIAL_A, IDC_MATERIAL_B, IDC_RESULTS, IDC_RACE_A_NAME, IDC_RACE_B_NAME};

// Rebuilds the expected results from what the user can see: race, target, switch markers, filter
// and cap make a TableQuery, the query gives the pairs, and the pairs give the combos. Special
// targets and races no pair produces are settled first, because they have no search to repeat.
void CheckShown(Checker& c)
{
    const int race = c.SelectedOf(IDC_RACE);
    if (race < 0 || race >= kRaceCount)
        return; // reported by CheckSelectors
    const int slot = c.SelectedOf(IDC_RACE_MEMBERS);
    if (slot != -1 && !IsMember(race, slot)) {
        c.Fail("the member list selects " + std::to_string(slot) + ", no member of race " + std::to_string(race));
        return;
    }
    // Without a target nothing is special, so slot -1 takes the branch for a list that shows no
    // recipe.
    const bool special = slot >= 0 && !TableIsNormalFusion(race, slot);

    // The special-information list.
    if (special) {
        c.ExpectLines(IDC_SPECIAL_INFO, TableRecipeLines(race, slot), "recipe of the special target");
        c.ExpectEnabled({IDC_SPECIAL_INFO}, true, "a recipe is shown");
    } else {
        c.Expect(IsOnly(c.LinesOf(IDC_SPECIAL_INFO), kNoSpecialInfo), "list 1008 must read 特殊合体情報　なし");
        c.ExpectEnabled({IDC_SPECIAL_INFO}, false, "no recipe is shown");
    }

    if (special) {
        c.Expect(ShowsMarkers(c), "a special target does not show the no-normal-fusion markers");
        c.ExpectEnabled(kResultSide, false, "special target");
        return;
    }
    if (slot < 0 && !TableRaceIsProduced(race)) {
        // Choosing the race shows the markers; NEUTRAL and 反転 search again in place,
        // which empties the lists and leaves the result side disabled.
        c.Expect(ShowsMarkers(c) || ShowsNothing(c), [&] {
            return "race " + std::to_string(race) + ", which no pair produces, shows neither its markers nor empty lists";
        });
        c.ExpectEnabled(kResultSide, false, "no pair produces the race");
        return;
    }
    c.ExpectEnabled(kResultSide, true, "normal fusion");

    const int entry = c.SelectedOf(IDC_MATERIAL_RACE);
    // The upper bound is inclusive because of the extra entry 指定なし: entry kChartRaceCount is the
    // last chart race.
    if (entry < 0 || entry > kChartRaceCount)
        return; // reported by CheckSelectors
    TableQuery q;
    q.race = race;
    q.slot = slot;
    // The switches are taken from the visible markers, not the echoes; CheckSelectors makes sure
    // that the two agree.
    q.neutral = c.TextOf(IDC_NEUTRAL_MARK) == "Ｎ";
    q.reverse = c.TextOf(IDC_REVERSE_MARK) == "反";
    q.materialRace = entry;
    q.capped = c.Checked(IDC_AUTO_LEVEL) || c.Checked(IDC_LEVEL_CAP);
    // The automatic box takes precedence. It gives the target's own level, so a level 42 target
    // caps materials at 42, and gives 0 while no target is chosen.
    if (c.Checked(IDC_AUTO_LEVEL))
        q.cap = slot >= 0 ? TableLevel(race, slot) : 0;
    else if (c.Checked(IDC_LEVEL_CAP))
        q.cap = TableNumber(c.TextOf(IDC_LEVEL_CAP_VALUE));

    const std::vector<TablePair> pairs = TablePairs(q);
    c.ExpectPairs(IDC_RACE_PAIRS, pairs, "race pairs the tables give");

    // The current pair, as the two race-name edits show it.
    const std::string& nameA = c.TextOf(IDC_RACE_A_NAME);
    const std::string& nameB = c.TextOf(IDC_RACE_B_NAME);
    // One filled edit is enough to count as a shown pair, so a half-filled display is reported
    // below instead of passing as no pair.
    const bool pairShown = !nameA.empty() || !nameB.empty();
    TablePair current {RaceNamed(nameA), RaceNamed(nameB)};
    if (pairShown) {
        if (!c.Expect(current.raceA >= 0 && current.raceB >= 0,
                [&] { return "the race-name edits show " + Quote(nameA) + " and " + Quote(nameB) + ", not two races"; }))
            return;
        // A shown pair must be among the pairs of the current query, so one left over from an
        // earlier filter or cap is caught here if the tables no longer give it.
        c.Expect(std::find(pairs.begin(), pairs.end(), current) != pairs.end(),
            [&] { return "the shown pair " + TablePairLabel(current.raceA, current.raceB) + " is not listed"; });
        c.ExpectLines(IDC_MATERIAL_A, TableMemberLabels(current.raceA), "members of the shown race A");
        c.ExpectLines(IDC_MATERIAL_B, TableMemberLabels(current.raceB), "members of the shown race B");
    } else {
        c.Expect(c.LinesOf(IDC_MATERIAL_A).empty() && c.LinesOf(IDC_MATERIAL_B).empty(),
            "the member lists are filled while no pair is shown");
    }
    const int chosen = c.SelectedOf(IDC_RACE_PAIRS);
    // This holds in one direction only: a selected entry must be the shown pair, but a pair may be
    // shown with no entry selected.
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < pairs.size())
        c.Expect(pairShown && current == pairs[chosen], "the selected race pair is not the one shown");

    // A race alone is enough to list pairs, but combos need a target demon.
    if (slot < 0) {
        c.Expect(c.LinesOf(IDC_RESULTS).empty(), "list 1009 shows results without a target demon");
        return;
    }
    // Combos are joined in pair-list order, and the order counts because the list is compared line
    // by line. Two pairs with 3 and 1 combos make 4 combos, or 12 lines.
    std::vector<TableCombo> all;
    for (const TablePair& p : pairs) {
        const std::vector<TableCombo> some = TableCombos(q, p);
        all.insert(all.end(), some.begin(), some.end());
    }
    // The form's other controls do not always tell whether the list covers one pair or all of
    // them, so the two echoes help to choose the expectation.
    const bool pairFlag = c.TextOf(IDC_ECHO_PAIR_SELECTED) == "1";
    const bool comboFlag = c.TextOf(IDC_ECHO_COMBO_SELECTED) == "1";
    if (!pairFlag) {
        c.ExpectResults(IDC_RESULTS, all, "combos of every listed pair");
    } else if (chosen >= 0 && static_cast<std::size_t>(chosen) < pairs.size()) {
        c.ExpectResults(IDC_RESULTS, TableCombos(q, pairs[chosen]), "combos of the selected pair");
    } else if (!pairShown) {
        // NEUTRAL rebuilds the target view in place and leaves the pair flag set.
        c.ExpectResults(IDC_RESULTS, all, "combos of every listed pair, after NEUTRAL");
    } else if (!comboFlag) {
        // 反転 with a chosen pair keeps that pair, exchanged, with no list entry selected.
        c.ExpectResults(IDC_RESULTS, TableCombos(q, current), "combos of the shown pair, after 反転");
    } else {
        // Either of the two above, followed by choosing a combo, which keeps the list.
        const Lines& shown = c.LinesOf(IDC_RESULTS);
        // ShowsResults is used because ExpectResults would report a violation for the first
        // candidate even when the second one fits.
        c.Expect(Checker::ShowsResults(shown, all) || Checker::ShowsResults(shown, TableCombos(q, current)),
            "list 1009 holds neither every listed pair's combos nor those of the shown pair");
    }
}

} // namespace

// An empty result means that every check made has held. The shown side runs even when the stored
// side stopped early, so a damaged table does not hide faults on the form.
Violations CheckInvariants(const FormProbe& form, const SearchState& state)
{
    Violations found;
    Checker c(form, found);
    CheckStoredState(c, state);
    CheckShownResults(form, found);
    return found;
}

// Appends to the list without clearing it, so the caller can gather several checks in one. The
// selectors must be checked first: CheckShown returns silently on a bad race or material entry,
// relying on it having been reported.
void CheckShownResults(const FormProbe& form, Violations& found)
{
    Checker c(form, found);
    CheckSelectors(c);
    CheckShown(c);
}

} // namespace zephalon
