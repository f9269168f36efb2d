// The planner's first plan in a process against the same plan again, each timed
// on its own, printed as two numbers of nanoseconds.
#include "plan/fusion_planner.h"

#include <chrono>
#include <cstdio>

int main()
{
    using namespace zephalon;
    using Clock = std::chrono::steady_clock;
    // ジン from a start-of-game party: ピクシー, ガキ, コダマ.
    const PlanRequest request {Demon(6, 2), {Demon(7, 8), Demon(19, 6), Demon(13, 5)}, std::nullopt};
    long long times[2] = {};
    for (long long& time : times) {
        const Clock::time_point start = Clock::now();
        const Plan plan = PlanFusions(request);
        time = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
        if (plan.verdict != PlanVerdict::Found)
            return 1;
    }
    std::printf("%lld %lld\n", times[0], times[1]);
    return 0;
}
