// Start-up: from starting the process until its window is shown, the program (its
// first update done) against an empty Qt main window of the same size started the
// same way, each started anew for every iteration. Beside them, for where the
// difference lies, the form's widgets alone in such a window, with no program
// behind them. Also the peak resident memory of the program and the empty window.
#include "bench_report.h"
#include "private_environment.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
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
};

long long Now()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs the probe to its end; it reports on standard output when its window was shown.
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
    long long shown = 0;
    std::istringstream fields(report);
    if (!(fields >> shown >> start.width >> start.height))
        return {};
    start.ok = true;
    start.seconds = static_cast<double>(shown - started) / 1e9;
    // ru_maxrss is in kibibytes on Linux.
    start.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    return start;
}

// One of the programs the benchmark starts, and what its starts came to.
struct Probe {
    const char* path;
    std::vector<std::string> arguments;
    double seconds = 0;
    double peakBytes = 0;
};

void BM_StartUp(benchmark::State& state)
{
    // The first starts fill the page cache and tell the program's window size.
    const Start sized = Run(ZEPHALON_PROGRAM_PROBE, {});
    const std::vector<std::string> size {sized.width, sized.height};
    Probe probes[] = {{ZEPHALON_PROGRAM_PROBE, {}}, {ZEPHALON_EMPTY_PROBE, size}, {ZEPHALON_FORM_PROBE, size}};
    Probe& program = probes[0];
    for (const Probe& p : probes) {
        if (!sized.ok || !Run(p.path, p.arguments).ok) {
            state.SkipWithError((std::string("did not start: ") + p.path).c_str());
            return;
        }
    }
    std::size_t first = 0;
    for (auto _ : state) {
        double programSeconds = 0;
        // Each goes first in turn, so that none always follows the same one.
        for (std::size_t i = 0; i < std::size(probes); ++i) {
            Probe& p = probes[(first + i) % std::size(probes)];
            const Start start = Run(p.path, p.arguments);
            if (!start.ok) {
                state.SkipWithError((std::string("did not start: ") + p.path).c_str());
                return;
            }
            p.seconds += start.seconds;
            p.peakBytes += start.peakBytes;
            if (&p == &program)
                programSeconds = start.seconds;
        }
        first = (first + 1) % std::size(probes);
        state.SetIterationTime(programSeconds);
    }
    using benchmark::Counter;
    state.counters["empty_ms"] = Counter(probes[1].seconds * 1e3, Counter::kAvgIterations);
    state.counters["form_ms"] = Counter(probes[2].seconds * 1e3, Counter::kAvgIterations);
    state.counters["peak_MiB"] = Counter(program.peakBytes / kMiB, Counter::kAvgIterations);
    state.counters["empty_peak_MiB"] = Counter(probes[1].peakBytes / kMiB, Counter::kAvgIterations);
    state.SetLabel(sized.width + "x" + sized.height);
}
BENCHMARK(BM_StartUp)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
// As the library names the run.
constexpr const char* kStartUpRun = "BM_StartUp/min_time:2.000/manual_time";

void PrintGoals(const bench::Results& results)
{
    bench::PrintHeading("Start-up against an empty Qt main window, to the window shown");
    const double program = results.Seconds(kStartUpRun) * 1e3;
    const double empty = results.Counter(kStartUpRun, "empty_ms");
    const double form = results.Counter(kStartUpRun, "form_ms");
    bench::PrintGoal("the program / the empty window", program / empty, 1.3);
    std::printf("  %7.3fx %21s the form's widgets alone / the empty window\n", form / empty, "");
    std::printf("  %7.3fx %21s the program / the form's widgets alone\n", program / form, "");
    const double programPeak = results.Counter(kStartUpRun, "peak_MiB");
    const double emptyPeak = results.Counter(kStartUpRun, "empty_peak_MiB");
    std::printf("  peak resident memory: the program %.1f MiB, the empty window %.1f MiB (%.2fx)\n", programPeak,
        emptyPeak, programPeak / emptyPeak);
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
    zephalon::PrintGoals(results);
    return 0;
}
