/*
 * Turns the level list, written as race and slot numbers, into an array of Demon keys, and derives
 * the reverse table from slot to list position. Both are built at compile time, so a lookup by
 * Demon is a plain array read and a bad row stops the build. The order of the rows is the data:
 * moving a row changes the position of its demon in both directions. The string label functions
 * copy the views of the shared label table.
 */
#include "data/level_index.h"

#include "data/compendium.h"

#include <cstddef>
#include <utility>

namespace zephalon {

namespace {

// clang-format off
// {race number, slot number}, eight entries a line, with their levels for checking.
constexpr int kLevelRows[kLevelEntryCount][2] = {
    { 3, 1}, { 1, 1}, {18, 1}, {22, 1}, {22, 2}, {22, 3}, {17, 1}, {15, 1},  // 0-7: LV 95 93 91 90 87 84 83 81
    { 9, 1}, { 1, 2}, {18, 2}, { 5, 1}, {19, 1}, { 4, 1}, {18, 3}, {17, 2},  // 8-15: LV 80 78 77 76 75 74 74 73
    {22, 4}, { 5, 2}, {16, 1}, { 9, 2}, {18, 4}, {11, 1}, { 4, 2}, {16, 2},  // 16-23: LV 73 72 72 70 69 68 67 67
    {12, 1}, {15, 2}, { 1, 3}, {17, 3}, {29, 1}, { 2, 1}, {10, 1}, {27, 1},  // 24-31: LV 66 66 65 65 64 64 64 63
    {28, 1}, {16, 3}, {20, 1}, {15, 3}, { 3, 2}, {13, 1}, {26, 1}, {15, 4},  // 32-39: LV 63 63 63 62 61 61 60 59
    {23, 1}, {17, 4}, {16, 4}, {11, 2}, { 4, 3}, { 8, 1}, { 1, 4}, { 9, 3},  // 40-47: LV 58 58 58 58 57 57 56 56
    {12, 2}, {14, 1}, { 6, 1}, { 2, 2}, { 3, 3}, {13, 2}, {15, 5}, { 9, 4},  // 48-55: LV 55 55 55 54 54 54 54 53
    {24, 1}, { 7, 1}, { 5, 3}, {16, 5}, {21, 1}, {18, 5}, {10, 2}, {14, 2},  // 56-63: LV 52 52 52 52 52 52 50 49
    {20, 2}, { 2, 3}, { 7, 2}, { 1, 5}, { 9, 5}, {24, 2}, {26, 2}, { 8, 2},  // 64-71: LV 49 48 48 47 47 46 46 46
    {11, 3}, { 5, 4}, {17, 5}, {25, 1}, {15, 6}, { 7, 3}, { 3, 4}, { 6, 2},  // 72-79: LV 45 45 45 44 44 44 44 43
    { 8, 3}, {16, 6}, {19, 2}, {21, 2}, { 4, 4}, {10, 3}, { 5, 5}, {24, 3},  // 80-87: LV 43 43 43 42 41 41 39 38
    { 1, 6}, { 8, 4}, {12, 3}, { 9, 6}, { 7, 4}, {11, 4}, { 6, 3}, {31, 1},  // 88-95: LV 38 38 37 37 37 37 36 35
    {14, 3}, {13, 3}, {12, 4}, {23, 2}, {17, 6}, { 5, 6}, {10, 4}, {16, 7},  // 96-103: LV 35 34 34 33 33 33 33 32
    {31, 2}, {19, 3}, { 2, 4}, {17, 7}, {11, 5}, {31, 3}, { 7, 5}, {12, 5},  // 104-111: LV 32 31 30 30 29 29 28 28
    {20, 3}, {10, 5}, {21, 3}, { 6, 4}, { 5, 7}, {26, 3}, { 8, 5}, { 9, 7},  // 112-119: LV 28 28 28 27 27 26 26 25
    {15, 7}, {19, 4}, {31, 4}, {25, 2}, { 4, 5}, {13, 4}, { 7, 6}, {26, 4},  // 120-127: LV 25 25 25 24 24 23 23 22
    { 6, 5}, {15, 8}, {11, 6}, {16, 8}, {20, 4}, {30, 1}, { 7, 7}, { 8, 6},  // 128-135: LV 21 20 20 20 20 20 19 19
    { 2, 5}, {10, 6}, {13, 5}, { 9, 8}, { 5, 8}, {20, 5}, {21, 4}, {19, 5},  // 136-143: LV 18 18 18 18 17 17 16 15
    {30, 2}, { 7, 8}, {12, 6}, { 6, 6}, {13, 6}, {14, 4}, {10, 7}, {30, 3},  // 144-151: LV 15 14 14 13 13 13 11 11
    {20, 6}, { 8, 7}, { 7, 9}, { 9, 9}, {16, 9}, { 8, 8}, {30, 4}, {21, 5},  // 152-159: LV 11 10 8 8 7 7 7 7
    {19, 6}, {21, 6}, {14, 5}, {20, 7}, {15, 9}, {14, 6}, { 8, 9}, {21, 7},  // 160-167: LV 6 6 5 4 4 3 2 1
};
// clang-format on

template <std::size_t... P>
constexpr std::array<Demon, kLevelEntryCount> Keys(std::index_sequence<P...>)
{
    // Demon has no default constructor, so the array can't be filled in a loop; the pack builds
    // each element in place. Row 0, {3, 1}, becomes race index 2, slot 0.
    return {Demon::FromNumbers(kLevelRows[P][0], kLevelRows[P][1])...};
}

} // namespace

constexpr std::array<Demon, kLevelEntryCount> g_LevelIndex = Keys(std::make_index_sequence<kLevelEntryCount>());

namespace {

// Every member stands in the level list exactly once.
constexpr bool NamesEveryMemberOnce()
{
    // Counts the visits per slot; a second visit makes the count 2 and fails. 168 distinct members
    // cover the compendium as long as its race counts add up to 168.
    std::array<std::array<int, kSlotCount>, kRaceCount> seen {};
    for (const Demon entry : g_LevelIndex) {
        if (!entry.IsMember() || ++seen[entry.race][entry.slot] != 1)
            return false;
    }
    return true;
}
static_assert(NamesEveryMemberOnce());

} // namespace

// The caller owns the returned copy; LevelLabelText gives the same text without allocating.
std::string LevelLabel(int raceIndex, int slot)
{
    return std::string(LevelLabelText(raceIndex, slot));
}

std::string MemberLabel(int raceIndex, int slot)
{
    return std::string(MemberLabelText(raceIndex, slot));
}

namespace {

// The level-list position of every slot, -1 for a vacant one, made from the index at compile time.
constexpr auto kPositions = [] {
    // The inverse of g_LevelIndex: entry 0 is race index 2, slot 0, so positions[2][0] becomes 0.
    // Filling with -1 first keeps a vacant slot distinct from position 0.
    std::array<std::array<int, kSlotCount>, kRaceCount> positions {};
    for (auto& race : positions)
        race.fill(-1);
    for (int p = 0; p < kLevelEntryCount; ++p)
        positions[g_LevelIndex[p].race][g_LevelIndex[p].slot] = p;
    return positions;
}();

} // namespace

// Needs no range check, because the Demon constructor has already made one.
int LevelPosition(Demon demon)
{
    return kPositions[demon.race][demon.slot];
}

int LevelPosition(int raceIndex, int slot)
{
    // Must come before the key is built: Demon(raceIndex, -1) would break its contract and abort
    // instead of giving -1.
    if (raceIndex < 0 || raceIndex >= kRaceCount || slot < 0 || slot >= kSlotCount)
        return -1;
    return LevelPosition(Demon(raceIndex, slot));
}

} // namespace zephalon
