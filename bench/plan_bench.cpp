// The fusion planner: a plan for every demon that normal fusion makes, from a few
// fixed inventories, with and without a level cap; and each target's own time,
// the slowest against a bound. The search for the fewest distinct steps is
// bounded by a count of recipes tried (kPlanSearchBound), so the slowest target
// is the one whose search runs to that count.
#include "plan/fusion_planner.h"

#include "bench_report.h"

#include "data/compendium.h"
#include "data/level_index.h"
#include "data/special.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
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

using Clock = std::chrono::steady_clock;

// The planner window plans on a thread of its own and the command line answers
// once: a plan is to come within a tenth of a second, the slowest included, as
// an answer that feels immediate does.
constexpr double kSlowestPlanBoundSeconds = 0.1;

// The slowest target of one run: its fastest time over the iterations.
struct Slowest {
    std::string name;
    double seconds = 0;
};
std::vector<Slowest> g_slowest;

// Arguments: the inventory, and the level cap (0 for none).
void BM_PlanEveryTarget(benchmark::State& state)
{
    const std::vector<Demon> targets = FusableTargets();
    PlanRequest request {targets.front(), Inventory(static_cast<int>(state.range(0))), std::nullopt};
    if (state.range(1) > 0)
        request.maxLevel = static_cast<int>(state.range(1));
    int found = 0;
    long fusions = 0;
    std::vector<double> fastest(targets.size(), std::numeric_limits<double>::infinity());
    for (auto _ : state) {
        found = 0;
        fusions = 0;
        for (std::size_t n = 0; n < targets.size(); ++n) {
            const Demon target = targets[n];
            request.target = target;
            const Clock::time_point start = Clock::now();
            const Plan plan = PlanFusions(request);
            fastest[n] = std::min(fastest[n], std::chrono::duration<double>(Clock::now() - start).count());
            if (plan.verdict == PlanVerdict::Found) {
                ++found;
                fusions += plan.Fusions();
            }
            benchmark::DoNotOptimize(plan.steps.data());
        }
    }
    std::size_t slowest = 0;
    for (std::size_t n = 0; n < targets.size(); ++n) {
        if (fastest[n] > fastest[slowest])
            slowest = n;
    }
    g_slowest.push_back({std::string(Cell(targets[slowest], DF_NAME)) + ", inventory " + std::to_string(state.range(0))
            + (state.range(1) > 0 ? ", cap " + std::to_string(state.range(1)) : ""),
        fastest[slowest]});
    state.counters["slowest_ms"] = fastest[slowest] * 1e3;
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

int main(int argc, char** argv)
{
    using namespace zephalon;
    bench::Results results;
    if (!bench::RunBenchmarks(argc, argv, results))
        return 1;
    bench::PrintHeading("The planner's slowest target, each target timed alone (its fastest of the iterations)");
    const Slowest* worst = nullptr;
    for (const Slowest& s : g_slowest) {
        if (!worst || s.seconds > worst->seconds)
            worst = &s;
    }
    bench::PrintGoal(worst ? "slowest target (" + worst->name + ")" : "slowest target",
        worst ? worst->seconds * 1e3 : NAN, kSlowestPlanBoundSeconds * 1e3, "ms");
    return 0;
}
