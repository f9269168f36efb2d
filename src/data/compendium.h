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

// clang-format off
// Every slot's level as a number, 0 for a vacant slot: in the header, so that the rules can make
// their tables from it at compile time. The compendium checks it against its DF_LEVEL texts.
inline constexpr std::array<std::array<int, kSlotCount>, kRaceCount> g_DemonLevels = {{
    {93, 78, 65, 56, 47, 38,  0,  0,  0}, // 0 魔神
    {64, 54, 48, 30, 18,  0,  0,  0,  0}, // 1 女神
    {95, 61, 54, 44,  0,  0,  0,  0,  0}, // 2 破壊神
    {74, 67, 57, 41, 24,  0,  0,  0,  0}, // 3 地母神
    {76, 72, 52, 45, 39, 33, 27, 17,  0}, // 4 鬼神
    {55, 43, 36, 27, 21, 13,  0,  0,  0}, // 5 聖獣
    {52, 48, 44, 37, 28, 23, 19, 14,  8}, // 6 妖魔
    {57, 46, 43, 38, 26, 19, 10,  7,  2}, // 7 妖精
    {80, 70, 56, 53, 47, 37, 25, 18,  8}, // 8 夜魔
    {64, 50, 41, 33, 28, 18, 11,  0,  0}, // 9 天使
    {68, 58, 45, 37, 29, 20,  0,  0,  0}, // 10 堕天使
    {66, 55, 37, 34, 28, 14,  0,  0,  0}, // 11 龍王
    {61, 54, 34, 23, 18, 13,  0,  0,  0}, // 12 魔獣
    {55, 49, 35, 13,  5,  3,  0,  0,  0}, // 13 地霊
    {81, 66, 62, 59, 54, 44, 25, 20,  4}, // 14 妖鬼
    {72, 67, 63, 58, 52, 43, 32, 20,  7}, // 15 鬼女
    {83, 73, 65, 58, 45, 33, 30,  0,  0}, // 16 邪神
    {91, 77, 74, 69, 52,  0,  0,  0,  0}, // 17 魔王
    {75, 43, 31, 25, 15,  6,  0,  0,  0}, // 18 妖獣
    {63, 49, 28, 20, 17, 11,  4,  0,  0}, // 19 幽鬼
    {52, 42, 28, 16,  7,  6,  1,  0,  0}, // 20 外道
    {90, 87, 84, 73,  0,  0,  0,  0,  0}, // 21 大天使
    {58, 33,  0,  0,  0,  0,  0,  0,  0}, // 22 軍神
    {52, 46, 38,  0,  0,  0,  0,  0,  0}, // 23 幻魔
    {44, 24,  0,  0,  0,  0,  0,  0,  0}, // 24 龍神
    {60, 46, 26, 22,  0,  0,  0,  0,  0}, // 25 神獣
    {63,  0,  0,  0,  0,  0,  0,  0,  0}, // 26 霊鳥
    {63,  0,  0,  0,  0,  0,  0,  0,  0}, // 27 凶鳥
    {64,  0,  0,  0,  0,  0,  0,  0,  0}, // 28 威霊
    {20, 15, 11,  7,  0,  0,  0,  0,  0}, // 29 精霊
    {35, 32, 29, 25,  0,  0,  0,  0,  0}, // 30 御魂
}};
// clang-format on

[[nodiscard]] inline std::string_view Cell(int raceIndex, int slot, DemonField field)
{
    return g_Compendium[raceIndex][slot][field];
}

// The level of (race, slot) as a number; 0 for a vacant slot.
[[nodiscard]] constexpr int LevelOf(int raceIndex, int slot)
{
    return g_DemonLevels[raceIndex][slot];
}

} // namespace zephalon
