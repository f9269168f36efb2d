// The fusion-chain planner: a plan for every demon that normal fusion makes,
// from a few fixed inventories, with and without a level cap.
#include "plan/fusion_planner.h"

#include "data/compendium.h"
#include "data/level_index.h"
#include "data/special.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string_view>
#include <vector>

namespace zephalon {
namespace {

Demon Named(std::string_view name)
{
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 0; s < g_RaceCount[r]; ++s) {
            if (Cell(r, s, DF_NAME) == name)
                return {r, s};
        }
    }
    BreakContract("the inventories name demons of the compendium");
}

std::vector<Demon> NamedAll(std::initializer_list<std::string_view> names)
{
    std::vector<Demon> demons;
    for (const std::string_view name : names)
        demons.push_back(Named(name));
    return demons;
}

std::vector<Demon> FusableTargets()
{
    std::vector<Demon> targets;
    for (const Demon d : g_LevelIndex) {
        if (IsNormalFusion(d))
            targets.push_back(d);
    }
    return targets;
}

// A party at the start of the game, one in mid game, and the lowest member of every race.
std::vector<Demon> Inventory(int which)
{
    switch (which) {
    case 0:
        return NamedAll({"ピクシー", "ウィルオウィスプ", "コダマ", "シキガミ", "ガキ"});
    case 1:
        return NamedAll({"ケルピー", "インキュバス", "オニ", "ライジュウ", "ナーガ", "センリ", "アラミタマ"});
    default: {
        std::vector<Demon> lowest;
        for (int r = 0; r < kRaceCount; ++r)
            lowest.push_back({r, g_RaceCount[r] - 1});
        return lowest;
    }
    }
}

// Arguments: the inventory, and the level cap (0 for none).
void BM_PlanEveryTarget(benchmark::State& state)
{
    const std::vector<Demon> targets = FusableTargets();
    PlanRequest request {targets.front(), Inventory(static_cast<int>(state.range(0))), std::nullopt};
    if (state.range(1) > 0)
        request.maxLevel = static_cast<int>(state.range(1));
    int found = 0;
    long fusions = 0;
    for (auto _ : state) {
        found = 0;
        fusions = 0;
        for (const Demon target : targets) {
            request.target = target;
            const Plan plan = PlanFusions(request);
            if (plan.verdict == PlanVerdict::Found) {
                ++found;
                fusions += plan.Fusions();
            }
            benchmark::DoNotOptimize(plan.steps.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(targets.size()));
    state.counters["found"] = found;
    state.counters["fusions"] = static_cast<double>(fusions);
}
BENCHMARK(BM_PlanEveryTarget)
    ->ArgNames({"inventory", "cap"})
    ->ArgsProduct({{0, 1, 2}, {0, 40}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zephalon

BENCHMARK_MAIN();
