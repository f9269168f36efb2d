// The level list: every demon in falling level order, and its entry labels.
#pragma once

#include <string>

namespace zephalon {

// A demon named by race number and slot number, both counted from 1.
struct DemonRef {
    int race;
    int slot;
};

inline constexpr int kLevelEntryCount = 168;

// Demons of equal level keep this table's own order, which is not race order.
extern const DemonRef g_LevelIndex[kLevelEntryCount];

// "LV" + level text + " " + padded race name + " " + demon name.
std::string LevelLabel(int raceIndex, int slot);

// "LV" + level text + " " + demon name: an entry of the member and material lists.
std::string MemberLabel(int raceIndex, int slot);

// The level-list position of (race index, slot), or -1 when no entry names it.
int LevelPosition(int raceIndex, int slot);

} // namespace zephalon
