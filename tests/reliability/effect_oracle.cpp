/*
 * Predicts what a fusion form must show after each user step and compares that with what a probe
 * of the form reports. Input arrives in two ways: Prepare and Apply follow a scripted action, and
 * Notified follows a notification code sent by a control; both end in Answer for choices and
 * clicks or in Typed for text. These change one shared model of target, current pair, panes,
 * member lists and caps, and Check only reads it. Prepare has to run on the form as it was before
 * the action, Apply after it, and Check once the model has caught up.
 */
#include "effect_oracle.h"

#include "data/compendium.h"
#include "data/level_index.h"
#include "data/special.h"
#include "form/control_ids.h"

#include <algorithm>
#include <utility>

namespace zephalon {

namespace {

// The values are also the column numbers of PaneRow::edit and the indexes of kPaneNames and
// m_panes, so the order of all four must stay the same.
enum PaneIndex {
    kTargetPane,
    kPaneA,
    kPaneB
};
const char* const kPaneNames[] = {"target pane", "material pane A", "material pane B"};

// Which edit of each pane shows which record field, written out here.
struct PaneRow {
    int field;
    int edit[3]; // target, material A, material B
};
// The ids follow no single offset, so they can't be computed from the target column. DF_LEVEL goes
// from 1035 to 1063, a step of 28, while DF_HP goes from 1030 to 1032, a step of 2.
const PaneRow kPaneRows[] = {
    {DF_LEVEL, {1035, 1063, 1093}},
    {DF_RACE, {1031, 1033, 1091}},
    {DF_NAME, {1034, 1062, 1092}},
    {DF_NEXT, {1042, 1070, 1100}},
    {DF_HP, {1030, 1032, 1090}},
    {DF_MP, {1036, 1064, 1094}},
    {DF_ST, {1037, 1065, 1095}},
    {DF_MA, {1038, 1066, 1096}},
    {DF_VI, {1039, 1067, 1097}},
    {DF_AG, {1040, 1068, 1098}},
    {DF_LU, {1041, 1069, 1099}},
    {DF_PHYSICAL, {1043, 1071, 1101}},
    {DF_FIRE, {1044, 1072, 1102}},
    {DF_ICE, {1045, 1073, 1103}},
    {DF_ELEC, {1046, 1074, 1104}},
    {DF_FORCE, {1047, 1075, 1105}},
    {DF_EXPEL, {1048, 1076, 1106}},
    {DF_DEATH, {1049, 1077, 1107}},
    {DF_MAGIC, {1050, 1078, 1108}},
    {DF_NERVE, {1051, 1079, 1109}},
    {DF_MIND, {1052, 1080, 1110}},
    {DF_SKILL1, {1053, 1081, 1111}},
    {DF_SKILL2, {1054, 1082, 1112}},
    {DF_SKILL3, {1055, 1083, 1113}},
    {DF_SKILL4, {1056, 1084, 1114}},
    {DF_SKILL5, {1057, 1085, 1115}},
    {DF_SKILL6, {1058, 1086, 1116}},
    {DF_SKILL7, {1059, 1087, 1117}},
    {DF_SKILL8, {1060, 1088, 1118}},
    {DF_SKILL9, {1061, 1089, 1119}},
};

// The pane and field row of an edit, or false for an edit of no pane.
bool FindPaneEdit(int id, int& pane, const PaneRow*& row)
{
    // An id stands in one cell at most, so the first match settles both pane and row. The row
    // pointer refers to the static table and stays valid; on false both outputs keep the caller's
    // values.
    for (const PaneRow& r : kPaneRows) {
        for (int p = 0; p < 3; ++p) {
            if (r.edit[p] == id) {
                pane = p;
                row = &r;
                return true;
            }
        }
    }
    return false;
}

const std::string kMarker = "EMPTY";

std::string Quote(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string DemonName(int race, int slot)
{
    return std::string(g_Compendium[race][slot][DF_NAME]);
}

} // namespace

EffectOracle::EffectOracle()
{
    // Starts from the first race with no target chosen, the same call that ends NewDocument.
    ChangeRace(0);
}

// Reads the result line while the old list is still there, because the pick itself may refill it.
// For other actions the earlier reading is dropped, so a stale combo can't be used by a later
// ChooseResult.
void EffectOracle::Prepare(const UserAction& action, const FormProbe& before)
{
    m_clicked.reset();
    m_clickedEmpty = false;
    if (action.kind == UserAction::Kind::Pick && action.id == IDC_RESULTS)
        ReadClickedLine(before.At(IDC_RESULTS).lines, action.index);
}

// Leaves one of three outcomes for ChooseResult: a combo in m_clicked, m_clickedEmpty for a blank
// line, or neither when the index is out of range or a name isn't found.
void EffectOracle::ReadClickedLine(const std::vector<std::string>& lines, int line)
{
    m_clicked.reset();
    m_clickedEmpty = false;
    if (line < 0 || static_cast<std::size_t>(line) >= lines.size())
        return;
    if (lines[static_cast<std::size_t>(line)].empty()) {
        m_clickedEmpty = true;
        return;
    }
    // The entry's first two lines name the combo's two demons.
    const std::size_t first = static_cast<std::size_t>(line / 3 * 3);
    std::optional<Demon> a;
    std::optional<Demon> b;
    // The labels are turned back into demons by comparing them with every table member. The scan
    // doesn't stop at a match, so if two members had the same label the later one would be taken.
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 0; s < TableMemberCount(r); ++s) {
            if (lines[first] == TableLevelLabel(r, s))
                a = Demon {r, s};
            if (first + 1 < lines.size() && lines[first + 1] == TableLevelLabel(r, s))
                b = Demon {r, s};
        }
    }
    if (a && b)
        m_clicked = std::make_pair(*a, *b);
}

