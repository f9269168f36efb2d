// Runs the registered benchmarks with the console report, keeps every run, and
// prints measured times against their limits and goals after the table.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zephalon::bench {

inline constexpr double kFrameSeconds = 1.0 / 60.0;

class Results final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // With repetitions the median stands for the run; otherwise the one run does.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            m_runs[run.run_name.str()] = run;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Real time per iteration in seconds, or NaN when the run was filtered out.
    double Seconds(const std::string& name) const
    {
        const auto it = m_runs.find(name);
        if (it == m_runs.end())
            return NAN;
        return it->second.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(it->second.time_unit);
    }

    double Counter(const std::string& name, const std::string& counter) const
    {
        const auto it = m_runs.find(name);
        if (it == m_runs.end())
            return NAN;
        const auto c = it->second.counters.find(counter);
        return c == it->second.counters.end() ? NAN : static_cast<double>(c->second);
    }

private:
    std::map<std::string, Run> m_runs;
};

inline void PrintHeading(const char* heading)
{
    std::printf("\n%s\n", heading);
}

// One line: what, its value, the goal it is held to, and whether it is met.
inline void PrintGoal(const std::string& what, double value, double goal, const char* unit = "x")
{
    if (std::isnan(value)) {
        std::printf("  %-36s %s\n", "(not run)", what.c_str());
        return;
    }
    std::printf("  %7.3f%-2s goal <= %5.3f%-2s %-7s %s\n", value, unit, goal, unit, value <= goal ? "met" : "MISSED",
        what.c_str());
}

// One line: what and its value, held to no goal.
inline void PrintRatio(const std::string& what, double value, const char* unit = "x")
{
    if (std::isnan(value)) {
        std::printf("  %-36s %s\n", "(not run)", what.c_str());
        return;
    }
    std::printf("  %7.3f%-2s %26s %s\n", value, unit, "", what.c_str());
}

// Repetitions run in a random order across all benchmarks, their medians reported:
// a window's times drift with the machine's load, and sequential repetitions of
// one side and then the other gave ratios that differed by half from run to run;
// many short repetitions keep the sides' turns close together.
inline const std::vector<std::string> kInterleavedRepetitions = {"--benchmark_repetitions=30",
    "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.05", "--benchmark_report_aggregates_only=true"};

// Initialises the library, runs what the command line selects into `results`.
// Each of `defaults` ("--benchmark_flag=value") holds unless the command line
// sets the same flag. Returns false when the arguments were not understood.
inline bool RunBenchmarks(int argc, char** argv, Results& results, std::vector<std::string> defaults = {})
{
    std::vector<char*> args(argv, argv + argc);
    for (std::string& flag : defaults) {
        const std::string name = flag.substr(0, flag.find('=') + 1);
        const bool given = std::any_of(argv + 1, argv + argc, [&](const char* arg) { return std::string_view(arg).starts_with(name); });
        if (!given)
            args.push_back(flag.data());
    }
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks(&results);
    benchmark::Shutdown();
    return true;
}

} // namespace zephalon::bench
