// The level list: every demon in falling level order, and its entry labels.
#pragma once

#include "data/demon.h"

#include <array>
#include <string>
#include <string_view>

namespace zephalon {

inline constexpr int kLevelEntryCount = 168;

// Every member by level-list position. Demons of equal level keep this table's own
// order, which is not race order.
extern const std::array<Demon, kLevelEntryCount> g_LevelIndex;

// "LV" + level text + " " + padded race name + " " + demon name.
[[nodiscard]] std::string LevelLabel(int raceIndex, int slot);

// "LV" + level text + " " + demon name: an entry of the member and material lists.
[[nodiscard]] std::string MemberLabel(int raceIndex, int slot);

// The same two labels, made once for every slot and kept for the whole run, so that a search that lists them makes none.
[[nodiscard]] std::string_view LevelLabelText(int raceIndex, int slot);
[[nodiscard]] std::string_view MemberLabelText(int raceIndex, int slot);

// The level-list position of a demon, -1 for a vacant slot.
[[nodiscard]] int LevelPosition(Demon demon);

// The level-list position of (race index, slot), or -1 when no entry names it:
// for the search state, whose slot is -1 while no member is selected.
[[nodiscard]] int LevelPosition(int raceIndex, int slot);

[[nodiscard]] inline std::string LevelLabel(Demon demon)
{
    return LevelLabel(demon.race, demon.slot);
}

[[nodiscard]] inline std::string MemberLabel(Demon demon)
{
    return MemberLabel(demon.race, demon.slot);
}

[[nodiscard]] inline std::string_view LevelLabelText(Demon demon)
{
    return LevelLabelText(demon.race, demon.slot);
}

[[nodiscard]] inline std::string_view MemberLabelText(Demon demon)
{
    return MemberLabelText(demon.race, demon.slot);
}

} // namespace zephalon
