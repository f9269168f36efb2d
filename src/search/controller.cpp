// The navigator controller: start-up filling, race and target selection, race
// pairs, materials and result lines.
#include "form/control_ids.h"
#include "data/level_index.h"
#include "search/navigator.h"
#include "data/races.h"
#include "data/special.h"
#include "form/status_panes.h"

namespace zephalon {

namespace {

// SpecialInfoIsEmpty compares the pane's first line with this exact text, so the code that writes
// the line and the test must share the constant.
constexpr std::string_view kNoSpecialInfo = "特殊合体情報　なし";
constexpr std::string_view kNoMaterialFilter = "指定なし";

} // namespace

std::span<const FlagEcho> FlagEchoes()
{
    return kFlagEchoes;
}

// Only a reference to the form is kept, so the form must outlive the controller.
CKorvoView::CKorvoView(ControlOps& form)
    : m_form(form)
{
}

// Needs a chosen target: g_nSlot is -1 after a race change, so the slot must be set before the
// call.
int CKorvoView::TargetLevel() const
{
    return LevelOf(m_state.g_nRace, m_state.g_nSlot);
}

bool CKorvoView::SpecialInfoIsEmpty() const
{
    return m_form.GetCount(IDC_SPECIAL_INFO) > 0 && m_form.GetLineText(IDC_SPECIAL_INFO, 0) == kNoSpecialInfo;
}

void CKorvoView::OnInitialUpdate()
{
    // AddString appends, so a second filling would list every entry twice.
    if (!m_filled)
        FillCombos();
    m_filled = true;
    m_form.SetCurSel(IDC_RACE, 0);
    m_form.SetCurSel(IDC_MATERIAL_RACE, 0);
    // Its selector back on "指定なし", the material filter goes too.
    m_state.g_nMaterialRace = 0;
    // Set without SetFlag; the echo loop at the end writes its text to the form.
    m_state.g_bMaterialFilter = false;
    m_form.SetRange(IDC_LEVEL_CAP_SPIN, 0, kMaxLevel);
    m_form.SetPos(IDC_LEVEL_CAP_SPIN, m_state.g_nLevelCap);
    // Comes after the filter is cleared, because the race-pair search it runs reads
    // g_nMaterialRace.
    OnSelchangeRace();
    for (const FlagEcho& echo : kFlagEchoes) {
        EchoFlag(echo.flag);
        if (echo.echoId == IDC_ECHO_MATERIAL_FILTER)
            m_form.SetText(IDC_ECHO_UNUSED, "0");
    }
}

void CKorvoView::FillCombos()
{
    for (int r = 0; r < kRaceCount; ++r)
        m_form.AddString(IDC_RACE, RaceName(r));
    // Takes row 0, so chart race r sits at row r + 1 (race 4 at row 5), the numbering TestRacePair
    // compares g_nMaterialRace with.
    m_form.AddString(IDC_MATERIAL_RACE, kNoMaterialFilter);
    for (int r = 0; r < kChartRaceCount; ++r)
        m_form.AddString(IDC_MATERIAL_RACE, RaceName(r));
    // Rows follow g_LevelIndex, so OnSelchangeLevelList can use the selected row as an index into
    // it.
    for (const Demon entry : g_LevelIndex)
        m_form.AddString(IDC_LEVEL_LIST, LevelLabelText(entry));
}

// Clears what hangs on the old target, then reads the newly selected race into the state. The slot
// and the current pair are left to the caller.
void CKorvoView::ResetSearch()
{
    SetFlag(&SearchState::g_bTargetFusable, false);
    SetFlag(&SearchState::g_bPairSelected, false);
    m_form.ResetContent(IDC_MATERIAL_A);
    SetFlag(&SearchState::g_bComboSelected, false);
    m_form.ResetContent(IDC_MATERIAL_B);
    ResetResults();
    m_form.SetText(IDC_RACE_A_NAME, "");
    m_form.SetText(IDC_RACE_B_NAME, "");
    m_form.ResetContent(IDC_SPECIAL_INFO);
    m_form.AddString(IDC_SPECIAL_INFO, kNoSpecialInfo);
    m_form.Enable(IDC_SPECIAL_INFO, false);
    EnableFusionControls();
    m_state.g_nRace = m_form.GetCurSel(IDC_RACE);
}

// Members are added in slot order, so a row's number is the member's slot.
void CKorvoView::FillRaceMembers(int raceIndex)
{
    m_form.ResetContent(IDC_RACE_MEMBERS);
    for (int s = 0; s < g_RaceCount[raceIndex]; ++s)
        m_form.AddString(IDC_RACE_MEMBERS, MemberLabelText(raceIndex, s));
}

void CKorvoView::OnSelchangeRace()
{
    if (m_form.GetCurSel(IDC_RACE) < 0)
        return;
    // Must run before g_nRace is read below, since it is what stores the new selection there.
    ResetSearch();
    // No target yet: SearchCombos stops at a negative slot, and the cleared g_bTargetFusable keeps
    // the pair search from looking up the level window.
    m_state.g_nSlot = -1;
    SetCurrentPair(0, 0);
    const int race = m_state.g_nRace;
    m_form.Enable(IDC_NEUTRAL_RACE_SEARCH, IsProducedByNeutralPair(race));
    SetFlag(&SearchState::g_bNoNormalFusion, !IsProducedByChart(race));
    FillRaceMembers(race);
    SearchRacePairs(race);
    if (m_state.g_bNoNormalFusion)
        ShowNoNormalFusion();
    else
        EnableFusionControls();
}

// Puts the selection back on the stored race and runs the whole race change again, which also
// drops the target.
void CKorvoView::OnEditchangeRace()
{
    m_form.SetCurSel(IDC_RACE, m_state.g_nRace);
    OnSelchangeRace();
}

void CKorvoView::OnSelchangeLevelList()
{
    const int entry = m_form.GetCurSel(IDC_LEVEL_LIST);
    if (entry < 0 || entry >= kLevelEntryCount)
        return;
    m_state.g_nLevelEntry = entry;
    const Demon demon = g_LevelIndex[entry];
    m_form.SetCurSel(IDC_RACE, demon.race);
    // Fills the member list and resets the slot, so the member can be selected only after it.
    OnSelchangeRace();
    m_form.SetCurSel(IDC_RACE_MEMBERS, demon.slot);
    OnSelchangeRaceMembers();
}

void CKorvoView::OnEditchangeLevelList()
{
    m_form.SetCurSel(IDC_LEVEL_LIST, m_state.g_nLevelEntry);
    OnSelchangeLevelList();
}

void CKorvoView::OnSelchangeRaceMembers()
{
    SearchState& s = m_state;
    const int slot = m_form.GetCurSel(IDC_RACE_MEMBERS);
    if (slot < 0 || slot >= g_RaceCount[s.g_nRace])
        return;
    m_form.ResetContent(IDC_SPECIAL_INFO);
    m_form.AddString(IDC_SPECIAL_INFO, kNoSpecialInfo);
    s.g_nSlot = slot;
    if (const int entry = LevelPosition(s.g_nRace, s.g_nSlot); entry >= 0)
        m_form.SetCurSel(IDC_LEVEL_LIST, entry);
    // A special target runs no pair search, so the count is zeroed here to match the list that
    // ShowSpecialRecipe empties.
    s.g_nPairCount = 0;
    SetFlag(&SearchState::g_bPairSelected, false);
    ClearMaterialPanes();
    // Set before the searches, because SearchCombos takes g_nLevelCap as its cap.
    if (m_form.GetCheck(IDC_AUTO_LEVEL))
        s.g_nLevelCap = TargetLevel();
    if (IsNormalFusion(s.g_nRace, s.g_nSlot)) {
        EnterNormalMode();
        // Must precede the pair search: TestPairLevel applies the target's level window only while
        // this flag is set.
        SetFlag(&SearchState::g_bTargetFusable, true);
        SearchRacePairs(s.g_nRace);
        // SearchAllCombos zeroes the combo count but not the list; old lines left there would
        // break the match between lines and combos.
        ResetResults();
        SearchAllCombos();
    } else {
        ShowSpecialRecipe();
        if (FusionKind(s.g_nRace, s.g_nSlot) == "x") {
            const Demon link = SpecialLink(s.g_nRace, s.g_nSlot);
            ShowMaterialA(link.race, link.slot);
        }
    }
    ShowTargetStatus(s.g_nRace, s.g_nSlot);
}

void CKorvoView::ShowSpecialRecipe()
{
    m_form.Enable(IDC_SPECIAL_INFO, true);
    m_form.ResetContent(IDC_SPECIAL_INFO);
    for (std::string_view line : SpecialRecipe(m_state.g_nRace, m_state.g_nSlot))
        m_form.AddString(IDC_SPECIAL_INFO, line);
    m_form.ResetContent(IDC_RACE_PAIRS);
    m_form.ResetContent(IDC_MATERIAL_A);
    SetFlag(&SearchState::g_bComboSelected, false);
    m_form.ResetContent(IDC_MATERIAL_B);
    ResetResults();
    ShowNoNormalFusion();
}

void CKorvoView::OnSelchangeRacePairs()
{
    // AddCombo appends, so the previous results go before ShowPairMembers searches again.
    ResetResults();
    SetFlag(&SearchState::g_bPairSelected, true);
    SetFlag(&SearchState::g_bKeepPair, false);
    ShowPairMembers();
}

// ShowPairMembers lists the members in slot order, so the selected row is the slot.
void CKorvoView::OnSelchangeMaterialA()
{
    const int slot = m_form.GetCurSel(IDC_MATERIAL_A);
    if (slot >= 0 && slot < g_RaceCount[m_state.g_nRaceA])
        ShowMaterialA(m_state.g_nRaceA, slot);
}

void CKorvoView::OnSelchangeMaterialB()
{
    const int slot = m_form.GetCurSel(IDC_MATERIAL_B);
    if (slot >= 0 && slot < g_RaceCount[m_state.g_nRaceB])
        ShowMaterialB(m_state.g_nRaceB, slot);
}

void CKorvoView::OnSelchangeResults()
{
    SearchState& s = m_state;
    const int line = m_form.GetCurSel(IDC_RESULTS);
    if (line < 0 || m_form.GetLineText(IDC_RESULTS, line).empty())
        return;
    // A marker line stands for no combo either.
    if (line / kLinesPerCombo >= s.g_nComboCount)
        return;
    const Combo c = s.g_Combos[line / kLinesPerCombo];
    ShowMaterialA(c.raceA, c.slotA);
    ShowMaterialB(c.raceB, c.slotB);
    SetFlag(&SearchState::g_bComboSelected, true);
    // Makes ShowPairMembers keep the pair set below instead of taking the one selected in the
    // race-pair list.
    SetFlag(&SearchState::g_bKeepPair, true);
    // Without this, ShowPairMembers would search again and append the pair's combos to the results
    // a second time.
    SetFlag(&SearchState::g_bSkipComboSearch, true);
    SetCurrentPair(c.raceA, c.raceB);
    ShowPairMembers();
    // Selected last, because ShowPairMembers empties and refills both material lists.
    m_form.SetCurSel(IDC_MATERIAL_A, c.slotA);
    m_form.SetCurSel(IDC_MATERIAL_B, c.slotB);
}

void CKorvoView::OnNeutralRaceSearch()
{
}

void CKorvoView::ShowTargetStatus(int raceIndex, int slot)
{
    ShowRecord(m_form, Pane::Target, raceIndex, slot);
}

void CKorvoView::ShowMaterialA(int raceIndex, int slot)
{
    ShowRecord(m_form, Pane::MaterialA, raceIndex, slot);
}

void CKorvoView::ShowMaterialB(int raceIndex, int slot)
{
    ShowRecord(m_form, Pane::MaterialB, raceIndex, slot);
}

void CKorvoView::ClearMaterialPanes()
{
    // The qualification is needed: inside the class the plain name finds the member, which takes
    // no form. The three methods below do the same.
    zephalon::ClearMaterialPanes(m_form);
}

void CKorvoView::EnableFusionControls()
{
    zephalon::EnableFusionControls(m_form);
}

void CKorvoView::EnterNormalMode()
{
    zephalon::EnterNormalMode(m_form);
}

void CKorvoView::ShowNoNormalFusion()
{
    zephalon::ShowNoNormalFusion(m_form);
}

} // namespace zephalon
