// Start-up: from starting the process until its window is shown, the program (its
// first update done) against a main window of the same size showing one Japanese
// label in the dialog font, and against an empty one, each started anew for every
// iteration; with the peak resident memory of each. To show where the time goes,
// the program's start-up taken apart into its steps, and the label window's.
#include "bench_report.h"
#include "private_environment.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace zephalon {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

struct Start {
    bool ok = false;
    double seconds = 0; // from the spawn until the window was shown
    double peakBytes = 0;
    std::string width, height; // of the window shown
    // Each step the probe marked, with the seconds since the mark before (the spawn for the first).
    std::vector<std::pair<std::string, double>> steps;
};

long long Now()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs the probe to its end; it reports on standard output what it marked and when its window was shown.
Start Run(const char* probe, const std::vector<std::string>& arguments)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The platform's notes on what it does not support would fill the report.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> argv {const_cast<char*>(probe)};
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const long long started = Now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string report;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};

    Start start;
    std::istringstream lines(report);
    long long last = started;
    for (std::string name; lines >> name;) {
        long long time = 0;
        if (!(lines >> time))
            return {};
        start.steps.emplace_back(name == "shown" ? "first_paint" : name, static_cast<double>(time - last) / 1e9);
        last = time;
        if (name == "shown") {
            if (!(lines >> start.width >> start.height))
                return {};
            start.ok = true;
            start.seconds = static_cast<double>(time - started) / 1e9;
        }
    }
    // ru_maxrss is in kibibytes on Linux.
    start.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    return start;
}

// One of the programs the benchmark starts, and what its starts came to.
struct Probe {
    Probe() = default;
    Probe(const char* n, const char* p, std::vector<std::string> a)
        : name(n)
        , path(p)
        , arguments(std::move(a))
    {
    }
    const char* name = "";
    const char* path = "";
    std::vector<std::string> arguments;
    double seconds = 0;
    double peakBytes = 0;
    std::vector<std::pair<std::string, double>> steps; // summed over the starts
    int starts = 0;
};

// The averages of the last run, for the report after the table.
std::vector<Probe> g_probes;

void BM_StartUp(benchmark::State& state)
{
    // The first starts fill the page cache and tell the program's window size.
    const Start sized = Run(ZEPHALON_PROGRAM_PROBE, {});
    const std::vector<std::string> size {sized.width, sized.height};
    std::vector<Probe> probes(4);
    probes[0] = {"the program", ZEPHALON_PROGRAM_PROBE, {}};
    probes[1] = {"the Japanese-label window", ZEPHALON_LABEL_PROBE, size};
    probes[2] = {"the empty window", ZEPHALON_EMPTY_PROBE, size};
    probes[3] = {"the program's steps", ZEPHALON_PHASES_PROBE, {}};
    for (const Probe& p : probes) {
        if (!sized.ok || !Run(p.path, p.arguments).ok) {
            state.SkipWithError((std::string("did not start: ") + p.path).c_str());
            return;
        }
    }
    Probe& program = probes[0];
    std::size_t first = 0;
    for (auto _ : state) {
        double programSeconds = 0;
        // Each goes first in turn, so that none always follows the same one.
        for (std::size_t i = 0; i < probes.size(); ++i) {
            Probe& p = probes[(first + i) % probes.size()];
            const Start start = Run(p.path, p.arguments);
            if (!start.ok) {
                state.SkipWithError((std::string("did not start: ") + p.path).c_str());
                return;
            }
            p.seconds += start.seconds;
            p.peakBytes += start.peakBytes;
            if (p.steps.empty())
                p.steps = start.steps;
            else
                for (std::size_t k = 0; k < p.steps.size() && k < start.steps.size(); ++k)
                    p.steps[k].second += start.steps[k].second;
            ++p.starts;
            if (&p == &program)
                programSeconds = start.seconds;
        }
        first = (first + 1) % probes.size();
        state.SetIterationTime(programSeconds);
    }
    for (Probe& p : probes) {
        p.seconds /= p.starts;
        p.peakBytes /= p.starts;
        for (auto& step : p.steps)
            step.second /= p.starts;
    }
    using benchmark::Counter;
    state.counters["label_ms"] = probes[1].seconds * 1e3;
    state.counters["empty_ms"] = probes[2].seconds * 1e3;
    state.counters["peak_MiB"] = program.peakBytes / kMiB;
    state.counters["label_peak_MiB"] = probes[1].peakBytes / kMiB;
    state.SetLabel(sized.width + "x" + sized.height);
    g_probes = std::move(probes);
}
BENCHMARK(BM_StartUp)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

void PrintSteps(const Probe& p)
{
    std::printf("  %s, %.1f ms:", p.name, p.seconds * 1e3);
    for (const auto& [step, seconds] : p.steps)
        std::printf(" %s %.1f", step == "main" ? "process start and loading" : step.c_str(), seconds * 1e3);
    std::printf("\n");
}

void PrintGoals()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("\nStart-up on %s, to the window shown\n", platform ? platform : "the default platform");
    if (g_probes.size() < 4) {
        std::printf("  (not run)\n");
        return;
    }
    const Probe& program = g_probes[0];
    const Probe& label = g_probes[1];
    const Probe& empty = g_probes[2];
    bench::PrintGoal("the program / the Japanese-label window", program.seconds / label.seconds, 1.3);
    bench::PrintRatio("the program / the empty window", program.seconds / empty.seconds);
    bench::PrintGoal("peak memory, the program / the Japanese-label window", program.peakBytes / label.peakBytes, 1.2);
    std::printf("  peak resident memory: the program %.1f MiB, the Japanese-label window %.1f MiB, the empty window %.1f MiB\n",
        program.peakBytes / kMiB, label.peakBytes / kMiB, empty.peakBytes / kMiB);
    std::printf("Where the time goes (ms)\n");
    PrintSteps(g_probes[3]);
    PrintSteps(label);
    PrintSteps(empty);
}

} // namespace
} // namespace zephalon

int main(int argc, char** argv)
{
    // The probes inherit it.
    const zephalon::PrivateEnvironment environment;
    zephalon::bench::Results results;
    if (!environment.Ready() || !zephalon::bench::RunBenchmarks(argc, argv, results))
        return 1;
    zephalon::PrintGoals();
    return 0;
}
