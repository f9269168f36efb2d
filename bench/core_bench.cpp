// A user's pick of a target in the member list, on the in-memory form, against
// the least work that shows the same: from the notification to the last pane
// write, both searches, the flag echoes and the level list's selection included.
//
// The floor is written from the tables alone. Before any pick it makes what a
// pick only reads: the levels as integers, each race's producing pairs of the
// chart in both orders with their labels, and the 168 result labels. A pick then
// walks the target race's producing pairs and their member pairs and copies the
// labels into lists that keep their strings' room from pick to pick. It writes
// only what a pick changes after another pick or a race change: the two result
// lists, the target pane, the current pair's race texts, the echoes of the flags
// a pick sets, and the level list's selection. Before timing, every pick's
// output is checked line by line against what the program's form shows.
//
// Each side is timed as it runs alone, the other side's turn before or after
// it: a target's figure is the median of samples of four picks of it, each
// right after a pick of another target on the same side.
#include "bench_report.h"
#include "data/compendium.h"
#include "data/level_index.h"
#include "data/races.h"
#include "data/special.h"
#include "form/control_ids.h"
#include "form/status_panes.h"
#include "headless/headless_navigator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zephalon {
namespace {

using Clock = std::chrono::steady_clock;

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

// The switches a pick is made under.
struct Setting {
    bool neutral = false;
    bool reverse = false;
    int cap = 0; // 0 none, 1 automatic (the target's level), 2 manual at kManualCap
};
constexpr int kManualCap = 50; // what the cap edit holds from the start

// Every text the floor writes is copied here, out of line: the assignment
// inlined at each write costs more instructions than one call to it.
[[gnu::noinline]] void CopyText(std::string& to, std::string_view from)
{
    to.assign(from);
}

// What a pick writes, as the floor holds it. A list keeps its strings from one
// pick to the next and reuses their room: only the first `count` lines are shown.
struct Lines {
    std::vector<std::string> text;
    std::size_t count = 0;

    void Put(std::string_view line) { CopyText(Next(), line); }
    void PutBlank() { Next().clear(); }

private:
    std::string& Next()
    {
        if (count == text.size())
            text.emplace_back();
        return text[count++];
    }
};

struct Shown {
    Lines pairLines;
    Lines resultLines;
    std::array<std::string, 30> targetPane; // in the order of PaneFields()
    std::string raceAText, raceBText;
    int levelEntry = -1;
    std::string_view targetFusable, pairSelected, comboSelected, keepPair, skipComboSearch;
};

class Floor {
public:
    // Everything a pick only reads is made here, once: the levels as integers,
    // each race's producing pairs in both orders with their labels, and the 168
    // result labels.
    Floor()
    {
        for (int r = 0; r < kRaceCount; ++r) {
            for (int s = 0; s < g_RaceCount[r]; ++s) {
                m_level[r][s] = Digits(g_Compendium[r][s][DF_LEVEL]);
                m_label[r][s] = "LV" + std::string(g_Compendium[r][s][DF_LEVEL]) + " " + std::string(g_RaceNames[r])
                    + " " + std::string(g_Compendium[r][s][DF_NAME]);
            }
        }
        for (int p = 0; p < kLevelEntryCount; ++p)
            m_entry[g_LevelIndex[p].race][g_LevelIndex[p].slot] = p;
        bool neutral[kRaceCount] = {};
        for (const int race : g_NeutralRaces)
            neutral[race - 1] = true;
        auto add = [&](int order, int a, int b) {
            const int made = g_FusionChart[a * kChartRaceCount + b];
            if (made == 0)
                return;
            m_producers[made - 1][order].push_back({a, b, neutral[a] && neutral[b],
                std::string(g_RaceNames[a]) + " x " + std::string(g_RaceNames[b])});
        };
        for (int a = 0; a < kChartRaceCount; ++a) {
            for (int b = a; b < kChartRaceCount; ++b)
                add(0, a, b);
        }
        for (int a = kChartRaceCount - 1; a >= 0; --a) {
            for (int b = a; b >= 0; --b)
                add(1, a, b);
        }
        const auto fields = PaneFields();
        for (std::size_t k = 0; k < fields.size() && k < m_paneField.size(); ++k)
            m_paneField[k] = fields[k].field;
    }

    // A race change makes race 0 the current pair of races: a pick that finds no
    // pair leaves that.
    static void ChangeRace(Shown& out)
    {
        out.raceAText = g_Compendium[0][0][DF_RACE];
        out.raceBText = g_Compendium[0][0][DF_RACE];
    }

