/*
 * Works fusion in both directions from the same chart and level windows: Fuse goes from two
 * materials to a result, WindowCombos from a result back to its pairs. FuseWithEvery runs Fuse
 * over the level list.
 */
#include "plan/forward_fusion.h"

#include "data/contract.h"
#include "data/level_index.h"
#include "data/races.h"
#include "rules/fusion_rules.h"
#include "data/special.h"

namespace zephalon {

FusionOutcome Fuse(Demon a, Demon b)
{
    Expects(a.IsMember() && b.IsMember(), "only members fuse");
    if (a.race >= kChartRaceCount || b.race >= kChartRaceCount)
        return {FusionVerdict::RaceOutsideChart, std::nullopt, -1, a.race >= kChartRaceCount ? a.race : b.race};
    // FuseRaces counts races from 1, with 0 for no result, so 0 becomes -1 here and 1 becomes race
    // index 0.
    const int race = FuseRaces(a.race, b.race) - 1;
    if (race < 0)
        return {FusionVerdict::RacesDoNotFuse, std::nullopt};
    const int slot = MemberMadeBy(race, LevelOf(a), LevelOf(b));
    if (slot < 0)
        return {FusionVerdict::LevelsTooHigh, std::nullopt, race};
    // The special demon is still returned, so that a caller can name what blocks the fusion.
    if (!IsNormalFusion(race, slot))
        return {FusionVerdict::SpecialResult, Demon(race, slot), race};
    return {FusionVerdict::Made, Demon(race, slot), race};
}

std::vector<FusionRow> FuseWithEvery(Demon demon)
{
    std::vector<FusionRow> rows;
    for (const Demon partner : g_LevelIndex) {
        if (partner != demon)
            rows.push_back({partner, Fuse(demon, partner)});
    }
    return rows;
}

std::vector<Combo> WindowCombos(Demon target)
{
    std::vector<Combo> combos;
    // Membership is tested first, as the lookups after it index by race and slot.
    if (!target.IsMember() || !IsNormalFusion(target))
        return combos;
    const LevelWindow window = TargetWindow(target.race, target.slot);
    for (const RacePair pair : PairsFusingInto(target.race, false)) {
        ForEachCombo(pair.raceA, pair.raceB, window, std::nullopt,
            [&](int i, int j) { combos.push_back({pair.raceA, i, pair.raceB, j}); });
    }
    return combos;
}

} // namespace zephalon
