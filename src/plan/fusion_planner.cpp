#include "plan/fusion_planner.h"

#include "data/compendium.h"
#include "data/contract.h"
#include "data/level_index.h"
#include "data/special.h"
#include "rules/fusion_rules.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <queue>
#include <utility>

namespace zephalon {

namespace {

// Demons are addressed by level-list position inside the planner.
using Costs = std::array<int, kLevelEntryCount>;
using DemonSet = std::bitset<kLevelEntryCount>;

// Far above any plan yet small enough that adding two of them cannot overflow.
constexpr int kNoTree = std::numeric_limits<int>::max() / 4;

constexpr int kNoMaterial = -1;

// Two levels sum to at most this.
constexpr int kMostLevelSum = 2 * kMaxLevel;

// One way to make a demon: a fusion of a and b, or the "変化" of a (b none).
struct Recipe {
    int a;
    int b;
};

class Graph {
public:
    // Per material, the demons a "変化" makes of it.
    std::array<std::vector<int>, kLevelEntryCount> changes;
    std::array<int, kLevelEntryCount> levels {};
    // For each race and level sum, the position of the member normal fusion makes,
    // or kNoMember when the sum lies above the race's windows or in a special
    // demon's. A byte each: the table is made on the first plan, and small it is
    // quickly made and in few pages.
    static constexpr std::uint8_t kNoMember = 0xFF;
    static_assert(kLevelEntryCount <= kNoMember);
    std::array<std::array<std::uint8_t, kMostLevelSum + 1>, kRaceCount> bySum;

    Graph()
    {
        for (auto& race : bySum)
            race.fill(kNoMember);
        for (int r = 0; r < kRaceCount; ++r) {
            for (int s = 0; s < g_RaceCount[r]; ++s) {
                if (!IsNormalFusion(r, s))
                    continue;
                const LevelWindow window = TargetWindow(r, s);
                const int position = LevelPosition({r, s});
                for (int sum = std::max(window.lower + 1, 0); sum <= std::min(window.upper, kMostLevelSum); ++sum)
                    bySum[r][sum] = static_cast<std::uint8_t>(position);
            }
        }
        for (int p = 0; p < kLevelEntryCount; ++p) {
            const Demon d = g_LevelIndex[p];
            levels[p] = LevelOf(d);
            if (FusionKind(d) == "x")
                changes[LevelPosition(SpecialLink(d))].push_back(p);
        }
    }

    // A result's recipes: the window's combos in its order, or the one "変化".
    // Made the first time a plan asks for them, under a lock, as plans run on
    // threads of their own: a plan looks at the recipes of few demons, and making
    // those of all 168 took most of a first plan's time.
    const std::vector<Recipe>& Recipes(int p) const
    {
        if (!m_made[static_cast<std::size_t>(p)].load(std::memory_order_acquire)) [[unlikely]]
            Make(p);
        return m_recipes[static_cast<std::size_t>(p)];
    }

    // The position of what normal fusion makes of the members at positions a and b, or -1.
    int Of(int a, int b) const
    {
        const Demon x = g_LevelIndex[a];
        const Demon y = g_LevelIndex[b];
        if (x.race >= kChartRaceCount || y.race >= kChartRaceCount)
            return -1;
        const int race = FuseRaces(x.race, y.race) - 1;
        if (race < 0)
            return -1;
        const std::uint8_t made = bySum[race][levels[a] + levels[b]];
        return made == kNoMember ? -1 : made;
    }

private:
    [[gnu::noinline]] void Make(int p) const
    {
        const std::lock_guard lock(m_making);
        auto& made = m_made[static_cast<std::size_t>(p)];
        if (made.load(std::memory_order_relaxed))
            return;
        std::vector<Recipe>& recipes = m_recipes[static_cast<std::size_t>(p)];
        const Demon d = g_LevelIndex[p];
        if (FusionKind(d) == "x") {
            recipes.push_back({LevelPosition(SpecialLink(d)), kNoMaterial});
        } else {
            for (const Combo& c : WindowCombos(d)) {
                const int a = LevelPosition({c.raceA, c.slotA});
                const int b = LevelPosition({c.raceB, c.slotB});
                // A fusion that needs its own result is no way to make it.
                if (a != p && b != p)
                    recipes.push_back({a, b});
            }
        }
        made.store(true, std::memory_order_release);
    }

    mutable std::array<std::vector<Recipe>, kLevelEntryCount> m_recipes;
    mutable std::array<std::atomic<bool>, kLevelEntryCount> m_made {};
    mutable std::mutex m_making;
};

const Graph& TheGraph()
{
    static const Graph graph;
    return graph;
}

class Planner {
public:
    explicit Planner(const PlanRequest& request)
        : m_graph(TheGraph())
        , m_request(request)
        , m_target(LevelPosition(request.target))
    {
        for (const Demon d : request.owned) {
            const int p = LevelPosition(d);
            if (Usable(p))
                m_owned.set(p);
        }
    }