    void Pick(Target t, Setting setting, Shown& out) const
    {
        const int target = m_level[t.race][t.slot];
        const int next = t.slot + 1 < g_RaceCount[t.race] ? m_level[t.race][t.slot + 1] : 0;
        const int lower = 2 * next - 2;
        const int upper = 2 * target - 2;
        const int cap = setting.cap == 0 ? 1000 : (setting.cap == 1 ? target : kManualCap);
        out.pairLines.count = 0;
        out.resultLines.count = 0;
        const Producer* last = nullptr;
        for (const Producer& pair : m_producers[t.race][setting.reverse ? 1 : 0]) {
            if (setting.neutral && !pair.neutral)
                continue;
            bool reached = false;
            // Members stand from the highest level down: past the window's lower
            // end, no later member of b comes back into it.
            for (int i = 0; i < g_RaceCount[pair.a]; ++i) {
                const int x = m_level[pair.a][i];
                for (int j = 0; j < g_RaceCount[pair.b]; ++j) {
                    const int y = m_level[pair.b][j];
                    if (x + y <= lower)
                        break;
                    if (x + y > upper)
                        continue;
                    reached = true;
                    if (x > cap || y > cap)
                        continue;
                    out.resultLines.Put(m_label[pair.a][i]);
                    out.resultLines.Put(m_label[pair.b][j]);
                    out.resultLines.PutBlank();
                }
            }
            if (reached) {
                out.pairLines.Put(pair.label);
                last = &pair;
            }
        }
        if (last) {
            CopyText(out.raceAText, g_Compendium[last->a][0][DF_RACE]);
            CopyText(out.raceBText, g_Compendium[last->b][0][DF_RACE]);
        }
        const DemonRecord& record = g_Compendium[t.race][t.slot];
        for (std::size_t k = 0; k < m_paneField.size(); ++k)
            CopyText(out.targetPane[k], record[m_paneField[k]]);
        out.levelEntry = m_entry[t.race][t.slot];
        out.targetFusable = "1";
        out.pairSelected = "0";
        out.comboSelected = "0";
        out.keepPair = "0";
        out.skipComboSearch = "0";
    }

private:
    struct Producer {
        int a;
        int b;
        bool neutral; // both races NEUTRAL
        std::string label;
    };

    // Leading spaces, then digits; the level texts hold nothing else.
    static int Digits(std::string_view text)
    {
        std::size_t i = text.find_first_not_of(' ');
        int value = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    }

    int m_level[kRaceCount][kSlotCount] = {};
    int m_entry[kRaceCount][kSlotCount] = {};
    std::string m_label[kRaceCount][kSlotCount];
    std::vector<Producer> m_producers[kRaceCount][2]; // forward, reverse
    std::array<DemonField, 30> m_paneField {};
};

// What the program's form shows otherwise than the floor after the same pick; empty when nothing.
std::string Difference(const HeadlessForm& form, const Shown& shown)
{
    auto lines = [&](int id) { return form.Control(id)->lines; };
    auto text = [&](int id) { return form.Control(id)->text; };
    auto same = [](const std::vector<std::string>& form, const Lines& floor) {
        return std::equal(form.begin(), form.end(), floor.text.begin(),
            floor.text.begin() + static_cast<std::ptrdiff_t>(floor.count));
    };
    if (!same(lines(IDC_RACE_PAIRS), shown.pairLines))
        return "the race pairs";
    if (!same(lines(IDC_RESULTS), shown.resultLines))
        return "the results";
    const auto fields = PaneFields();
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (text(fields[k].target) != shown.targetPane[k] || !text(fields[k].materialA).empty()
            || !text(fields[k].materialB).empty())
            return "the panes";
    }
    if (text(IDC_RACE_A_TEXT) != shown.raceAText || text(IDC_RACE_B_TEXT) != shown.raceBText)
        return "the current pair's race texts";
    if (form.Control(IDC_LEVEL_LIST)->selected != shown.levelEntry)
        return "the level list's selection";
    if (!lines(IDC_MATERIAL_A).empty() || !lines(IDC_MATERIAL_B).empty() || form.Control(IDC_RACE_PAIRS)->selected >= 0)
        return "the material lists";
    if (text(IDC_ECHO_TARGET_FUSABLE) != shown.targetFusable || text(IDC_ECHO_PAIR_SELECTED) != shown.pairSelected
        || text(IDC_ECHO_COMBO_SELECTED) != shown.comboSelected || text(IDC_ECHO_KEEP_PAIR) != shown.keepPair
        || text(IDC_ECHO_SKIP_COMBO_SEARCH) != shown.skipComboSearch)
        return "the flag echoes";
    return {};
}

const std::vector<Target>& Targets()
{
    static const std::vector<Target> targets = FusableTargets();
    return targets;
}

