// The fusion planner: the fewest steps that make a target from the demons the
// player has, each made demon made once.
//
// A step is a normal fusion the window lists (forward_fusion.h), or the "変化" of
// a special demon from the one demon its recipe names. A demon the player has,
// and a demon once made, is at hand from then on and may be used any number of
// times, so a plan is a set of distinct steps, one for each demon it makes.
//
// Finding the fewest is a search: the tree with the fewest steps (Knuth's
// generalisation of Dijkstra's algorithm to AND/OR graphs, where a demon needed
// twice is made twice) with its repeats merged is the first plan, and a
// depth-first branch and bound over the choice of recipe for each demon still to
// be made looks for one with fewer distinct steps. The search is bounded by a
// number of recipes tried, not by the clock, so that the same question always
// gets the same plan; a plan found within the bound with the search finished is
// proven the fewest.
#pragma once

#include "plan/forward_fusion.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace zephalon {

enum class PlanVerdict {
    Found,
    TargetAboveCap, // the target itself is above the level cap
    SpecialTarget, // neither normal fusion nor a "変化" makes the target; its recipe says how it is made
    Unreachable, // no steps make the target from the demons owned
    UnreachableUnderCap, // steps exist, but each way holds a demon above the cap
};

struct PlanStep {
    Demon materialA;
    std::optional<Demon> materialB; // none for the "変化" of material A
    Demon result;

    [[nodiscard]] bool IsChange() const { return !materialB; }

    friend bool operator==(const PlanStep&, const PlanStep&) = default;
};

// The recipes the search tries before it gives up proving its plan the fewest.
inline constexpr long kPlanSearchBound = 400'000;

struct Plan {
    PlanVerdict verdict = PlanVerdict::Unreachable;
    // When found: in an order in which they can be done, the target's step last;
    // none when the target is owned. Each fusion's materials in the window's order.
    std::vector<PlanStep> steps;
    // No plan has fewer steps. False when the search stopped at its bound first.
    bool proven = true;

    [[nodiscard]] int Fusions() const { return static_cast<int>(steps.size()); }
};

struct PlanRequest {
    Demon target;
    std::vector<Demon> owned; // order and repeats do not matter
    std::optional<int> maxLevel; // no demon of the plan, the target included, is above it
    // Set from another thread when the answer is no longer wanted: the search
    // stops early and the plan is not proven.
    const std::atomic<bool>* cancelled = nullptr;
};

// The target and every demon owned must be members.
[[nodiscard]] Plan PlanFusions(const PlanRequest& request);

// "3. ピクシー × シキガミ → リリム", or "4. ジン を 変化 → イフリート", numbered from 1.
[[nodiscard]] std::string StepLine(const PlanStep& step, int number);

// Each step's line, in order, one line each.
[[nodiscard]] std::string StepsText(const Plan& plan);

} // namespace zephalon