// The control has already changed when it notifies, so the selection, check and text come from the
// form itself. Text changes leave early, as they carry no choice for Answer.
void EffectOracle::Notified(int id, int code, const FormProbe& form)
{
    const ControlState& c = form.At(id);
    if (code == EN_CHANGE) {
        Typed(id, c.text);
        return;
    }
    if (id == IDC_RESULTS)
        ReadClickedLine(c.lines, c.selected);
    Answer(id, code, c.selected, c.checked);
}

void EffectOracle::Answer(int id, int code, int entry, bool checked)
{
    // Typing into a combo box selects no entry. The handlers below then run again with the value
    // last stored, which for the race selector means a full reset of the same race.
    const bool edited = code == CBN_EDITCHANGE;
    switch (id) {
    case IDC_RACE:
        if (edited)
            ChangeRace(m_race);
        else if (entry >= 0)
            ChangeRace(entry);
        break;
    case IDC_RACE_MEMBERS:
        m_memberEntry = entry;
        ChooseTarget(entry);
        break;
    case IDC_LEVEL_LIST:
        // An edit falls back to the entry last chosen in this list, not to m_levelSelection, which
        // ChooseTarget may have moved since.
        m_levelSelection = edited ? m_levelEntry : entry;
        if (m_levelSelection >= 0)
            ChooseLevelEntry(m_levelSelection);
        break;
    case IDC_RACE_PAIRS:
        m_pairEntry = entry;
        if (entry >= 0)
            ChoosePair();
        break;
    case IDC_MATERIAL_A:
        m_listA.selected = entry;
        // The bound comes from the current pair's race and not from what the list shows. Entry 0
        // therefore gives slot 0 of that race even while the list holds the marker.
        if (entry >= 0 && entry < TableMemberCount(m_current.raceA))
            ShowIn(m_panes[kPaneA], Demon {m_current.raceA, entry});
        break;
    case IDC_MATERIAL_B:
        m_listB.selected = entry;
        if (entry >= 0 && entry < TableMemberCount(m_current.raceB))
            ShowIn(m_panes[kPaneB], Demon {m_current.raceB, entry});
        break;
    case IDC_RESULTS:
        if (entry >= 0)
            ChooseResult();
        break;
    case IDC_MATERIAL_RACE:
        if (edited)
            ChangeMaterialRace(m_materialRace);
        else if (entry >= 0)
            ChangeMaterialRace(entry);
        break;
    case IDC_NEUTRAL:
        Neutral();
        break;
    case IDC_REVERSE:
        Reverse();
        break;
    // A check box has changed its own check when it reports the click.
    case IDC_AUTO_LEVEL:
        m_autoCap = checked;
        AutoCap();
        break;
    case IDC_LEVEL_CAP:
        m_manualCap = checked;
        ManualCap();
        break;
    case IDC_AUTO_LEVEL_LABEL:
        m_autoCap = !m_autoCap;
        AutoCap();
        break;
    case IDC_LEVEL_CAP_LABEL:
    case IDC_LEVEL_CAP_LABEL2:
        m_manualCap = !m_manualCap;
        ManualCap();
        break;
    default:
        break;
    }
}

