// The navigator's search state, under the names the controller's rules use.
// One object per navigator; the running program has exactly one.
#pragma once

#include "form/control_ids.h"
#include "rules/fusion_rules.h"

#include <span>

namespace zephalon {

inline constexpr int kRacePairCapacity = 99;

// The level cap switched off: no demon is above it.
inline constexpr int kNoLevelCap = kMaxLevel;
inline constexpr int kComboCapacity = 500;

// Spacing of the result list: each combo takes these many lines.
inline constexpr int kLinesPerCombo = 3;

struct SearchState {
    int g_nRace = 0; // target race index: the entry of the race selector
    int g_nSlot = 0; // target slot; -1 while no target demon is selected
    int g_nRaceA = 0; // current race pair
    int g_nRaceB = 0;
    int g_nMaterialRace = 0; // 0 = no filter, else the race number one material must have
    int g_nLevelEntry = 0; // level-list entry last chosen
    int g_nLevelCap = 50; // kNoLevelCap while the cap is switched off

    RacePair g_RacePairs[kRacePairCapacity] = {};
    int g_nPairCount = 0;
    Combo g_Combos[kComboCapacity] = {};
    int g_nComboCount = 0;

    // Flags, each mirrored into a hidden edit whenever it changes
    bool g_bNoNormalFusion = false; // the target race is one the chart never produces
    bool g_bReverse = false;
    bool g_bNeutral = false;
    bool g_bMaterialFilter = false;
    bool g_bComboSelected = false;
    bool g_bTargetFusable = false; // a target of fusion kind "0" is chosen
    bool g_bPairSelected = false;
    bool g_bKeepPair = false; // ShowPairMembers keeps the pair its caller set
    bool g_bSkipComboSearch = false; // ShowPairMembers leaves the result list alone
};

// Each flag and the hidden edit that echoes it, in the order the first update echoes them.
struct FlagEcho {
    bool SearchState::*flag;
    int echoId;
};

inline constexpr FlagEcho kFlagEchoes[] = {
    {&SearchState::g_bNoNormalFusion, IDC_ECHO_NO_NORMAL_FUSION},
    {&SearchState::g_bReverse, IDC_ECHO_REVERSE},
    {&SearchState::g_bNeutral, IDC_ECHO_NEUTRAL},
    {&SearchState::g_bMaterialFilter, IDC_ECHO_MATERIAL_FILTER},
    {&SearchState::g_bComboSelected, IDC_ECHO_COMBO_SELECTED},
    {&SearchState::g_bTargetFusable, IDC_ECHO_TARGET_FUSABLE},
    {&SearchState::g_bPairSelected, IDC_ECHO_PAIR_SELECTED},
    {&SearchState::g_bKeepPair, IDC_ECHO_KEEP_PAIR},
    {&SearchState::g_bSkipComboSearch, IDC_ECHO_SKIP_COMBO_SEARCH},
};

std::span<const FlagEcho> FlagEchoes();

} // namespace zephalon
