// Material-pair search: the concrete demons of a race pair whose levels fuse
// into the target, under the level cap.
#include "form/control_ids.h"
#include "data/level_index.h"
#include "rules/fusion_rules.h"
#include "search/navigator.h"

#include <optional>

namespace zephalon {

void CKorvoView::SetCurrentPair(int raceA, int raceB)
{
    m_state.g_nRaceA = raceA;
    m_state.g_nRaceB = raceB;
    m_form.SetText(IDC_RACE_A_TEXT, Cell(raceA, 0, DF_RACE));
    m_form.SetText(IDC_RACE_B_TEXT, Cell(raceB, 0, DF_RACE));
}

// The result list and the combo table are emptied together, so that line n always
// belongs to combo n / 3.
void CKorvoView::ResetResults()
{
    m_form.ResetContent(IDC_RESULTS);
    m_state.g_nComboCount = 0;
}

void CKorvoView::ShowPairMembers()
{
    SearchState& s = m_state;
    const int n = m_form.GetCurSel(IDC_RACE_PAIRS);
    if (!s.g_bKeepPair) {
        if (n >= 0 && n < s.g_nPairCount) {
            SetCurrentPair(s.g_RacePairs[n].raceA, s.g_RacePairs[n].raceB);
        } else {
            // The list was rebuilt with no entry selected: the current pair stays, and
            // its entry is selected again when the new list still holds it.
            for (int i = 0; i < s.g_nPairCount; ++i) {
                if (s.g_RacePairs[i].raceA == s.g_nRaceA && s.g_RacePairs[i].raceB == s.g_nRaceB) {
                    m_form.SetCurSel(IDC_RACE_PAIRS, i);
                    break;
                }
            }
        }
    }
    SetFlag(&SearchState::g_bKeepPair, false);
    m_form.ResetContent(IDC_MATERIAL_A);
    m_form.ResetContent(IDC_MATERIAL_B);
    if (s.g_nPairCount == 0)
        return;
    EnableFusionControls();
    if (s.g_bNoNormalFusion) {
        ShowNoNormalFusion();
    } else {
        m_form.SetText(IDC_RACE_A_NAME, RaceName(s.g_nRaceA));
        m_form.SetText(IDC_RACE_B_NAME, RaceName(s.g_nRaceB));
        for (int i = 0; i < g_RaceCount[s.g_nRaceA]; ++i)
            m_form.AddString(IDC_MATERIAL_A, MemberLabelText(s.g_nRaceA, i));
        for (int j = 0; j < g_RaceCount[s.g_nRaceB]; ++j)
            m_form.AddString(IDC_MATERIAL_B, MemberLabelText(s.g_nRaceB, j));
    }
    if (s.g_bTargetFusable && !s.g_bSkipComboSearch)
        SearchCombos();
    SetFlag(&SearchState::g_bSkipComboSearch, false);
}

// Flattened: the combos' writes go in the members' loop, with no call for each.
[[gnu::flatten]] void CKorvoView::SearchCombos()
{
    const SearchState& s = m_state;
    if (s.g_nSlot < 0)
        return;
    const bool capped = m_form.GetCheck(IDC_AUTO_LEVEL) || m_form.GetCheck(IDC_LEVEL_CAP);
    ForEachCombo(s.g_nRaceA, s.g_nRaceB, TargetWindow(s.g_nRace, s.g_nSlot),
        capped ? std::optional<int>(s.g_nLevelCap) : std::nullopt, [this](int slotA, int slotB) { AddCombo(slotA, slotB); });
}

void CKorvoView::AddCombo(int slotA, int slotB)
{
    SearchState& s = m_state;
    // No target reaches the capacity; a full table takes no more, list and table stay in step.
    if (s.g_nComboCount >= kComboCapacity)
        return;
    s.g_Combos[s.g_nComboCount++] = {s.g_nRaceA, slotA, s.g_nRaceB, slotB};
    m_form.AddString(IDC_RESULTS, LevelLabelText(s.g_nRaceA, slotA));
    m_form.AddString(IDC_RESULTS, LevelLabelText(s.g_nRaceB, slotB));
    m_form.AddString(IDC_RESULTS, "");
}

void CKorvoView::SearchAllCombos()
{
    SearchState& s = m_state;
    s.g_nComboCount = 0;
    // Each pair in turn is the current one while its combos are searched. Selecting it
    // in the list would not outlive the loop, and only the last pair's texts would, so
    // the form is written once, after it.
    for (int i = 0; i < s.g_nPairCount; ++i) {
        s.g_nRaceA = s.g_RacePairs[i].raceA;
        s.g_nRaceB = s.g_RacePairs[i].raceB;
        SearchCombos();
    }
    if (s.g_nPairCount > 0)
        SetCurrentPair(s.g_nRaceA, s.g_nRaceB);
    m_form.SetCurSel(IDC_RACE_PAIRS, -1);
    m_form.SetText(IDC_RACE_A_NAME, "");
    m_form.SetText(IDC_RACE_B_NAME, "");
    m_form.ResetContent(IDC_MATERIAL_A);
    SetFlag(&SearchState::g_bComboSelected, false);
    m_form.ResetContent(IDC_MATERIAL_B);
}

} // namespace zephalon