// Sets the switches on the program's form as a user would.
void Apply(HeadlessNavigator& nav, Setting s)
{
    if (nav.State().g_bNeutral != s.neutral)
        (void)nav.Form().Click(IDC_NEUTRAL);
    if (nav.State().g_bReverse != s.reverse)
        (void)nav.Form().Click(IDC_REVERSE);
    if (nav.Form().GetCheck(IDC_AUTO_LEVEL) != (s.cap == 1))
        (void)nav.Form().Click(IDC_AUTO_LEVEL);
    if (nav.Form().GetCheck(IDC_LEVEL_CAP) != (s.cap == 2))
        (void)nav.Form().Click(IDC_LEVEL_CAP);
}

// Each side is timed on its own, as the program runs alone: a timed pick follows
// the same side's last pick, and the other side runs before or after, in turn.
// Picked one after the other, each side would pay for what the other's pick
// pushed out of the caches: the floor, with the least data, more than the program.

// The floor's side: what it shows and the race it stands on.
struct FloorSide {
    const Floor& floor;
    Shown shown;
    int race = 0;

    explicit FloorSide(const Floor& f)
        : floor(f)
    {
        Floor::ChangeRace(shown); // as start-up leaves it
    }

    void ChooseRace(int r)
    {
        if (race != r)
            Floor::ChangeRace(shown);
        race = r;
    }

    void Pick(Target t, Setting setting)
    {
        ChooseRace(t.race);
        floor.Pick(t, setting, shown);
        benchmark::DoNotOptimize(shown.resultLines.text.data());
    }
};

