// zephalon-cli: each command as a user runs it, a new process each time, against
// a C++ program that prints one line; and the planner's first plan in a process
// against the same plan again.
#include "bench_report.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

// Measures process start-up as well as work: each timed iteration spawns a fresh child through Run
// and reads the steady clock around it. BM_Run times a command alongside the one-line program,
// while BM_FirstPlan also reads two durations that its probe prints. Both hand their own times to
// the library and leave side figures in counters. After the runs, main looks these up by benchmark
// name and turns them into ratios and goals, so registered names, counter names and lookups must
// agree.
extern char** environ;

namespace zephalon {
namespace {

using Clock = std::chrono::steady_clock;

// Runs the program to its end with standard input from `input` (a file) and
// returns what it wrote to standard output, or nothing when it failed.
bool Run(const std::vector<std::string>& command, const char* input, std::string* output = nullptr)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file actions run in the child in the order they were added: the pipe's write end must
    // become standard output before both original descriptors are closed.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input, O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> argv;
    // The pointers borrow the strings in `command`, which outlive the spawn.
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // argv[0] is taken as a path, with no search through PATH; the child inherits this process's
    // environment.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or the read loop below would never see end of
    // file.
    close(out[1]);
    std::string text;
    char buffer[4096];
    // Reading to the end comes before waitpid: a child that fills the pipe blocks until someone
    // drains it, and waiting first would then hang.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    // A failed spawn leaves no child to wait for, so it is tested first. Death by a signal counts
    // as failure, like a nonzero exit status.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    // On failure the caller's string stays untouched.
    if (output)
        *output = std::move(text);
    return true;
}

struct Case {
    std::string name;
    std::vector<std::string> command;
    // Reads as end of file at once, for commands given no script.
    const char* input = "/dev/null";
};

std::vector<Case> Commands()
{
    const std::string cli = ZEPHALON_CLI;
    return {
        {"races", {cli, "races"}},
        {"demons", {cli, "demons"}},
        {"show", {cli, "show", "ジン"}},
        {"pairs", {cli, "pairs", "ジン"}},
        {"combos", {cli, "combos", "ヨモツイクサ"}},
        {"combos --json", {cli, "combos", "ヨモツイクサ", "--json"}},
        {"fuse one", {cli, "fuse", "ジン"}},
        {"fuse two", {cli, "fuse", "ジン", "ピクシー"}},
        {"plan", {cli, "plan", "ジン", "--have", "ピクシー,ガキ,コダマ"}},
        {"drive", {cli, "drive"}, ZEPHALON_DRIVE_SCRIPT},
    };
}

// Each iteration runs the one-line program and the command one after the other,
// so that both meet the same load on the machine.
void BM_Run(benchmark::State& state, const Case& c)
{
    const std::vector<std::string> oneLine {ZEPHALON_ONE_LINE};
    // An untimed run of each, so a command that cannot run is reported before the loop and the
    // first timed pass does not start cold.
    if (!Run(c.command, c.input) || !Run(oneLine, "/dev/null")) {
        state.SkipWithError(("did not run: " + c.name).c_str());
        return;
    }
    double oneLineSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const bool ran = Run(oneLine, "/dev/null");
        const Clock::time_point between = Clock::now();
        if (!ran || !Run(c.command, c.input)) {
            state.SkipWithError(("did not run: " + c.name).c_str());
            return;
        }
        // `between` ends the one-line interval and starts the command's, so the two share a clock
        // reading and only the command counts as iteration time.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - between).count());
        oneLineSeconds += std::chrono::duration<double>(between - start).count();
    }
    // The sum is divided by the iterations: 0.05 s over 50 of them gives 1 ms.
    state.counters["one_line_ms"] = benchmark::Counter(oneLineSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

// The planner's first plan and a warm one, averaged over new processes.
void BM_FirstPlan(benchmark::State& state)
{
    double first = 0;
    double warm = 0;
    for (auto _ : state) {
        std::string output;
        const Clock::time_point start = Clock::now();
        if (!Run({ZEPHALON_PLAN_PROBE}, "/dev/null", &output)) {
            state.SkipWithError("the plan probe did not run");
            return;
        }
        // This is the probe's whole process; the plan times come from its output instead.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        std::istringstream times(output);
        long long f = 0, w = 0;
        times >> f >> w;
        first += static_cast<double>(f);
        warm += static_cast<double>(w);
    }
    using benchmark::Counter;
    // The probe's figures are taken as nanoseconds: 350000 becomes 350 us here and 0.35 ms in
    // main.
    state.counters["first_us"] = Counter(first / 1e3, Counter::kAvgIterations);
    state.counters["warm_us"] = Counter(warm / 1e3, Counter::kAvgIterations);
}

} // namespace
} // namespace zephalon

int main(int argc, char** argv)
{
    using namespace zephalon;
    const std::vector<Case> cases = Commands();
    // UseManualTime makes the library append "/manual_time" to the run's name, which the lookups
    // below have to include.
    for (const Case& c : cases)
        benchmark::RegisterBenchmark(("BM_Cli/" + c.name).c_str(), BM_Run, c)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FirstPlan", BM_FirstPlan)->UseManualTime()->Unit(benchmark::kMillisecond);

    bench::Results results;
    if (!bench::RunBenchmarks(argc, argv, results))
        return 1;

    bench::PrintHeading("zephalon-cli against a C++ program that prints one line");
    const Case* worst = nullptr;
    double worstRatio = 0;
    for (const Case& c : cases) {
        const std::string run = "BM_Cli/" + c.name + "/manual_time";
        // Both sides are in milliseconds: 0.0015 s against a counter of 1.25 gives 1.2. A run that
        // was filtered out gives NaN, printed as not run.
        const double ratio = results.Seconds(run) * 1e3 / results.Counter(run, "one_line_ms");
        bench::PrintRatio(c.name + " / one line", ratio);
        if (!worst || ratio > worstRatio) {
            worst = &c;
            worstRatio = ratio;
        }
    }
    bench::PrintGoal("worst command, " + worst->name + " / one line", worstRatio, 1.2);
    const char* plan = "BM_FirstPlan/manual_time";
    const double first = results.Counter(plan, "first_us");
    const double warm = results.Counter(plan, "warm_us");
    std::printf("  the first plan in a process %.3f ms, a warm one %.3f ms\n", first / 1e3, warm / 1e3);
    // Microseconds to milliseconds: 350 first and 280 warm leave 0.07 ms, within the goal.
    bench::PrintGoal("the first plan's extra cost", (first - warm) / 1e3, 0.1, "ms");
    return 0;
}
