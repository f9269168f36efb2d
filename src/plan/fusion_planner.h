// The fusion-chain planner: a tree of normal fusions with the fewest fusions that
// makes a target from the demons the player has.
//
// Every fusion of a tree is one that the window lists (forward_fusion.h). A demon
// the player has costs nothing and may be used any number of times, as it can be
// summoned again; a fused demon is fused anew wherever the tree needs it.
//
// The tree is a least-cost derivation over the fusion graph, found with Knuth's
// generalisation of Dijkstra's algorithm to AND/OR graphs:
//   cost(owned) = 0, cost(T) = 1 + min over pairs (A, B) fusing into T of cost(A) + cost(B).
// Ties are broken by the window's own order: each fusion uses, of the pairs whose
// materials need the fewest fusions between them, the one the window lists first
// for that result. So the same question always gets the same tree.
#pragma once

#include "plan/forward_fusion.h"

#include <optional>
#include <vector>

namespace zephalon {

enum class PlanVerdict {
    Found,
    TargetAboveCap, // the target itself is above the level cap
    SpecialTarget, // normal fusion cannot make the target; its recipe says how it is made
    Unreachable, // no tree of normal fusions makes the target from the demons owned
    UnreachableUnderCap, // trees exist, but each of them holds a demon above the cap
};

struct PlanNode {
    Demon demon;
    int materialA = -1; // node indices of the two materials, -1 for a demon the player has
    int materialB = -1;

    bool Owned() const { return materialA < 0; }
};

struct Plan {
    PlanVerdict verdict = PlanVerdict::Unreachable;
    // When found: nodes[0] is the target, and each fusion is followed by the subtree
    // of its material A, then that of material B.
    std::vector<PlanNode> nodes;

    [[nodiscard]] int Fusions() const;
};

struct PlanRequest {
    Demon target;
    std::vector<Demon> owned; // order and repeats do not matter
    std::optional<int> maxLevel; // no demon of the tree, the target included, is above it
};

// The target and every demon owned must be members.
[[nodiscard]] Plan PlanFusions(const PlanRequest& request);

} // namespace zephalon
