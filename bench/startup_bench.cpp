// Start-up: from starting the process until its window is shown, the program (its
// first update done) against a main window of the same size showing one Japanese
// label in the dialog font, and against an empty one, each started anew for every
// iteration; with the peak resident memory of each. To show where the time goes,
// the program's start-up taken apart into its steps, and the label window's; and
// what showing the program's first screen costs whatever it is made of: the label
// window with every character that screen shows and the program's menu and
// status bars.
//
// With --xvfb the probes run on X, on an Xvfb of the benchmark's own started with
// -noreset: a server that resets whenever its last client leaves, as xvfb-run's
// does, would add its reset to every start, on both sides.
#include "bench_report.h"
#include "bench_screen.h"
#include "private_environment.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <algorithm>
#include <map>
#include <memory>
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
    std::string characters; // every one the window shows, where the probe writes them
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
        if (name == "characters") {
            std::getline(lines >> std::ws, start.characters);
            continue;
        }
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
int g_characters = 0; // how many different ones the program's first screen shows

void BM_StartUp(benchmark::State& state)
{
    // The first starts fill the page cache and tell the program's window size.
    const Start sized = Run(ZEPHALON_PROGRAM_PROBE, {});
    const std::vector<std::string> size {sized.width, sized.height};
    const Start screen = Run(ZEPHALON_PHASES_PROBE, {});
    if (screen.characters.empty()) {
        state.SkipWithError("the program's steps told no characters shown");
        return;
    }
    std::vector<Probe> probes(5);
    probes[0] = {"the program", ZEPHALON_PROGRAM_PROBE, {}};
    probes[1] = {"the Japanese-label window", ZEPHALON_LABEL_PROBE, size};
    probes[2] = {"the empty window", ZEPHALON_EMPTY_PROBE, size};
    probes[3] = {"the program's steps", ZEPHALON_PHASES_PROBE, {}};
    probes[4] = {"the label window with the first screen's characters, menu and status bars", ZEPHALON_SCREEN_PROBE,
        {sized.width, sized.height, screen.characters}};
    g_characters = 0;
    for (const char c : screen.characters)
        g_characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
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

// An Xvfb of the benchmark's own for as long as it lives, its display in DISPLAY.
class OwnXServer {
public:
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;
    OwnXServer()
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // Xvfb picks a free display and writes its number to the pipe once it takes clients.
        const std::string fd = std::to_string(ready[1]);
        std::vector<const char*> argv {"Xvfb", "-displayfd", fd.c_str(), "-noreset", "-nolisten", "tcp", "-screen", "0",
            "1920x1080x24", nullptr};
        const int spawned
            = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        std::string number;
        char buffer[16];
        for (ssize_t n; (n = read(ready[0], buffer, sizeof buffer)) > 0;)
            number.append(buffer, static_cast<std::size_t>(n));
        close(ready[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == ' '))
            number.pop_back();
        if (spawned != 0 || number.empty()) {
            m_pid = 0;
            return;
        }
        m_display = ":" + number;
        setenv("DISPLAY", m_display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    ~OwnXServer()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }

    // Empty when it did not start.
    const std::string& Display() const { return m_display; }

private:
    pid_t m_pid = 0;
    std::string m_display;
};

std::string g_server; // how the probes' X server was started, when they run on one

void PrintSteps(const Probe& p)
{
    std::printf("  %s, %.1f ms:", p.name, p.seconds * 1e3);
    for (const auto& [step, seconds] : p.steps)
        std::printf(" %s %.1f", step == "main" ? "process start and loading" : step.c_str(), seconds * 1e3);
    std::printf("\n");
}

void PrintGoals()
{
    std::printf("\nStart-up on %s%s, to the window shown\n", bench::PlatformName().constData(), g_server.c_str());
    if (g_probes.size() < 5) {
        std::printf("  (not run)\n");
        return;
    }
    const Probe& program = g_probes[0];
    const Probe& label = g_probes[1];
    const Probe& empty = g_probes[2];
    bench::PrintGoal("the program / the Japanese-label window", program.seconds / label.seconds, 1.3);
    bench::PrintRatio("the program / the empty window", program.seconds / empty.seconds);
    bench::PrintGoal("peak memory, the program / the Japanese-label window", program.peakBytes / label.peakBytes, 1.2);
    // How much of the goal's room the first screen's glyphs and bars alone take, whatever the controls.
    const Probe& screen = g_probes[4];
    bench::PrintRatio("the label window also showing the first screen's " + std::to_string(g_characters)
            + " characters, menu and status bars / the Japanese-label window",
        screen.seconds / label.seconds);
    std::printf("  peak resident memory: the program %.1f MiB, the Japanese-label window %.1f MiB, the empty window %.1f MiB\n",
        program.peakBytes / kMiB, label.peakBytes / kMiB, empty.peakBytes / kMiB);
    std::printf("Where the time goes (ms)\n");
    PrintSteps(g_probes[3]);
    PrintSteps(label);
    PrintSteps(screen);
    PrintSteps(empty);
}

} // namespace
} // namespace zephalon

int main(int argc, char** argv)
{
    using namespace zephalon;
    // The probes inherit it, and the X server's display.
    bench::ChooseScreenUnlessChosen();
    const PrivateEnvironment environment;
    std::unique_ptr<OwnXServer> server;
    std::vector<char*> args(argv, argv + argc);
    if (const auto x = std::find_if(args.begin(), args.end(), [](const char* a) { return std::strcmp(a, "--xvfb") == 0; });
        x != args.end()) {
        args.erase(x);
        server = std::make_unique<OwnXServer>();
        if (server->Display().empty()) {
            std::fprintf(stderr, "startup_bench: Xvfb did not start\n");
            return 1;
        }
        g_server = " (its own Xvfb " + server->Display() + ", started with -noreset)";
    }
    bench::Results results;
    if (!environment.Ready() || !bench::RunBenchmarks(static_cast<int>(args.size()), args.data(), results))
        return 1;
    PrintGoals();
    return 0;
}
