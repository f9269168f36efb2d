// The switches and filters: NEUTRAL, reverse order, the two level caps and the
// material-race selector. Each rebuilds the current view in place.
#include "data/compendium.h"
#include "form/control_ids.h"
#include "search/navigator.h"

#include <utility>

namespace zephalon {

// The flag flips before the searches so that they run under the new setting. When
// SpecialInfoIsEmpty returns false, just the flag, the mark and the button caption change.
void CKorvoView::OnNeutral()
{
    const bool on = !m_state.g_bNeutral;
    SetFlag(&SearchState::g_bNeutral, on);
    m_form.SetText(IDC_NEUTRAL_MARK, on ? "Ｎ" : "");
    m_form.SetText(IDC_NEUTRAL, on ? "戻す" : "NEUTRAL");
    if (SpecialInfoIsEmpty()) {
        SearchRacePairs(m_state.g_nRace);
        ResetResults();
        SearchAllCombos();
    }
}

// Keeps the user's place across the rebuild: a selected pair is shown again with its races
// exchanged, a selected combo gets its pair back after the full search, and with neither only the
// full search runs.
void CKorvoView::OnReverse()
{
    SearchState& s = m_state;
    const bool comboWasSelected = s.g_bComboSelected;
    const bool on = !s.g_bReverse;
    SetFlag(&SearchState::g_bReverse, on);
    m_form.SetText(IDC_REVERSE_MARK, on ? "反" : "");
    m_form.SetText(IDC_REVERSE, on ? "戻す" : "反転");
    if (SpecialInfoIsEmpty()) {
        m_form.ResetContent(IDC_RACE_PAIRS);
        SearchRacePairs(s.g_nRace);
        ResetResults();
        // The new order puts the other race of every pair in material A.
        SetCurrentPair(s.g_nRaceB, s.g_nRaceA);
        // Held in locals because SearchAllCombos runs before the pair is set again for
        // ShowPairMembers.
        const int exchangedA = s.g_nRaceA;
        const int exchangedB = s.g_nRaceB;
        SetFlag(&SearchState::g_bKeepPair, true);
        if (s.g_bPairSelected) {
            ShowPairMembers();
        } else {
            SearchAllCombos();
            if (comboWasSelected) {
                SetCurrentPair(exchangedA, exchangedB);
                // Without this flag ShowPairMembers would not leave alone the list that
                // SearchAllCombos has just filled.
                SetFlag(&SearchState::g_bSkipComboSearch, true);
                ShowPairMembers();
                SetFlag(&SearchState::g_bComboSelected, true);
            }
        }
    }
    // Lowered on every path, so the kept pair lasts for this call alone.
    SetFlag(&SearchState::g_bKeepPair, false);
}

// The two cap boxes exclude each other: ticking either clears the other, and unticking one lifts
// the cap.
void CKorvoView::OnAutoLevel()
{
    if (m_form.GetCheck(IDC_AUTO_LEVEL)) {
        m_form.SetCheck(IDC_LEVEL_CAP, false);
        // With no target demon chosen the cap keeps its value.
        if (m_state.g_nSlot >= 0)
            m_state.g_nLevelCap = TargetLevel();
    } else {
        m_state.g_nLevelCap = kNoLevelCap;
    }
    RefreshSearch();
}

void CKorvoView::OnLevelCap()
{
    if (m_form.GetCheck(IDC_LEVEL_CAP)) {
        m_form.SetCheck(IDC_AUTO_LEVEL, false);
        m_state.g_nLevelCap = ReadNumber(m_form.GetText(IDC_LEVEL_CAP_VALUE));
    } else {
        m_state.g_nLevelCap = kNoLevelCap;
    }
    RefreshSearch();
}

void CKorvoView::OnChangeLevelCap()
{
    if (m_form.GetCheck(IDC_LEVEL_CAP))
        OnLevelCap();
}

void CKorvoView::OnAutoLevelLabel()
{
    m_form.SetCheck(IDC_AUTO_LEVEL, !m_form.GetCheck(IDC_AUTO_LEVEL));
    OnAutoLevel();
}

void CKorvoView::OnLevelCapLabel()
{
    m_form.SetCheck(IDC_LEVEL_CAP, !m_form.GetCheck(IDC_LEVEL_CAP));
    OnLevelCap();
}

void CKorvoView::OnLevelCapLabel2()
{
    OnLevelCapLabel();
}

// Replays the selection handler that fits the view. Without a fusable target nothing is searched,
// but the new cap stays stored.
void CKorvoView::RefreshSearch()
{
    if (!m_state.g_bTargetFusable)
        return;
    if (m_state.g_bPairSelected)
        OnSelchangeRacePairs();
    else
        OnSelchangeRaceMembers();
}

void CKorvoView::OnSelchangeMaterialRace()
{
    // The entry index is itself the race number, 0 meaning no filter; a negative index leaves the
    // filter as it was.
    const int entry = m_form.GetCurSel(IDC_MATERIAL_RACE);
    if (entry < 0)
        return;
    m_state.g_nMaterialRace = entry;
    SetFlag(&SearchState::g_bMaterialFilter, false);
    if (entry != 0)
        SetFlag(&SearchState::g_bMaterialFilter, true);
    if (m_state.g_bTargetFusable)
        OnSelchangeRaceMembers();
    else
        OnSelchangeRace();
}

void CKorvoView::OnEditchangeMaterialRace()
{
    // Selecting the stored entry again discards whatever was typed.
    m_form.SetCurSel(IDC_MATERIAL_RACE, m_state.g_nMaterialRace);
    OnSelchangeMaterialRace();
}

} // namespace zephalon
