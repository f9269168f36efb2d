// The soak: random user sessions until a given number of actions has run, each
// checked after every action. Prints actions per second and, for a failure, the
// session seed that replays it (--replay SEED prints that session action by action).
#include "session.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zephalon;

struct Options {
    std::uint64_t actions = 10'000'000;
    std::uint64_t seed = 1;
    int length = 400;
    // hardware_concurrency may return 0 when the count is unknown; at least one thread is needed
    // to run anything.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    std::optional<std::uint64_t> replay;
};

// Never returns, which lets Parse call it in the middle of reading a value. Asked-for help goes to
// stdout with status 0, a bad command line to stderr with status 2.
[[noreturn]] void Usage(int status = 2)
{
    std::fprintf(status == 0 ? stdout : stderr,
        "usage: soak [--actions N] [--seed S] [--length L] [--jobs J] [--replay SESSION_SEED]\n"
        "  runs random user sessions of L actions (default 400) until N actions (default 10000000)\n"
        "  have run, on J threads; session n uses a seed derived from S and n\n");
    std::exit(status);
}

Options Parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        // Takes the argument after the current option and moves i on to it, so the loop does not
        // read the number as an option. Anything left after the digits, as in "12x", ends in
        // Usage.
        auto value = [&]() -> std::uint64_t {
            if (i + 1 >= argc)
                Usage();
            char* end = nullptr;
            const std::uint64_t v = std::strtoull(argv[++i], &end, 10);
            // A length of 0 is raised to 1, since main divides by it.
            if (*end != '\0')
                Usage();
            return v;
        };
        if (std::strcmp(argv[i], "--actions") == 0)
            o.actions = value();
        else if (std::strcmp(argv[i], "--seed") == 0)
            o.seed = value();
        else if (std::strcmp(argv[i], "--length") == 0)
            o.length = static_cast<int>(std::max<std::uint64_t>(1, value()));
        else if (std::strcmp(argv[i], "--jobs") == 0)
            o.jobs = static_cast<unsigned>(std::max<std::uint64_t>(1, value()));
        else if (std::strcmp(argv[i], "--replay") == 0)
            o.replay = value();
        else if (std::strcmp(argv[i], "--help") == 0)
            Usage(0);
        else
            Usage();
    }
    return o;
}

// Takes the session seed itself, not a base seed. The length does not influence the choices, so
// any length that reaches past the failing action replays the same fault.
int Replay(std::uint64_t seed, int length)
{
    const auto failure = RunSession(seed, length);
    if (failure) {
        std::printf("%s", failure->Report().c_str());
        return 1;
    }
    std::printf("session seed %llu: %d actions, no fault\n", static_cast<unsigned long long>(seed), length);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const Options o = Parse(argc, argv);
    if (o.replay)
        return Replay(*o.replay, o.length);

    // Rounded up to whole sessions, so at least the requested actions are planned: 1000 actions of
    // length 400 give 1399 / 400 = 3 sessions, or 1200 actions. A request for 0 actions gives no
    // session.
    const std::uint64_t sessions = (o.actions + static_cast<std::uint64_t>(o.length) - 1) / static_cast<std::uint64_t>(o.length);
    std::atomic<std::uint64_t> next {0};
    std::atomic<std::uint64_t> finished {0};
    std::atomic<std::uint64_t> actions {0};
    std::atomic<bool> stop {false};
    std::mutex reportLock;
    std::optional<SessionFailure> firstFailure;

    const auto start = std::chrono::steady_clock::now();
    auto worker = [&] {
        // next++ hands each session number to exactly one thread. The stop flag is read only
        // between sessions, so after a failure the other threads still finish the session they are
        // in.
        for (std::uint64_t n; !stop && (n = next++) < sessions;) {
            auto failure = RunSession(SessionSeed(o.seed, n), o.length);
            // The failing action counts as run, hence the + 1 on its 0-based position; a failure
            // in the starting state has position -1 and adds 0.
            actions += failure ? static_cast<std::uint64_t>(failure->action + 1) : static_cast<std::uint64_t>(o.length);
            if (failure) {
                const std::lock_guard lock(reportLock);
                // Several threads may fail before they see the stop flag; the first to take the
                // lock keeps its report and later ones are dropped.
                if (!firstFailure)
                    firstFailure = std::move(failure);
                stop = true;
            }
            // The incremented value is unique to this thread, so each progress step is printed
            // once. With 25000 sessions the step is 2500; with fewer than 10 it would be 0, and
            // the max makes it 1.
            const std::uint64_t done = ++finished;
            if (done % std::max<std::uint64_t>(1, sessions / 10) == 0) {
                const std::lock_guard lock(reportLock);
                std::printf("%3llu%%  %llu sessions\n", static_cast<unsigned long long>(done * 100 / sessions),
                    static_cast<unsigned long long>(done));
                std::fflush(stdout);
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned j = 0; j < o.jobs; ++j)
        threads.emplace_back(worker);
    // After the joins no worker is left, so firstFailure can be read below without the lock.
    for (std::thread& t : threads)
        t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("%llu actions in %llu sessions of %d, %.1f s on %u threads: %.0f actions/s; faults: %d\n",
        static_cast<unsigned long long>(actions.load()), static_cast<unsigned long long>(finished.load()), o.length,
        seconds, o.jobs, static_cast<double>(actions.load()) / seconds, firstFailure ? 1 : 0);
    if (firstFailure) {
        std::printf("%s", firstFailure->Report().c_str());
        // Prints the seed of the failed session, already derived from the base seed and session
        // number, as --replay expects it.
        std::printf("replay: soak --replay %llu --length %d\n", static_cast<unsigned long long>(firstFailure->seed), o.length);
        return 1;
    }
    return 0;
}