// Text typed into a pane edit is kept per id on top of the pane's demon, and CheckPane prefers it
// until ShowIn fills the pane again.
void EffectOracle::Typed(int id, const std::string& text)
{
    int pane = 0;
    const PaneRow* row = nullptr;
    if (id == IDC_LEVEL_CAP_VALUE)
        CapTextChanged(text);
    else if (id == IDC_NEUTRAL_MARK)
        m_neutralMark = text;
    else if (id == IDC_REVERSE_MARK)
        m_reverseMark = text;
    else if (FindPaneEdit(id, pane, row))
        m_panes[pane].typed[id] = text;
}

void EffectOracle::Apply(const UserAction& action, bool performed)
{
    if (!performed)
        return;
    switch (action.kind) {
    case UserAction::Kind::Pick:
        // The line clicked in the result list was read before the pick.
        Answer(action.id, LBN_SELCHANGE, action.index, false);
        break;
    case UserAction::Kind::Click: {
        // A check box reports its click with its check changed.
        const bool checked = action.id == IDC_AUTO_LEVEL ? !m_autoCap : action.id == IDC_LEVEL_CAP && !m_manualCap;
        Answer(action.id, BN_CLICKED, -1, checked);
        break;
    }
    case UserAction::Kind::Type:
        // For the combo boxes the typed text itself is dropped; only the fact of an edit matters
        // to Answer.
        if (action.id == IDC_RACE || action.id == IDC_MATERIAL_RACE || action.id == IDC_LEVEL_LIST)
            Answer(action.id, CBN_EDITCHANGE, -1, false);
        else
            Typed(action.id, action.text);
        break;
    case UserAction::Kind::Spin: {
        // The arrows step from the edit's number, wrapping round at both ends.
        const int current = std::clamp(TableNumber(m_capText), 0, kMaxLevel);
        int next = current + (action.up ? 1 : -1);
        if (next > kMaxLevel)
            next = 0;
        if (next < 0)
            next = kMaxLevel;
        CapTextChanged(std::to_string(next));
        break;
    }
    case UserAction::Kind::NewDocument:
        NewDocument();
        break;
    }
}

TableQuery EffectOracle::Query() const
{
    TableQuery q;
    q.race = m_race;
    // The level test applies while a normally fusable target is chosen.
    q.slot = m_fusable ? m_slot : -1;
    q.neutral = m_neutral;
    q.reverse = m_reverse;
    q.materialRace = m_materialRace;
    return q;
}

// Filling a pane discards what the user typed in it, and nullopt makes every edit of the pane
// expected blank.
void EffectOracle::ShowIn(PaneView& pane, std::optional<Demon> demon)
{
    pane.demon = demon;
    pane.typed.clear();
}

// Drops the target and everything chosen under it, but keeps the switches, the caps, the material
// filter and the level-list selection. The slot and m_fusable must be cleared before SearchPairs,
// because Query reads them.
void EffectOracle::ChangeRace(int race)
{
    m_race = race;
    m_slot = -1;
    m_memberEntry = -1;
    m_fusable = false;
    m_pairChosen = false;
    m_comboChosen = false;
    m_special = false;
    m_current = {0, 0};
    m_listA = {};
    m_listB = {};
    SearchPairs();
    if (!TableRaceIsProduced(race)) {
        m_listA.shows = MemberList::Shows::Marker;
        m_listB.shows = MemberList::Shows::Marker;
    }
    // The three panes keep what they show.
}

