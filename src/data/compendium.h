// The demon compendium: 31 races x 9 slots x 32 text cells.
//
// A slot (0..8) counts a race's members from the highest level down; slots at
// or above the race's member count are vacant and hold only empty texts.
#pragma once

#include "data/races.h"

#include <array>
#include <string_view>

namespace zephalon {

inline constexpr int kSlotCount = 9;
inline constexpr int kDemonCount = 168;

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
extern const int g_RaceCount[kRaceCount];

// A text read as a number the way atoi reads it: leading white space skipped,
// an optional sign, digits up to the first other character; no digits gives 0.
int ReadNumber(std::string_view text);

inline std::string_view Cell(int raceIndex, int slot, DemonField field)
{
    return g_Compendium[raceIndex][slot][field];
}

// The level of (race, slot) as a number; 0 for a vacant slot.
inline int LevelOf(int raceIndex, int slot)
{
    return ReadNumber(Cell(raceIndex, slot, DF_LEVEL));
}

} // namespace zephalon
