// Race-pair search: every pair of chart races that fuses into the target race,
// narrowed by the material-race filter, the NEUTRAL restriction and, with a
// fusable target demon, the level window.
#include "form/control_ids.h"
#include "data/level_index.h"
#include "rules/fusion_rules.h"
#include "search/navigator.h"
#include "data/races.h"
#include "data/contract.h"

#include <array>
#include <string>
#include <string_view>

namespace zephalon {

namespace {

// The label of every chart pair, made once: a search that lists pairs makes none.
std::string_view PairLabel(int a, int b)
{
    static const auto labels = [] {
        std::array<std::string, kChartRaceCount * kChartRaceCount> made;
        for (int x = 0; x < kChartRaceCount; ++x) {
            for (int y = 0; y < kChartRaceCount; ++y)
                made[static_cast<std::size_t>(x * kChartRaceCount + y)].append(RaceName(x)).append(" x ").append(RaceName(y));
        }
        return made;
    }();
    Expects(a >= 0 && a < kChartRaceCount && b >= 0 && b < kChartRaceCount, "a race pair of the chart");
    return labels[static_cast<std::size_t>(a * kChartRaceCount + b)];
}

} // namespace

// Flattened, as the combo search is: each listed pair's tests and write go in the loop.
[[gnu::flatten]] void CKorvoView::SearchRacePairs(int t)
{
    m_state.g_nPairCount = 0;
    m_form.ResetContent(IDC_RACE_PAIRS);
    // Forward: smaller index as material A, ascending. Reverse: larger index as A,
    // descending. Of the chart's pairs only those that fuse into t can pass.
    for (const RacePair pair : PairsFusingInto(t, m_state.g_bReverse))
        TestRacePair(pair.raceA, pair.raceB, t);
}

void CKorvoView::TestRacePair(int a, int b, int t)
{
    const int material = m_state.g_nMaterialRace;
    if (material != 0 && material != a + 1 && material != b + 1)
        return;
    if (!RacesFuseInto(a, b, t))
        return;
    if (m_state.g_bNeutral)
        TestNeutralPair(a, b);
    else
        TestPairLevel(a, b);
}

void CKorvoView::TestNeutralPair(int a, int b)
{
    if (IsNeutralRace(a) && IsNeutralRace(b))
        TestPairLevel(a, b);
}

void CKorvoView::TestPairLevel(int a, int b)
{
    if (!m_state.g_bTargetFusable || PairCanReachTarget(a, b))
        AddRacePair(a, b);
}

bool CKorvoView::PairCanReachTarget(int a, int b) const
{
    return PairReachesSlot(a, b, m_state.g_nRace, m_state.g_nSlot);
}

void CKorvoView::AddRacePair(int a, int b)
{
    // The chart gives at most 32 pairs; a full table takes no more, list and table stay in step.
    if (m_state.g_nPairCount >= kRacePairCapacity)
        return;
    m_state.g_RacePairs[m_state.g_nPairCount++] = {a, b};
    ShowRacePair(a, b);
}

void CKorvoView::ShowRacePair(int a, int b)
{
    m_form.AddString(IDC_RACE_PAIRS, PairLabel(a, b));
}

} // namespace zephalon
