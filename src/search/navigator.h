// The navigator controller: the search state, the race-pair and material-pair
// searches, and the handler of every notification of the navigator form.
//
// It reaches the form only through ControlOps. A front end creates one form and
// one CKorvoView over it, routes every notification through DispatchNotification
// (event_map.h), and calls OnInitialUpdate whenever the form is (re)initialised.
//
// One class, defined in four files, one part of the controller each:
//   controller.cpp            start-up; the handlers of the target, the level list, the race
//                             pairs, the materials and the results; the controller operations;
//                             the status panes and the flags
//   switches.cpp              the switches and filters: NEUTRAL, reverse, both level caps and
//                             the material race, and the search they refresh
//   race_pair_search.cpp      the race-pair search
//   material_pair_search.cpp  the material-pair search and the current pair
// event_map.cpp maps each notification to its handler.
#pragma once

#include "form/control_ops.h"
#include "search/search_state.h"

namespace zephalon {

class CKorvoView {
public:
    explicit CKorvoView(ControlOps& form);
    virtual ~CKorvoView() = default;
    CKorvoView(const CKorvoView&) = delete;
    CKorvoView& operator=(const CKorvoView&) = delete;

    const SearchState& State() const { return m_state; }
    ControlOps& Form() const { return m_form; }

    // The form's first update, run again for each new or opened document. The three
    // combo boxes are filled the first time only; what lasts for the whole run (the
    // switches, the caps, the panes) stays, and the first race is chosen afresh.
    void OnInitialUpdate();

    // Notification handlers (controller.cpp)
    void OnNeutralRaceSearch();
    void OnSelchangeRacePairs();
    void OnSelchangeRaceMembers();
    void OnSelchangeRace();
    void OnSelchangeLevelList();
    void OnEditchangeRace();
    void OnSelchangeMaterialA();
    void OnSelchangeMaterialB();
    void OnEditchangeLevelList();
    void OnSelchangeResults();

    // Notification handlers of the switches and filters (switches.cpp)
    void OnNeutral();
    void OnReverse();
    void OnAutoLevel();
    void OnLevelCap();
    void OnChangeLevelCap();
    void OnAutoLevelLabel();
    void OnLevelCapLabel();
    void OnLevelCapLabel2();
    void OnEditchangeMaterialRace();
    void OnSelchangeMaterialRace();

    // Race-pair search (race_pair_search.cpp)
    virtual void ShowRacePair(int a, int b);
    virtual void SearchRacePairs(int t);
    void TestRacePair(int a, int b, int t);
    void TestNeutralPair(int a, int b);
    void TestPairLevel(int a, int b);
    bool PairCanReachTarget(int a, int b) const;
    void AddRacePair(int a, int b);

    // Material-pair search (material_pair_search.cpp)
    void ShowPairMembers();
    void SearchCombos();
    void AddCombo(int slotA, int slotB);
    void SearchAllCombos();

    // Controller operations (controller.cpp; RefreshSearch in switches.cpp)
    void ResetSearch();
    void FillRaceMembers(int raceIndex);
    void ShowSpecialRecipe();
    void RefreshSearch();

    // Status panes (controller.cpp)
    void ShowTargetStatus(int raceIndex, int slot);
    void ShowMaterialA(int raceIndex, int slot);
    void ShowMaterialB(int raceIndex, int slot);
    void ClearMaterialPanes();
    void EnableFusionControls();
    void EnterNormalMode();
    void ShowNoNormalFusion();

private:
    // controller.cpp
    void FillCombos();
    // Inline: every caller names its flag, so that the echo is found when compiled.
    void SetFlag(bool SearchState::*flag, bool value)
    {
        m_state.*flag = value;
        EchoFlag(flag);
    }
    void EchoFlag(bool SearchState::*flag)
    {
        for (const FlagEcho& echo : kFlagEchoes) {
            if (echo.flag == flag) {
                m_form.SetText(echo.echoId, m_state.*flag ? "1" : "0");
                return;
            }
        }
    }
    // material_pair_search.cpp
    void SetCurrentPair(int raceA, int raceB);
    void ResetResults();
    // controller.cpp
    bool SpecialInfoIsEmpty() const;
    int TargetLevel() const;

    ControlOps& m_form;
    SearchState m_state;
    bool m_filled = false;
};

} // namespace zephalon