// A negative slot changes nothing, so a lost selection keeps the old target. Otherwise both
// material panes are blanked, and the pairs are searched only for a normal fusion; a special one
// gets marker lists instead.
void EffectOracle::ChooseTarget(int slot)
{
    if (slot < 0)
        return;
    m_special = false;
    m_slot = slot;
    if (const int position = TableLevelPosition(m_race, slot); position >= 0)
        m_levelSelection = position;
    m_pairChosen = false;
    m_pairs.clear();
    ShowIn(m_panes[kPaneA], std::nullopt);
    ShowIn(m_panes[kPaneB], std::nullopt);
    if (m_autoCap)
        m_levelCap = TableLevel(m_race, slot);
    if (TableIsNormalFusion(m_race, slot)) {
        m_fusable = true;
        SearchPairs();
        SearchAllPairs();
    } else {
        m_special = true;
        m_pairEntry = -1;
        m_comboChosen = false;
        m_listA = {MemberList::Shows::Marker};
        m_listB = {MemberList::Shows::Marker};
        // The per-demon tables are flat, one run of kSlotCount entries per race, so race 2 slot 3
        // is at 2 * kSlotCount + 3. For kind "x" the linked demon goes into pane A and pane B
        // stays blank.
        if (g_FusionKind[static_cast<std::size_t>(m_race * kSlotCount + slot)] == "x") {
            ShowIn(m_panes[kPaneA], g_SpecialLink[static_cast<std::size_t>(m_race * kSlotCount + slot)]);
        }
    }
    ShowIn(m_panes[kTargetPane], Demon {m_race, slot});
}

// The entry must be a valid index of g_LevelIndex; Answer filters out negative ones. ChangeRace
// resets m_memberEntry to -1, so the member entry is set after it and before the target is chosen.
void EffectOracle::ChooseLevelEntry(int entry)
{
    m_levelEntry = entry;
    const Demon demon = g_LevelIndex[static_cast<std::size_t>(entry)];
    ChangeRace(demon.race);
    m_memberEntry = demon.slot;
    ChooseTarget(demon.slot);
}

void EffectOracle::ChoosePair()
{
    m_pairChosen = true;
    ShowPair(false);
}

// Rebuilds both member lists from the current pair, which also drops their selections. keepPair is
// for callers that have set m_current themselves; otherwise the selected race-pair entry replaces
// it, so entry 2 makes m_pairs[2] current. With no pairs at all the lists stay empty.
void EffectOracle::ShowPair(bool keepPair)
{
    // With no entry of the race-pair list selected the current pair stays.
    if (!keepPair && m_pairEntry >= 0 && static_cast<std::size_t>(m_pairEntry) < m_pairs.size())
        m_current = m_pairs[static_cast<std::size_t>(m_pairEntry)];
    m_listA = {};
    m_listB = {};
    if (m_pairs.empty())
        return;
    if (!TableRaceIsProduced(m_race)) {
        m_listA.shows = MemberList::Shows::Marker;
        m_listB.shows = MemberList::Shows::Marker;
        return;
    }
    m_listA = {MemberList::Shows::Members, m_current.raceA};
    m_listB = {MemberList::Shows::Members, m_current.raceB};
}

void EffectOracle::SearchPairs()
{
    m_pairs = TablePairs(Query());
    m_pairEntry = -1;
}

// Works on the pairs SearchPairs has just stored, so it must follow it. The last pair becomes the
// current one, and with no pairs the former one remains.
void EffectOracle::SearchAllPairs()
{
    if (!m_pairs.empty())
        m_current = m_pairs.back();
    m_pairEntry = -1;
    m_listA = {};
    m_listB = {};
    m_comboChosen = false;
}