    bool Usable(int p) const { return !m_request.maxLevel || m_graph.levels[p] <= *m_request.maxLevel; }

    bool UsableRecipe(const Recipe& r) const
    {
        return Usable(r.a) && (r.b == kNoMaterial || Usable(r.b));
    }

    // Knuth's algorithm: demons leave the queue in order of their final tree cost,
    // and a recipe is offered to its result once all its materials have left.
    void LeastTrees()
    {
        m_cost.fill(kNoTree);
        DemonSet settled;
        using Entry = std::pair<int, int>; // cost, position
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
        for (int p = 0; p < kLevelEntryCount; ++p) {
            if (m_owned.test(p)) {
                m_cost[p] = 0;
                queue.push({0, p});
            }
        }
        // The demons settled so far, each the partner of every later one.
        std::array<int, kLevelEntryCount> partners {};
        int partnerCount = 0;
        const auto offer = [&](int result, int cost) {
            if (result >= 0 && !settled.test(result) && Usable(result) && cost < m_cost[result]) {
                m_cost[result] = cost;
                queue.push({cost, result});
            }
        };
        while (!queue.empty()) {
            const auto [c, u] = queue.top();
            queue.pop();
            if (settled.test(u))
                continue;
            settled.set(u);
            for (const int result : m_graph.changes[u])
                offer(result, 1 + c);
            for (int k = 0; k < partnerCount; ++k)
                offer(m_graph.Of(u, partners[k]), 1 + c + m_cost[partners[k]]);
            partners[partnerCount++] = u;
        }
    }

    bool Reachable(int p) const { return m_cost[p] < kNoTree; }

    // The plan with the fewest distinct steps the search finds within its bound.
    Plan Search()
    {
        m_chosen.fill(-1);
        // The least tree, its repeats merged, is the plan to beat.
        MergeTree(m_target);
        m_best = m_chosen;
        m_bestCount = static_cast<int>(std::count_if(m_chosen.begin(), m_chosen.end(), [](int r) { return r >= 0; }));
        m_chosen.fill(-1);
        m_open.set(m_target);
        Branch(0);
        Plan plan {PlanVerdict::Found, {}, !m_stopped};
        AddSteps(m_target, plan.steps);
        return plan;
    }

private:
    // The first of a result's usable recipes, in the window's order, that gives it its least tree cost.
    int TreeRecipe(int p) const
    {
        const std::vector<Recipe>& recipes = m_graph.Recipes(p);
        for (std::size_t i = 0; i < recipes.size(); ++i) {
            const Recipe& r = recipes[i];
            if (!UsableRecipe(r) || !Reachable(r.a) || (r.b != kNoMaterial && !Reachable(r.b)))
                continue;
            if (1 + m_cost[r.a] + (r.b == kNoMaterial ? 0 : m_cost[r.b]) == m_cost[p])
                return static_cast<int>(i);
        }
        BreakContract("a demon with a tree has a recipe that gives it");
    }

    void MergeTree(int p)
    {
        if (m_owned.test(p) || m_chosen[p] >= 0)
            return;
        m_chosen[p] = TreeRecipe(p);
        const Recipe& r = m_graph.Recipes(p)[static_cast<std::size_t>(m_chosen[p])];
        MergeTree(r.a);
        if (r.b != kNoMaterial)
            MergeTree(r.b);
    }

    // Whether the recipes chosen so far make `from` out of `needed`, directly or not.
    bool Needs(int from, int needed) const
    {
        if (from == needed)
            return true;
        if (m_chosen[from] < 0)
            return false;
        const Recipe& r = m_graph.Recipes(from)[static_cast<std::size_t>(m_chosen[from])];
        return Needs(r.a, needed) || (r.b != kNoMaterial && Needs(r.b, needed));
    }

    bool AtHand(int p) const { return m_owned.test(p) || m_made.test(p) || m_open.test(p); }

    // What a recipe would add to the demons still to be made, as an estimate of its cost.
    int NewCost(const Recipe& r) const
    {
        int cost = AtHand(r.a) ? 0 : m_cost[r.a];
        if (r.b != kNoMaterial && r.b != r.a && !AtHand(r.b))
            cost += m_cost[r.b];
        return cost;
    }

