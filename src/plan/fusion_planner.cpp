#include "plan/fusion_planner.h"

#include "data/contract.h"
#include "data/level_index.h"
#include "data/special.h"

#include <array>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace zephalon {

namespace {

// Demons are addressed by level-list position inside the planner.
using Costs = std::array<int, kLevelEntryCount>;

// Far above any tree yet small enough that adding two of them cannot overflow.
constexpr int kNoTree = std::numeric_limits<int>::max() / 4;

struct Edge {
    int partner;
    int result;
};

// For each demon, its level and every partner it fuses with and what they make.
struct FusionGraph {
    std::array<int, kLevelEntryCount> levels {};
    std::array<std::vector<Edge>, kLevelEntryCount> edges;

    FusionGraph()
    {
        for (const Demon target : DemonsInLevelOrder()) {
            const int result = LevelOrderPosition(target);
            levels[result] = LevelOf(target.race, target.slot);
            for (const Combo& c : WindowCombos(target)) {
                const int a = LevelOrderPosition({c.raceA, c.slotA});
                const int b = LevelOrderPosition({c.raceB, c.slotB});
                edges[a].push_back({b, result});
                edges[b].push_back({a, result});
            }
        }
    }
};

const FusionGraph& TheFusionGraph()
{
    static const FusionGraph graph;
    return graph;
}

bool WithinCap(int position, std::optional<int> maxLevel)
{
    return !maxLevel || TheFusionGraph().levels[position] <= *maxLevel;
}

// Knuth's algorithm: demons leave the queue in order of their final cost, and a
// fusion is offered to its result once both of its materials have left. Stops
// when the target leaves, as every cheaper demon has left by then.
Costs LeastCosts(const PlanRequest& request, std::optional<int> maxLevel)
{
    const FusionGraph& graph = TheFusionGraph();
    Costs cost;
    cost.fill(kNoTree);
    std::array<bool, kLevelEntryCount> settled {};
    using Entry = std::pair<int, int>; // cost, position
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (const Demon d : request.owned) {
        const int p = LevelOrderPosition(d);
        if (WithinCap(p, maxLevel) && cost[p] != 0) {
            cost[p] = 0;
            queue.push({0, p});
        }
    }
    const int target = LevelOrderPosition(request.target);
    while (!queue.empty()) {
        const auto [c, u] = queue.top();
        queue.pop();
        if (settled[u])
            continue;
        settled[u] = true;
        if (u == target)
            break;
        for (const Edge& e : graph.edges[u]) {
            if (!settled[e.partner] || settled[e.result] || !WithinCap(e.result, maxLevel))
                continue;
            const int offered = 1 + c + cost[e.partner];
            if (offered < cost[e.result]) {
                cost[e.result] = offered;
                queue.push({offered, e.result});
            }
        }
    }
    return cost;
}

// Appends the subtree of a demon whose cost is final and returns its node index.
// A fusion's materials cost less than its result, so the recursion ends at owned demons.
int AddSubtree(int position, const Costs& cost, std::vector<PlanNode>& nodes)
{
    const Demon demon = DemonsInLevelOrder()[position];
    const int index = static_cast<int>(nodes.size());
    nodes.push_back({demon});
    if (cost[position] == 0)
        return index;
    for (const Combo& c : WindowCombos(demon)) {
        const int a = LevelOrderPosition({c.raceA, c.slotA});
        const int b = LevelOrderPosition({c.raceB, c.slotB});
        if (1 + cost[a] + cost[b] != cost[position])
            continue;
        const int nodeA = AddSubtree(a, cost, nodes);
        const int nodeB = AddSubtree(b, cost, nodes);
        nodes[index].materialA = nodeA;
        nodes[index].materialB = nodeB;
        break;
    }
    return index;
}

} // namespace

int Plan::Fusions() const
{
    int fusions = 0;
    for (const PlanNode& node : nodes)
        fusions += node.Owned() ? 0 : 1;
    return fusions;
}

Plan PlanFusions(const PlanRequest& request)
{
    const Demon target = request.target;
    Expects(target.IsMember(), "the planner's target is a member");
    for (const Demon d : request.owned)
        Expects(d.IsMember(), "the planner's owned demons are members");
    const int position = LevelOrderPosition(target);
    if (!WithinCap(position, request.maxLevel))
        return {PlanVerdict::TargetAboveCap, {}};
    // Checked before the fusion kind: a special demon the player has needs no recipe.
    for (const Demon d : request.owned) {
        if (d == target)
            return {PlanVerdict::Found, {{target}}};
    }
    if (!IsNormalFusion(target.race, target.slot))
        return {PlanVerdict::SpecialTarget, {}};
    const Costs cost = LeastCosts(request, request.maxLevel);
    if (cost[position] == kNoTree) {
        const bool capIsWhy = request.maxLevel && LeastCosts(request, std::nullopt)[position] != kNoTree;
        return {capIsWhy ? PlanVerdict::UnreachableUnderCap : PlanVerdict::Unreachable, {}};
    }
    Plan plan {PlanVerdict::Found, {}};
    AddSubtree(position, cost, plan.nodes);
    return plan;
}

} // namespace zephalon