void EffectOracle::ChooseResult()
{
    if (m_clickedEmpty)
        return; // the empty third line of an entry stands for no combo
    if (!m_clicked) {
        // The model can't tell what the form did with such a line, so Check reports this text
        // alone instead of comparing against a guess.
        m_lost = "a result line that names no combo was chosen";
        return;
    }
    const auto [a, b] = *m_clicked;
    ShowIn(m_panes[kPaneA], a);
    ShowIn(m_panes[kPaneB], b);
    m_comboChosen = true;
    // The pair must be set before ShowPair(true), which builds the lists from it, and the
    // selections after it, since the rebuild clears them. Lists that are empty or show the marker
    // get no selection.
    m_current = {a.race, b.race};
    ShowPair(true);
    if (m_listA.shows == MemberList::Shows::Members)
        m_listA.selected = a.slot;
    if (m_listB.shows == MemberList::Shows::Members)
        m_listB.selected = b.slot;
}

void EffectOracle::Neutral()
{
    m_neutral = !m_neutral;
    m_neutralMark = m_neutral ? "Ｎ" : "";
    // A special target keeps its view; only the caption and the marker change.
    if (m_special)
        return;
    SearchPairs();
    SearchAllPairs();
}

void EffectOracle::Reverse()
{
    // Saved now because SearchAllPairs below clears m_comboChosen. The pair is copied to turned
    // for the same reason: that call replaces m_current with the last pair found.
    const bool comboChosen = m_comboChosen;
    m_reverse = !m_reverse;
    m_reverseMark = m_reverse ? "反" : "";
    if (m_special)
        return;
    SearchPairs();
    // The current pair turns round, as the new order puts every pair.
    std::swap(m_current.raceA, m_current.raceB);
    const TablePair turned = m_current;
    if (m_pairChosen) {
        ShowPair(true);
        return;
    }
    SearchAllPairs();
    if (comboChosen) {
        // The chosen combo's races stay in the member lists, turned round.
        m_current = turned;
        ShowPair(true);
        m_comboChosen = true;
    }
}

// Switching one cap on switches the other off, here and in ManualCap, so both can be off but not
// both on. Without a target the stored cap stays until ChooseTarget sets it.
void EffectOracle::AutoCap()
{
    if (m_autoCap) {
        m_manualCap = false;
        if (m_slot >= 0)
            m_levelCap = TableLevel(m_race, m_slot);
    } else {
        m_levelCap = 99;
    }
    RefreshSearch();
}

void EffectOracle::ManualCap()
{
    if (m_manualCap) {
        m_autoCap = false;
        m_levelCap = TableNumber(m_capText);
    } else {
        m_levelCap = 99;
    }
    RefreshSearch();
}

void EffectOracle::CapTextChanged(const std::string& text)
{
    m_capText = text;
    // The text is stored in any case, since Check compares the edit with it, but it moves the cap
    // only while the manual box is checked.
    if (m_manualCap)
        ManualCap();
}

// Runs the last choice again after a cap change. A chosen pair only has its lists rebuilt, while
// re-choosing the target also blanks the material panes and drops typed text. Without a fusable
// target nothing happens.
void EffectOracle::RefreshSearch()
{
    if (!m_fusable)
        return;
    if (m_pairChosen)
        ChoosePair();
    else
        ChooseTarget(m_memberEntry);
}

// The filter is stored first because both paths search with it through Query. Without a fusable
// target the race is reset, which also drops a special target.
void EffectOracle::ChangeMaterialRace(int entry)
{
    m_materialRace = entry;
    if (m_fusable)
        ChooseTarget(m_memberEntry);
    else
        ChangeRace(m_race);
}

void EffectOracle::NewDocument()
{
    // The first update again: no material filter, the up-down control set to
    // the stored cap (which writes the edit), then the first race.
    m_materialRace = 0;
    // Must come before ChangeRace: with the manual cap on, this refreshes the old target and may
    // blank the material panes, which ChangeRace then leaves alone. After the reset m_fusable
    // would be false and the refresh would do nothing.
    CapTextChanged(std::to_string(std::clamp(m_levelCap, 0, 99)));
    ChangeRace(0);
}

