// Forward fusion: what two demons fuse into by normal fusion.
//
// It is the exact inverse of the window's search with no switch, filter or cap:
// T is the result of A and B exactly when the pair, in either order, is among the
// combos that the window lists for target T. The chart gives the race; within
// that race the level windows of consecutive members meet without overlapping
// (member s covers sums above 2 * level(s + 1) - 2 up to 2 * level(s) - 2), so
// at most one member's window holds a given level sum and at most one T qualifies.
#pragma once

#include "data/demon.h"
#include "rules/fusion_rules.h"

#include <optional>
#include <vector>

namespace zephalon {

enum class FusionVerdict {
    Made, // normal fusion makes `demon`
    RaceOutsideChart, // a material is 精霊 or 御霊, which the chart does not take
    RacesDoNotFuse, // the chart gives no race for the two races (always so for one race)
    LevelsTooHigh, // the level sum is above the window of the race's highest member
    SpecialResult, // the level sum falls in the window of `demon`, which normal fusion cannot make
};

// What a front end needs to say what two demons make, or why they make nothing.
struct FusionOutcome {
    FusionVerdict verdict;
    std::optional<Demon> demon; // the result, or the special demon; none otherwise
    int chartRace = -1; // the race index the chart gives the two races; -1 where it gives none
    int outsideRace = -1; // RaceOutsideChart: the race of the (first) material the chart does not take

    friend bool operator==(const FusionOutcome&, const FusionOutcome&) = default;
};

// What members A and B fuse into; the order of A and B does not matter.
[[nodiscard]] FusionOutcome Fuse(Demon a, Demon b);

struct FusionRow {
    Demon partner;
    FusionOutcome outcome;
};

// What the member `demon` makes with every other demon, partners in level-list order.
[[nodiscard]] std::vector<FusionRow> FuseWithEvery(Demon demon);

// The combos that the window lists for a target with no switch, filter or cap,
// in its order: race pairs by smaller race index then larger, material A the
// smaller race, members from the highest level down. Empty for a demon that
// normal fusion cannot make.
[[nodiscard]] std::vector<Combo> WindowCombos(Demon target);

} // namespace zephalon
