// The rule of normal fusion, shared by the navigator's searches and forward fusion:
// which race pairs fuse into a race, which member pairs reach a target's level, and
// which member of a race two material levels make.
#pragma once

#include "data/compendium.h"
#include "data/races.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

namespace zephalon {

// A pair of concrete material demons (race index and slot of each).
struct Combo {
    int raceA;
    int slotA;
    int raceB;
    int slotB;
};

// A pair of material levels x, y fuses into the target when lower < x + y <= upper,
// with lower = 2 * (level of the race's next lower member, or 0) - 2 and
// upper = 2 * (target level) - 2.
struct LevelWindow {
    int lower;
    int upper;

    [[nodiscard]] constexpr bool Contains(int x, int y) const
    {
        const int sum = x + y;
        return lower < sum && sum <= upper;
    }
};

// The level window of the member at (race index, slot).
[[nodiscard]] constexpr LevelWindow TargetWindow(int raceIndex, int slot)
{
    const int target = LevelOf(raceIndex, slot);
    const int next = slot + 1 < g_RaceCount[raceIndex] ? LevelOf(raceIndex, slot + 1) : 0;
    return {2 * next - 2, 2 * target - 2};
}

// Whether chart races a and b (indices 0..28) fuse into the race at index t.
[[nodiscard]] constexpr bool RacesFuseInto(int a, int b, int t)
{
    return FuseRaces(a, b) == t + 1;
}

// Two chart races (indices 0..28) as the race-pair search enumerates them and
// lists them: raceA first.
struct RacePair {
    int raceA;
    int raceB;
};

// Every chart pair that fuses into the race at index t, in the order the race-pair
// search visits the chart: forward, a <= b ascending by a, then by b; in reverse,
// a >= b descending by a, then by b. Made from the chart at compile time.
[[nodiscard]] std::span<const RacePair> PairsFusingInto(int t, bool reverse);

// Whether some member of race a and some member of race b have levels in the window.
[[nodiscard]] constexpr bool MembersReach(int a, int b, LevelWindow window)
{
    // A's members from the lowest level up against B's from the highest down: as
    // A's level rises, B's highest member under the window's upper end can only
    // fall, so each race's members are looked at once.
    int j = 0;
    for (int i = g_RaceCount[a] - 1; i >= 0; --i) {
        const int x = LevelOf(a, i);
        while (j < g_RaceCount[b] && x + LevelOf(b, j) > window.upper)
            ++j;
        if (j == g_RaceCount[b])
            return false;
        if (x + LevelOf(b, j) > window.lower)
            return true;
    }
    return false;
}

// For every slot (race index, slot) and chart race a: bit b is set when chart races a and b fuse
// into the slot's race and their members reach the slot's level window. Made at compile time.
extern const std::array<std::array<std::array<std::uint32_t, kChartRaceCount>, kSlotCount>, kRaceCount> g_PairsReaching;

// MembersReach(a, b, TargetWindow(raceIndex, slot)) for chart races a and b that fuse into the race
// (false for any other pair), read from the table.
[[nodiscard]] inline bool PairReachesSlot(int a, int b, int raceIndex, int slot)
{
    return (g_PairsReaching[static_cast<std::size_t>(raceIndex)][static_cast<std::size_t>(slot)][static_cast<std::size_t>(a)] >> b) & 1U;
}

// Calls visit(slotA, slotB) for every member pair of races a and b whose levels lie in
// the window, with neither level above the cap when there is one: A's members from
// the highest level down, and B's members likewise for each of them.
template <class Visit>
void ForEachCombo(int a, int b, LevelWindow window, std::optional<int> cap, Visit&& visit)
{
    const int limit = cap.value_or(std::numeric_limits<int>::max());
    for (int i = 0; i < g_RaceCount[a]; ++i) {
        const int x = LevelOf(a, i);
        if (x > limit)
            continue;
        for (int j = 0; j < g_RaceCount[b]; ++j) {
            const int y = LevelOf(b, j);
            // A race's members fall in level: once below the window, B's stay below.
            if (x + y <= window.lower)
                break;
            if (x + y <= window.upper && y <= limit)
                visit(i, j);
        }
    }
}

// The slot of the member of a race whose level window holds materials of levels x
// and y, or -1 when their sum lies above the window of the race's highest member.
// The windows of a race's members meet end to end down to the lowest member, whose
// window starts below any sum, so at most one member qualifies.
[[nodiscard]] int MemberMadeBy(int raceIndex, int x, int y);

} // namespace zephalon
