// The key of every per-demon table: a compendium slot as race index and slot.
#pragma once

#include "data/compendium.h"
#include "data/contract.h"

namespace zephalon {

// Race index 0..30 and slot 0..8, both counted from 0 as the arrays are indexed.
// The integer tables number both from 1 (race number, slot number); FromNumbers
// and the Number accessors convert. A vacant slot is a valid key that is no member.
struct Demon {
    int race;
    int slot;

    constexpr Demon(int raceIndex, int slotOfRace)
        : race(raceIndex)
        , slot(slotOfRace)
    {
        Expects(race >= 0 && race < kRaceCount && slot >= 0 && slot < kSlotCount,
            "a demon is a race index 0..30 and a slot 0..8");
    }

    [[nodiscard]] static constexpr Demon FromNumbers(int raceNumber, int slotNumber)
    {
        return {raceNumber - 1, slotNumber - 1};
    }

    [[nodiscard]] constexpr int RaceNumber() const { return race + 1; }
    [[nodiscard]] constexpr int SlotNumber() const { return slot + 1; }

    // The position in the tables held per slot, race index * 9 + slot.
    [[nodiscard]] constexpr int Cell() const { return race * kSlotCount + slot; }

    [[nodiscard]] constexpr bool IsMember() const { return slot < g_RaceCount[race]; }

    friend constexpr bool operator==(Demon, Demon) = default;
};

[[nodiscard]] inline std::string_view Cell(Demon demon, DemonField field)
{
    return Cell(demon.race, demon.slot, field);
}

[[nodiscard]] inline int LevelOf(Demon demon)
{
    return LevelOf(demon.race, demon.slot);
}

} // namespace zephalon
