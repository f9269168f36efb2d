// The level list: every demon in falling level order, and its entry labels.
#pragma once

#include "data/compendium.h"
#include "data/demon.h"

#include <array>
#include <cstddef>
#include <cstdint>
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

// The same two labels of every slot, made at compile time, so that neither a search that lists them
// nor the start makes any. Made with the compendium, whose cells are constant only there. The labels
// are placed by offset, not by pointer, so that loading the program relocates nothing of them.
struct SlotLabelTable {
    struct Span {
        std::uint16_t at;
        std::uint16_t size;
    };
    // Room for every label's bytes; the table is checked to fit when it is made.
    std::array<char, 16384> text;
    // Per race and slot: the level label, then the member label.
    std::array<std::array<std::array<Span, 2>, kSlotCount>, kRaceCount> spans;

    [[nodiscard]] std::string_view Text(int raceIndex, int slot, int which) const
    {
        const Span span = spans[static_cast<std::size_t>(raceIndex)][static_cast<std::size_t>(slot)][static_cast<std::size_t>(which)];
        return {text.data() + span.at, span.size};
    }
};
extern const SlotLabelTable g_SlotLabels;

[[nodiscard]] inline std::string_view LevelLabelText(int raceIndex, int slot)
{
    return g_SlotLabels.Text(raceIndex, slot, 0);
}

[[nodiscard]] inline std::string_view MemberLabelText(int raceIndex, int slot)
{
    return g_SlotLabels.Text(raceIndex, slot, 1);
}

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