    // Chooses a recipe for one demon still to be made, and goes on with the rest.
    // Each demon made counts one step; a demon still to be made, at least one more.
    void Branch(int made)
    {
        if (m_stopped)
            return;
        const int open = static_cast<int>(m_open.count());
        if (open == 0) {
            if (made < m_bestCount) {
                m_bestCount = made;
                m_best = m_chosen;
            }
            return;
        }
        if (made + open >= m_bestCount)
            return;
        // The demon with the fewest ways to make it first: the fewest branches.
        int goal = -1;
        std::vector<std::pair<int, int>> ways; // estimated cost, recipe index
        std::vector<std::pair<int, int>> candidate;
        for (int p = 0; p < kLevelEntryCount; ++p) {
            if (!m_open.test(p))
                continue;
            candidate.clear();
            const std::vector<Recipe>& recipes = m_graph.Recipes(p);
            for (std::size_t i = 0; i < recipes.size(); ++i) {
                const Recipe& r = recipes[i];
                if (!UsableRecipe(r) || !Reachable(r.a) || (r.b != kNoMaterial && !Reachable(r.b)))
                    continue;
                candidate.push_back({NewCost(r), static_cast<int>(i)});
            }
            if (goal < 0 || candidate.size() < ways.size()) {
                goal = p;
                ways.swap(candidate);
            }
        }
        std::stable_sort(ways.begin(), ways.end());
        m_open.reset(goal);
        m_made.set(goal);
        for (const auto& [estimate, index] : ways) {
            if (++m_tried > kPlanSearchBound || (m_request.cancelled && m_request.cancelled->load())) {
                m_stopped = true;
                break;
            }
            const Recipe& r = m_graph.Recipes(goal)[static_cast<std::size_t>(index)];
            // A material made out of the goal cannot go into it.
            if ((m_made.test(r.a) && Needs(r.a, goal)) || (r.b != kNoMaterial && m_made.test(r.b) && Needs(r.b, goal)))
                continue;
            std::array<int, 2> added {};
            int addedCount = 0;
            for (const int m : {r.a, r.b}) {
                if (m != kNoMaterial && !AtHand(m)) {
                    m_open.set(m);
                    added[static_cast<std::size_t>(addedCount++)] = m;
                }
            }
            m_chosen[goal] = index;
            Branch(made + 1);
            m_chosen[goal] = -1;
            for (int i = 0; i < addedCount; ++i)
                m_open.reset(added[static_cast<std::size_t>(i)]);
            if (m_stopped)
                break;
        }
        m_made.reset(goal);
        m_open.set(goal);
    }

    // The best plan's steps below and at p, materials first, each demon once.
    void AddSteps(int p, std::vector<PlanStep>& steps)
    {
        if (m_owned.test(p) || m_best[p] < 0)
            return;
        const Recipe r = m_graph.Recipes(p)[static_cast<std::size_t>(m_best[p])];
        m_best[p] = -1; // made from here on
        AddSteps(r.a, steps);
        if (r.b != kNoMaterial)
            AddSteps(r.b, steps);
        const std::optional<Demon> b = r.b == kNoMaterial ? std::nullopt : std::optional<Demon>(g_LevelIndex[r.b]);
        steps.push_back({g_LevelIndex[r.a], b, g_LevelIndex[p]});
    }

    const Graph& m_graph;
    const PlanRequest& m_request;
    const int m_target;
    DemonSet m_owned;
    Costs m_cost {};
    std::array<int, kLevelEntryCount> m_chosen {}; // recipe index per demon made, -1 elsewhere
    std::array<int, kLevelEntryCount> m_best {};
    int m_bestCount = 0;
    DemonSet m_made; // chosen a recipe
    DemonSet m_open; // still to be made
    long m_tried = 0;
    bool m_stopped = false;
};

std::string NameOf(Demon demon)
{
    return std::string(Cell(demon, DF_NAME));
}

} // namespace

Plan PlanFusions(const PlanRequest& request)
{
    const Demon target = request.target;
    Expects(target.IsMember(), "the planner's target is a member");
    for (const Demon d : request.owned)
        Expects(d.IsMember(), "the planner's owned demons are members");
    Planner planner(request);
    const int position = LevelPosition(target);
    if (!planner.Usable(position))
        return {PlanVerdict::TargetAboveCap, {}};
    // Checked before the fusion kind: a special demon the player has needs no recipe.
    for (const Demon d : request.owned) {
        if (d == target)
            return {PlanVerdict::Found, {}};
    }
    if (FusionKind(target) == "1")
        return {PlanVerdict::SpecialTarget, {}};
    planner.LeastTrees();
    if (!planner.Reachable(position)) {
        bool capIsWhy = false;
        if (request.maxLevel) {
            PlanRequest uncapped = request;
            uncapped.maxLevel.reset();
            Planner without(uncapped);
            without.LeastTrees();
            capIsWhy = without.Reachable(position);
        }
        return {capIsWhy ? PlanVerdict::UnreachableUnderCap : PlanVerdict::Unreachable, {}};
    }
    return planner.Search();
}

std::string StepLine(const PlanStep& step, int number)
{
    std::string line = std::to_string(number) + ". " + NameOf(step.materialA);
    if (step.IsChange())
        line += " を 変化";
    else
        line += " × " + NameOf(*step.materialB);
    return line + " → " + NameOf(step.result);
}

std::string StepsText(const Plan& plan)
{
    std::string text;
    for (std::size_t i = 0; i < plan.steps.size(); ++i)
        text += StepLine(plan.steps[i], static_cast<int>(i) + 1) + '\n';
    return text;
}

} // namespace zephalon