// The program's pick of a target, its race chosen first (not timed) where it changes.
double ProgramPick(HeadlessNavigator& nav, Target t)
{
    if (nav.Form().GetCurSel(IDC_RACE) != t.race)
        (void)nav.Form().Pick(IDC_RACE, t.race);
    const Clock::time_point start = Clock::now();
    (void)nav.Form().Pick(IDC_RACE_MEMBERS, t.slot);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The floor's pick of a target, its race chosen first (not timed) where it changes, as the program's is.
double FloorPick(FloorSide& side, Target t, Setting setting)
{
    side.ChooseRace(t.race);
    const Clock::time_point start = Clock::now();
    side.Pick(t, setting);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Every target once on both sides, in race order, each pick checked against the
// form. Returns false when the floor does not show what the form shows.
bool CheckAll(HeadlessNavigator& nav, FloorSide& side, Setting setting)
{
    for (const Target t : Targets()) {
        (void)ProgramPick(nav, t);
        side.Pick(t, setting);
        if (const std::string difference = Difference(nav.Form(), side.shown); !difference.empty()) {
            std::fprintf(stderr, "core_bench: for %s the floor differs from the form in %s\n",
                std::string(g_Compendium[t.race][t.slot][DF_NAME]).c_str(), difference.c_str());
            return false;
        }
    }
    return true;
}

// Every target once on each side, in race order, so that every pick changes the
// target; the side that goes first given.
void PickAll(HeadlessNavigator& nav, FloorSide& side, Setting setting, bool programFirst, double& programSeconds,
    double& floorSeconds)
{
    auto program = [&] {
        for (const Target t : Targets())
            programSeconds += ProgramPick(nav, t);
    };
    auto floor = [&] {
        for (const Target t : Targets())
            floorSeconds += FloorPick(side, t, setting);
    };
    if (programFirst) {
        program();
        floor();
    } else {
        floor();
        program();
    }
}

// Every fusable target picked once, no switch on.
void BM_PickEveryTarget(benchmark::State& state)
{
    HeadlessNavigator nav;
    const Floor floor;
    FloorSide side(floor);
    if (!CheckAll(nav, side, {})) {
        state.SkipWithError("the floor does not show what the program shows");
        return;
    }
    double floorTotal = 0;
    bool programFirst = true;
    for (auto _ : state) {
        double p = 0;
        double f = 0;
        PickAll(nav, side, {}, programFirst, p, f);
        programFirst = !programFirst;
        state.SetIterationTime(p);
        floorTotal += f;
    }
    state.counters["floor_us"] = benchmark::Counter(floorTotal * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["targets"] = static_cast<double>(Targets().size());
}
BENCHMARK(BM_PickEveryTarget)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A sample of one target: this many of its picks on each side, each right after
// a pick of another target on the same side (not timed), so that every timed pick
// changes the target. The sum of a few picks of about a microsecond leaves the
// clock's step of 10 ns a smaller share.
constexpr std::size_t kPicksPerSample = 4;
// Rounds over all targets; each target's figure is the median of its samples.
constexpr int kSampleRounds = 150;

// The samples of each target, the program's and the floor's, one a round.
struct PickTimes {
    std::vector<std::vector<double>> program, floor;
};
PickTimes g_times;

// Each target on its own: its samples, the side that goes first alternating.
void BM_PickEachTarget(benchmark::State& state)
{
    HeadlessNavigator nav;
    const Floor floor;
    FloorSide side(floor);
    const std::vector<Target>& targets = Targets();
    g_times.program.assign(targets.size(), {});
    g_times.floor.assign(targets.size(), {});
    double floorTotal = 0;
    std::size_t round = 0;
    for (auto _ : state) {
        double programRound = 0;
        for (std::size_t n = 0; n < targets.size(); ++n) {
            const Target t = targets[n];
            // The target before it in race order, or after it for the first.
            const Target away = targets[n == 0 ? 1 : n - 1];
            auto program = [&] {
                (void)ProgramPick(nav, away);
                return ProgramPick(nav, t);
            };
            auto least = [&] {
                side.Pick(away, {});
                return FloorPick(side, t, {});
            };
            double p = 0;
            double f = 0;
            for (std::size_t k = 0; k < kPicksPerSample; ++k) {
                if ((round + n + k) % 2 == 0) {
                    p += program();
                    f += least();
                } else {
                    f += least();
                    p += program();
                }
            }
            g_times.program[n].push_back(p);
            g_times.floor[n].push_back(f);
            programRound += p;
            floorTotal += f;
        }
        state.SetIterationTime(programRound);
        ++round;
    }
    if (!Difference(nav.Form(), side.shown).empty())
        state.SkipWithError("the floor does not show what the program shows");
    state.counters["floor_us"] = benchmark::Counter(floorTotal * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["samples"] = static_cast<double>(round);
}
BENCHMARK(BM_PickEachTarget)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(kSampleRounds);

// Every target under every setting of NEUTRAL, the reverse order and the cap (none, automatic, manual).
void BM_Sweep(benchmark::State& state)
{
    HeadlessNavigator nav;
    const Floor floor;
    FloorSide side(floor);
    std::vector<Setting> settings;
    for (const bool neutral : {false, true}) {
        for (const bool reverse : {false, true}) {
            for (const int cap : {0, 1, 2})
                settings.push_back({neutral, reverse, cap});
        }
    }
    for (const Setting s : settings) {
        Apply(nav, s);
        if (!CheckAll(nav, side, s)) {
            state.SkipWithError("the floor does not show what the program shows");
            return;
        }
    }
    double floorTotal = 0;
    bool programFirst = true;
    for (auto _ : state) {
        double p = 0;
        double f = 0;
        for (const Setting s : settings) {
            Apply(nav, s);
            PickAll(nav, side, s, programFirst, p, f);
            programFirst = !programFirst;
        }
        state.SetIterationTime(p);
        floorTotal += f;
    }
    state.counters["floor_ms"] = benchmark::Counter(floorTotal * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["picks"] = static_cast<double>(Targets().size() * settings.size());
}
BENCHMARK(BM_Sweep)->UseManualTime()->Unit(benchmark::kMillisecond);

double Median(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void PrintGoals(const bench::Results& results)
{
    bench::PrintHeading("A pick of a target against its floor (the least work showing the same)");
    std::size_t worst = 0;
    double worstRatio = NAN;
    for (std::size_t n = 0; n < g_times.program.size(); ++n) {
        const double ratio = Median(g_times.program[n]) / Median(g_times.floor[n]);
        if (std::isnan(worstRatio) || ratio > worstRatio) {
            worstRatio = ratio;
            worst = n;
        }
    }
    std::string worstName = "worst target";
    if (!std::isnan(worstRatio)) {
        const Target t = Targets()[worst];
        auto us = [](const std::vector<double>& samples) {
            return std::to_string(Median(samples) / kPicksPerSample * 1e6).substr(0, 4);
        };
        worstName += " (" + std::string(g_Compendium[t.race][t.slot][DF_NAME]) + ", " + us(g_times.program[worst])
            + " us against " + us(g_times.floor[worst]) + " us a pick) / its floor";
    }
    bench::PrintGoal(worstName, worstRatio, 1.3);
    const char* every = "BM_PickEveryTarget/manual_time";
    std::printf("  %7.3fx %21s every target once / the floor\n",
        results.Seconds(every) * 1e6 / results.Counter(every, "floor_us"), "");
    const char* sweep = "BM_Sweep/manual_time";
    bench::PrintGoal("the full sweep / the floor", results.Seconds(sweep) * 1e3 / results.Counter(sweep, "floor_ms"), 1.2);
}

} // namespace
} // namespace zephalon

int main(int argc, char** argv)
{
    zephalon::bench::Results results;
    if (!zephalon::bench::RunBenchmarks(argc, argv, results))
        return 1;
    zephalon::PrintGoals(results);
    return 0;
}
