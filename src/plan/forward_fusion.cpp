#include "plan/forward_fusion.h"

#include "data/contract.h"
#include "data/level_index.h"
#include "data/races.h"
#include "rules/fusion_rules.h"
#include "data/special.h"

#include <array>

namespace zephalon {

namespace {

// The combos of each target, made the first time the target's are asked for, by
// the window's own rule in its order: the chart pairs that fuse into the target's
// race, and of each the member pairs in the target's level window. Made all at
// once they would cost a first plan a third of a millisecond.
struct ComboTable {
    std::array<std::vector<Combo>, kRaceCount * kSlotCount> byTarget;
    std::array<bool, kRaceCount * kSlotCount> made {};

    std::span<const Combo> Of(Demon target)
    {
        const int cell = target.Cell();
        if (!made[cell]) {
            made[cell] = true;
            if (target.IsMember() && IsNormalFusion(target)) {
                const LevelWindow window = TargetWindow(target.race, target.slot);
                for (const RacePair pair : PairsFusingInto(target.race, false)) {
                    ForEachCombo(pair.raceA, pair.raceB, window, std::nullopt,
                        [&](int i, int j) { byTarget[cell].push_back({pair.raceA, i, pair.raceB, j}); });
                }
            }
        }
        return byTarget[cell];
    }
};

} // namespace

FusionOutcome Fuse(Demon a, Demon b)
{
    Expects(a.IsMember() && b.IsMember(), "only members fuse");
    if (a.race >= kChartRaceCount || b.race >= kChartRaceCount)
        return {FusionVerdict::RaceOutsideChart, std::nullopt, -1, a.race >= kChartRaceCount ? a.race : b.race};
    const int race = FuseRaces(a.race, b.race) - 1;
    if (race < 0)
        return {FusionVerdict::RacesDoNotFuse, std::nullopt};
    const int slot = MemberMadeBy(race, LevelOf(a), LevelOf(b));
    if (slot < 0)
        return {FusionVerdict::LevelsTooHigh, std::nullopt, race};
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

std::span<const Combo> WindowCombos(Demon target)
{
    static ComboTable table;
    return table.Of(target);
}

} // namespace zephalon
