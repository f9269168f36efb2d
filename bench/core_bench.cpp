// The searches behind every target, on the in-memory form, against the bare
// work they cannot avoid: reading the same chart cells and member pairs and
// building the same label strings with no form behind them.
#include "bench_report.h"
#include "data/compendium.h"
#include "form/control_ids.h"
#include "headless/headless_navigator.h"
#include "data/level_index.h"
#include "rules/fusion_rules.h"
#include "data/races.h"
#include "data/special.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace zephalon {
namespace {

struct Target {
    int race;
    int slot;
};

std::vector<Target> FusableTargets()
{
    std::vector<Target> targets;
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 0; s < g_RaceCount[r]; ++s) {
            if (IsNormalFusion(r, s))
                targets.push_back({r, s});
        }
    }
    return targets;
}

// Makes (race, slot) the target as a user would, so that the state is the target view's.
void Choose(HeadlessNavigator& nav, Target t)
{
    if (nav.Form().GetCurSel(IDC_RACE) != t.race)
        (void)nav.Form().Pick(IDC_RACE, t.race);
    (void)nav.Form().Pick(IDC_RACE_MEMBERS, t.slot);
}

// SearchRacePairs and SearchAllCombos for every fusable target.
void BM_NavigatorAllTargets(benchmark::State& state)
{
    HeadlessNavigator nav;
    const std::vector<Target> targets = FusableTargets();
    long lines = 0;
    for (auto _ : state) {
        for (const Target t : targets) {
            state.PauseTiming();
            Choose(nav, t);
            state.ResumeTiming();
            nav.View().SearchRacePairs(t.race);
            nav.Form().ResetContent(IDC_RESULTS);
            nav.View().SearchAllCombos();
            lines += nav.Form().GetCount(IDC_RESULTS) + nav.Form().GetCount(IDC_RACE_PAIRS);
        }
    }
    benchmark::DoNotOptimize(lines);
    state.counters["targets"] = static_cast<double>(targets.size());
}
BENCHMARK(BM_NavigatorAllTargets)->Unit(benchmark::kMicrosecond);

// The limit: the same chart cells, member pairs and label strings, straight into vectors.
void BM_LimitAllTargets(benchmark::State& state)
{
    const std::vector<Target> targets = FusableTargets();
    std::vector<std::string> pairLines;
    std::vector<std::string> resultLines;
    long lines = 0;
    for (auto _ : state) {
        for (const Target t : targets) {
            pairLines.clear();
            resultLines.clear();
            const LevelWindow window = TargetWindow(t.race, t.slot);
            for (int a = 0; a < kChartRaceCount; ++a) {
                for (int b = a; b < kChartRaceCount; ++b) {
                    if (FuseRaces(a, b) != t.race + 1)
                        continue;
                    bool reachable = false;
                    for (int i = 0; i < g_RaceCount[a] && !reachable; ++i) {
                        for (int j = 0; j < g_RaceCount[b] && !reachable; ++j)
                            reachable = window.Contains(LevelOf(a, i), LevelOf(b, j));
                    }
                    if (!reachable)
                        continue;
                    pairLines.push_back(std::string(RaceName(a)) + " x " + std::string(RaceName(b)));
                    for (int i = 0; i < g_RaceCount[a]; ++i) {
                        for (int j = 0; j < g_RaceCount[b]; ++j) {
                            if (!window.Contains(LevelOf(a, i), LevelOf(b, j)))
                                continue;
                            resultLines.push_back(LevelLabel(a, i));
                            resultLines.push_back(LevelLabel(b, j));
                            resultLines.emplace_back();
                        }
                    }
                }
            }
            lines += static_cast<long>(pairLines.size() + resultLines.size());
        }
    }
    benchmark::DoNotOptimize(lines);
}
BENCHMARK(BM_LimitAllTargets)->Unit(benchmark::kMicrosecond);

// Every target under every combination of NEUTRAL, reverse order and cap (off, automatic, manual 50).
void BM_NavigatorSweep(benchmark::State& state)
{
    HeadlessNavigator nav;
    const std::vector<Target> targets = FusableTargets();
    for (auto _ : state) {
        for (int neutral = 0; neutral < 2; ++neutral) {
            for (int reverse = 0; reverse < 2; ++reverse) {
                for (int cap = 0; cap < 3; ++cap) {
                    if (nav.State().g_bNeutral != (neutral == 1))
                        (void)nav.Form().Click(IDC_NEUTRAL);
                    if (nav.State().g_bReverse != (reverse == 1))
                        (void)nav.Form().Click(IDC_REVERSE);
                    if (nav.Form().GetCheck(IDC_AUTO_LEVEL) != (cap == 1))
                        (void)nav.Form().Click(IDC_AUTO_LEVEL);
                    if (nav.Form().GetCheck(IDC_LEVEL_CAP) != (cap == 2))
                        (void)nav.Form().Click(IDC_LEVEL_CAP);
                    for (const Target t : targets)
                        Choose(nav, t);
                }
            }
        }
    }
    state.counters["searches"] = static_cast<double>(targets.size() * 12);
}
BENCHMARK(BM_NavigatorSweep)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zephalon

int main(int argc, char** argv)
{
    zephalon::bench::Results results;
    if (!zephalon::bench::RunBenchmarks(argc, argv, results))
        return 1;
    zephalon::bench::PrintHeading("Core against its limit");
    zephalon::bench::PrintGoal("every target / the bare work",
        results.Seconds("BM_NavigatorAllTargets") / results.Seconds("BM_LimitAllTargets"), 1.5);
    return 0;
}
