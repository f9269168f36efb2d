// Timing a user's action on a window: the time until the action has been handled
// ("update"), and the benchmark's own time, which goes on until the event loop
// has laid out and repainted everything.
#pragma once

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>

#include <chrono>
#include <functional>

namespace zephalon::bench {

using Clock = std::chrono::steady_clock;

// Runs the event loop until it is idle: the lists laid out, everything repainted.
inline void Settle()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    while (dispatcher->processEvents(QEventLoop::AllEvents)) {
    }
}

// Times `action` into `update`, then lets the event loop finish the work it left.
inline void Measure(const std::function<void()>& action, Clock::duration& update)
{
    const Clock::time_point start = Clock::now();
    action();
    update += Clock::now() - start;
    Settle();
}

inline void ReportUpdate(benchmark::State& state, Clock::duration update)
{
    state.counters["update"]
        = benchmark::Counter(std::chrono::duration<double>(update).count(), benchmark::Counter::kAvgIterations);
}

} // namespace zephalon::bench
