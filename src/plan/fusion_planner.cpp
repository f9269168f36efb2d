#include "plan/fusion_planner.h"

#include "data/contract.h"
#include "data/level_index.h"
#include "data/special.h"
#include "rules/fusion_rules.h"

#include <algorithm>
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

// Levels run up to 99, so two of them sum to at most this.
constexpr int kMostLevelSum = 2 * 99;

// What normal fusion makes of two members, by level-list position, as a table:
// for each race and level sum, the position of the member it makes, or -1 when
// the sum lies above the race's windows or in a special demon's.
struct Results {
    std::array<std::array<int, kMostLevelSum + 1>, kRaceCount> bySum;
    std::array<int, kLevelEntryCount> levels {};

    Results()
    {
        for (auto& race : bySum)
            race.fill(-1);
        for (int r = 0; r < kRaceCount; ++r) {
            for (int s = 0; s < g_RaceCount[r]; ++s) {
                if (!IsNormalFusion(r, s))
                    continue;
                const LevelWindow window = TargetWindow(r, s);
                const int position = LevelPosition({r, s});
                for (int sum = std::max(window.lower + 1, 0); sum <= std::min(window.upper, kMostLevelSum); ++sum)
                    bySum[r][sum] = position;
            }
        }
        for (int p = 0; p < kLevelEntryCount; ++p)
            levels[p] = LevelOf(g_LevelIndex[p]);
    }

    // The position of what the members at positions a and b make, or -1.
    int Of(int a, int b) const
    {
        const Demon x = g_LevelIndex[a];
        const Demon y = g_LevelIndex[b];
        if (x.race >= kChartRaceCount || y.race >= kChartRaceCount)
            return -1;
        const int race = FuseRaces(x.race, y.race) - 1;
        return race < 0 ? -1 : bySum[race][levels[a] + levels[b]];
    }
};

const Results& TheResults()
{
    static const Results results;
    return results;
}

bool WithinCap(int position, std::optional<int> maxLevel)
{
    return !maxLevel || TheResults().levels[position] <= *maxLevel;
}

// Knuth's algorithm: demons leave the queue in order of their final cost, and a
// fusion is offered to its result once both of its materials have left. Stops
// when the target leaves, as every cheaper demon has left by then.
Costs LeastCosts(const PlanRequest& request, std::optional<int> maxLevel)
{
    const Results& results = TheResults();
    Costs cost;
    cost.fill(kNoTree);
    std::array<bool, kLevelEntryCount> settled {};
    using Entry = std::pair<int, int>; // cost, position
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (const Demon d : request.owned) {
        const int p = LevelPosition(d);
        if (WithinCap(p, maxLevel) && cost[p] != 0) {
            cost[p] = 0;
            queue.push({0, p});
        }
    }
    const int target = LevelPosition(request.target);
    // The demons settled so far, each the partner of every later one.
    std::array<int, kLevelEntryCount> partners {};
    int partnerCount = 0;
    while (!queue.empty()) {
        const auto [c, u] = queue.top();
        queue.pop();
        if (settled[u])
            continue;
        settled[u] = true;
        if (u == target)
            break;
        for (int k = 0; k < partnerCount; ++k) {
            const int partner = partners[k];
            const int result = results.Of(u, partner);
            if (result < 0 || settled[result] || !WithinCap(result, maxLevel))
                continue;
            const int offered = 1 + c + cost[partner];
            if (offered < cost[result]) {
                cost[result] = offered;
                queue.push({offered, result});
            }
        }
        partners[partnerCount++] = u;
    }
    return cost;
}

// Appends the subtree of a demon whose cost is final and returns its node index.
// A fusion's materials cost less than its result, so the recursion ends at owned demons.
int AddSubtree(int position, const Costs& cost, std::vector<PlanNode>& nodes)
{
    const Demon demon = g_LevelIndex[position];
    const int index = static_cast<int>(nodes.size());
    nodes.push_back({demon});
    if (cost[position] == 0)
        return index;
    for (const Combo& c : WindowCombos(demon)) {
        const int a = LevelPosition({c.raceA, c.slotA});
        const int b = LevelPosition({c.raceB, c.slotB});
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
    const int position = LevelPosition(target);
    if (!WithinCap(position, request.maxLevel))
        return {PlanVerdict::TargetAboveCap, {}};
    // Checked before the fusion kind: a special demon the player has needs no recipe.
    for (const Demon d : request.owned) {
        if (d == target)
            return {PlanVerdict::Found, {{target}}};
    }
    if (!IsNormalFusion(target))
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