void EffectOracle::CheckPane(const FormProbe& form, int pane, const PaneView& view, Violations& found) const
{
    for (const PaneRow& row : kPaneRows) {
        const int id = row.edit[pane];
        std::string expected;
        if (const auto typed = view.typed.find(id); typed != view.typed.end())
            expected = typed->second;
        else if (view.demon)
            expected = g_Compendium[view.demon->race][view.demon->slot][row.field];
        const std::string& shown = form.At(id).text;
        if (shown != expected) {
            found.push_back(std::string(kPaneNames[pane]) + " must show "
                + (view.demon ? DemonName(view.demon->race, view.demon->slot) : std::string("nothing")) + ": edit "
                + std::to_string(id) + " shows " + Quote(shown) + ", must show " + Quote(expected));
            // One mismatch per pane is enough; a pane showing the wrong demon would otherwise
            // report nearly every edit.
            return;
        }
    }
}

void EffectOracle::CheckMemberList(const FormProbe& form, int id, const MemberList& list, Violations& found) const
{
    const ControlState& c = form.At(id);
    std::vector<std::string> expected;
    std::string what = "nothing";
    if (list.shows == MemberList::Shows::Marker) {
        expected = {kMarker};
        what = kMarker;
    } else if (list.shows == MemberList::Shows::Members) {
        expected = TableMemberLabels(list.race);
        what = "the members of race " + std::to_string(list.race);
    }
    // The whole list is compared in order, so a marker list must hold exactly one line. The
    // selection is checked separately, and one list can give two violations.
    if (c.lines != expected)
        found.push_back("list " + std::to_string(id) + " must show " + what);
    if (c.selected != list.selected) {
        found.push_back("list " + std::to_string(id) + " selects entry " + std::to_string(c.selected) + ", must select "
            + std::to_string(list.selected));
    }
}

void EffectOracle::Check(const FormProbe& form, Violations& found) const
{
    if (m_lost) {
        found.push_back(*m_lost);
        return;
    }
    // Both helpers add a violation and go on, so a single call can report several controls at
    // once.
    const auto expectText = [&](int id, const std::string& expected, const char* what) {
        if (form.At(id).text != expected) {
            found.push_back(std::string(what) + " (" + std::to_string(id) + ") shows " + Quote(form.At(id).text)
                + ", must show " + Quote(expected));
        }
    };
    const auto expectSelected = [&](int id, int expected, const char* what) {
        if (form.At(id).selected != expected) {
            found.push_back(std::string(what) + " (" + std::to_string(id) + ") selects entry "
                + std::to_string(form.At(id).selected) + ", must select " + std::to_string(expected));
        }
    };
    for (int pane = 0; pane < 3; ++pane)
        CheckPane(form, pane, m_panes[pane], found);
    expectSelected(IDC_RACE, m_race, "the race selector");
    expectSelected(IDC_RACE_MEMBERS, m_memberEntry, "the member list");
    expectSelected(IDC_MATERIAL_RACE, m_materialRace, "the material-race selector");
    expectSelected(IDC_LEVEL_LIST, m_levelSelection, "the level list");
    CheckMemberList(form, IDC_MATERIAL_A, m_listA, found);
    CheckMemberList(form, IDC_MATERIAL_B, m_listB, found);
    expectText(IDC_NEUTRAL, m_neutral ? "戻す" : "NEUTRAL", "the NEUTRAL switch's caption");
    expectText(IDC_NEUTRAL_MARK, m_neutralMark, "the NEUTRAL marker");
    expectText(IDC_REVERSE, m_reverse ? "戻す" : "反転", "the reverse switch's caption");
    expectText(IDC_REVERSE_MARK, m_reverseMark, "the reverse marker");
    expectText(IDC_LEVEL_CAP_VALUE, m_capText, "the level-cap edit");
    if (form.At(IDC_AUTO_LEVEL).checked != m_autoCap || form.At(IDC_LEVEL_CAP).checked != m_manualCap)
        found.push_back("the level-cap check boxes are not as the user left them");
}

} // namespace zephalon
