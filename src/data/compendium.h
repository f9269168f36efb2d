// The demon compendium: 31 races x 9 slots x 32 text cells.
//
// A slot (0..8) counts a race's members from the highest level down; slots at
// or above the race's member count are vacant and hold only empty texts.
#pragma once

#include "data/races.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zephalon {

inline constexpr int kSlotCount = 9;
inline constexpr int kDemonCount = 168;
// No level is above this: the level cap, the filters and the planner's cap stop here.
inline constexpr int kMaxLevel = 99;

enum DemonField : int {
    DF_LEVEL, // " 8" or "93"
    DF_RACE, // bare race name as the record gives it
    DF_NAME,
    DF_HP,
    DF_MP,
    DF_ST,
    DF_MA,
    DF_VI,
    DF_AG,
    DF_LU,
    DF_SUMMARY, // the affinity marks in words; never shown
    DF_PHYSICAL,
    DF_FIRE,
    DF_ICE,
    DF_ELEC,
    DF_FORCE,
    DF_EXPEL,
    DF_DEATH,
    DF_MAGIC,
    DF_NERVE,
    DF_MIND,
    DF_SKILL1,
    DF_SKILL2,
    DF_SKILL3,
    DF_NEXT, // stands between the two skill groups
    DF_SKILL4,
    DF_SKILL5,
    DF_SKILL6,
    DF_SKILL7,
    DF_SKILL8,
    DF_SKILL9,
    DF_NOTE, // never shown
    DF_COUNT
};

using DemonRecord = std::array<std::string_view, DF_COUNT>;

// g_Compendium[race index][slot][field]
extern const DemonRecord g_Compendium[kRaceCount][kSlotCount];

// Number of members of each race.
inline constexpr std::array<int, kRaceCount> g_RaceCount = {
    6, 5, 4, 5, 8, 6, 9, 9, 9, 7, 6, 6, 6, 6, 9, 9, // 魔神 .. 鬼女
    7, 5, 6, 7, 7, 4, 2, 3, 2, 4, 1, 1, 1, 4, 4, // 邪神 .. 御霊
};

// A text read as a number the way atoi reads it: leading white space skipped,
// an optional sign, digits up to the first other character; no digits gives 0.
[[nodiscard]] constexpr int ReadNumber(std::string_view text)
{
    std::size_t i = 0;
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Saturate instead of overflowing on absurdly long digit runs typed by a user.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value <= 2147483648LL)
            value = value * 10 + (text[i] - '0');
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return 2147483647;
    if (value < -2147483648LL)
        return -2147483647 - 1;
    return static_cast<int>(value);
}

// Every slot's DF_LEVEL read as a number at compile time; 0 for a vacant slot.
extern const std::array<std::array<int, kSlotCount>, kRaceCount> g_DemonLevels;

[[nodiscard]] inline std::string_view Cell(int raceIndex, int slot, DemonField field)
{
    return g_Compendium[raceIndex][slot][field];
}

// The level of (race, slot) as a number; 0 for a vacant slot.
[[nodiscard]] inline int LevelOf(int raceIndex, int slot)
{
    return g_DemonLevels[raceIndex][slot];
}

} // namespace zephalon
