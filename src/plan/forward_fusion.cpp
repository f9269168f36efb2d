#include "plan/forward_fusion.h"

#include "data/contract.h"
#include "data/level_index.h"
#include "data/races.h"
#include "rules/fusion_rules.h"
#include "data/special.h"

#include <array>

namespace zephalon {

namespace {

// The level-list position of every member; -1 for a vacant slot.
struct LevelOrder {
    std::array<std::array<int, kSlotCount>, kRaceCount> positions {};

    LevelOrder()
    {
        for (auto& race : positions)
            race.fill(-1);
        for (int p = 0; p < kLevelEntryCount; ++p)
            positions[g_LevelIndex[p].race][g_LevelIndex[p].slot] = p;
    }
};

const LevelOrder& TheLevelOrder()
{
    static const LevelOrder order;
    return order;
}

// Every combo of every target, filled from Fuse itself in the window's enumeration
// order, so that the lists and forward fusion cannot disagree.
struct ComboTable {
    std::array<std::vector<Combo>, kRaceCount * kSlotCount> byTarget;

    ComboTable()
    {
        for (int a = 0; a < kChartRaceCount; ++a) {
            for (int b = a; b < kChartRaceCount; ++b) {
                for (int i = 0; i < g_RaceCount[a]; ++i) {
                    for (int j = 0; j < g_RaceCount[b]; ++j) {
                        const FusionOutcome made = Fuse({a, i}, {b, j});
                        if (made.verdict == FusionVerdict::Made)
                            byTarget[made.demon->Cell()].push_back({a, i, b, j});
                    }
                }
            }
        }
    }
};

} // namespace

FusionOutcome Fuse(Demon a, Demon b)
{
    Expects(a.IsMember() && b.IsMember(), "only members fuse");
    if (a.race >= kChartRaceCount || b.race >= kChartRaceCount)
        return {FusionVerdict::RaceOutsideChart, std::nullopt};
    const int raceNumber = FuseRaces(a.race, b.race);
    if (raceNumber == 0)
        return {FusionVerdict::RacesDoNotFuse, std::nullopt};
    const int race = raceNumber - 1;
    const int x = LevelOf(a.race, a.slot);
    const int y = LevelOf(b.race, b.slot);
    const int slot = MemberMadeBy(race, x, y);
    if (slot < 0)
        return {FusionVerdict::LevelsTooHigh, std::nullopt};
    if (!IsNormalFusion(race, slot))
        return {FusionVerdict::SpecialResult, Demon(race, slot)};
    return {FusionVerdict::Made, Demon(race, slot)};
}

std::span<const Demon> DemonsInLevelOrder()
{
    return g_LevelIndex;
}

int LevelOrderPosition(Demon demon)
{
    Expects(demon.IsMember(), "a vacant slot has no level-list position");
    return TheLevelOrder().positions[demon.race][demon.slot];
}

std::vector<FusionRow> FuseWithEvery(Demon demon)
{
    std::vector<FusionRow> rows;
    for (const Demon partner : DemonsInLevelOrder()) {
        if (partner != demon)
            rows.push_back({partner, Fuse(demon, partner)});
    }
    return rows;
}

std::span<const Combo> WindowCombos(Demon target)
{
    static const ComboTable table;
    return table.byTarget[target.Cell()];
}

} // namespace zephalon
