// The level window: which sums of two material levels fuse into a target demon.
#pragma once

#include "data/compendium.h"

namespace zephalon {

// A pair of material levels x, y fuses into the target when lower < x + y <= upper,
// with lower = 2 * (level of the race's next lower member, or 0) - 2 and
// upper = 2 * (target level) - 2.
struct LevelWindow {
    int lower;
    int upper;

    bool Contains(int x, int y) const
    {
        const int sum = x + y;
        return lower < sum && sum <= upper;
    }
};

inline LevelWindow TargetWindow(int raceIndex, int slot)
{
    const int target = LevelOf(raceIndex, slot);
    const int next = slot + 1 < g_RaceCount[raceIndex] ? LevelOf(raceIndex, slot + 1) : 0;
    return {2 * next - 2, 2 * target - 2};
}

} // namespace zephalon
