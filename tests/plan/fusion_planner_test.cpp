// The fusion-chain planner: valid trees, fewest fusions, a fixed choice among
// equal trees, and the reasons it gives when there is none.
#include "window_listing.h"

#include "plan/fusion_planner.h"

#include "data/compendium.h"
#include "data/level_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <optional>
#include <random>

namespace zephalon {
namespace {

using DemonSet = std::bitset<kLevelEntryCount>;

bool WithinCap(Demon d, std::optional<int> maxLevel)
{
    return !maxLevel || LevelOf(d) <= *maxLevel;
}

// Exhaustive search by tree size, with no priority order: layer k holds every
// demon that some tree of exactly k fusions makes, built from every split of
// k - 1 fusions between the two materials.
class TreesBySize {
public:
    TreesBySize(const PlanRequest& request, int largest)
    {
        const std::span<const Demon> demons = g_LevelIndex;
        for (int a = 0; a < kLevelEntryCount; ++a) {
            for (int b = 0; b < kLevelEntryCount; ++b) {
                const FusionOutcome outcome = Fuse(demons[a], demons[b]);
                const bool usable = outcome.verdict == FusionVerdict::Made && WithinCap(*outcome.demon, request.maxLevel);
                m_made[a][b] = usable ? LevelPosition(*outcome.demon) : -1;
            }
        }
        DemonSet owned;
        for (const Demon d : request.owned) {
            if (WithinCap(d, request.maxLevel))
                owned.set(LevelPosition(d));
        }
        m_layers.push_back(owned);
        for (int k = 1; k <= largest; ++k) {
            DemonSet layer;
            for (int i = 0; i < k; ++i)
                AddFusions(m_layers[i], m_layers[k - 1 - i], layer);
            m_layers.push_back(layer);
        }
    }

    // The fewest fusions of any tree of at most `largest` fusions that makes the demon.
    std::optional<int> Fewest(Demon demon) const
    {
        for (std::size_t k = 0; k < m_layers.size(); ++k) {
            if (m_layers[k].test(LevelPosition(demon)))
                return static_cast<int>(k);
        }
        return std::nullopt;
    }

    // Every demon any tree makes, however large: fuse until nothing new appears.
    DemonSet Reachable() const
    {
        DemonSet reach = m_layers[0];
        for (DemonSet before; before != reach;) {
            before = reach;
            AddFusions(before, before, reach);
        }
        return reach;
    }

private:
    void AddFusions(const DemonSet& left, const DemonSet& right, DemonSet& into) const
    {
        for (int a = 0; a < kLevelEntryCount; ++a) {
            if (!left.test(a))
                continue;
            for (int b = 0; b < kLevelEntryCount; ++b) {
                if (right.test(b) && m_made[a][b] >= 0)
                    into.set(m_made[a][b]);
            }
        }
    }

    std::array<std::array<int, kLevelEntryCount>, kLevelEntryCount> m_made {};
    std::vector<DemonSet> m_layers;
};

// A tree: rooted at the target, every node used once, owned leaves, fusions the
// window lists with material A first, nothing above the cap.
void ExpectValidTree(const Plan& plan, const PlanRequest& request)
{
    ASSERT_EQ(plan.verdict, PlanVerdict::Found);
    ASSERT_FALSE(plan.nodes.empty());
    EXPECT_EQ(plan.nodes[0].demon, request.target);
    std::vector<int> uses(plan.nodes.size(), 0);
    for (std::size_t i = 0; i < plan.nodes.size(); ++i) {
        const PlanNode& node = plan.nodes[i];
        EXPECT_TRUE(WithinCap(node.demon, request.maxLevel)) << NameOf(node.demon);
        if (node.Owned()) {
            EXPECT_NE(std::find(request.owned.begin(), request.owned.end(), node.demon), request.owned.end()) << NameOf(node.demon);
            continue;
        }
        ASSERT_EQ(node.materialA, static_cast<int>(i) + 1);
        ASSERT_GT(node.materialB, node.materialA);
        ASSERT_LT(node.materialB, static_cast<int>(plan.nodes.size()));
        ++uses[node.materialA];
        ++uses[node.materialB];
        const Demon a = plan.nodes[node.materialA].demon;
        const Demon b = plan.nodes[node.materialB].demon;
        const ComboKey asListed {a.race, a.slot, b.race, b.slot};
        const std::vector<ComboKey> listed = KeysOf(WindowCombos(node.demon));
        EXPECT_NE(std::find(listed.begin(), listed.end(), asListed), listed.end())
            << NameOf(a) << " x " << NameOf(b) << " -> " << NameOf(node.demon);
    }
    EXPECT_EQ(uses[0], 0);
    for (std::size_t i = 1; i < uses.size(); ++i)
        EXPECT_EQ(uses[i], 1) << "node " << i;
}

std::vector<Demon> AllMembers()
{
    std::vector<Demon> all;
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 0; s < g_RaceCount[r]; ++s)
            all.push_back({r, s});
    }
    return all;
}

struct Inventory {
    std::vector<Demon> owned;
    std::optional<int> maxLevel;
};

std::vector<Inventory> SmallInventories()
{
    std::vector<Inventory> inventories {
        {{Named("ピクシー"), Named("ウィルオウィスプ"), Named("コダマ")}, std::nullopt},
        {{Named("ピクシー"), Named("シキガミ"), Named("ガキ"), Named("チン")}, 20},
        {{Named("リリム"), Named("ガキ"), Named("イヌガミ")}, std::nullopt},
        {{Named("スカディ"), Named("ハイピクシー"), Named("ケルピー")}, 60},
    };
    // Fixed seed, and only the engine's own output, so every run draws the same.
    std::mt19937 draw(20261222);
    const std::vector<Demon> all = AllMembers();
    for (int n = 0; n < 40; ++n) {
        Inventory inventory;
        const int size = 2 + static_cast<int>(draw() % 3);
        for (int i = 0; i < size; ++i)
            inventory.owned.push_back(all[draw() % all.size()]);
        if (n % 2 == 1)
            inventory.maxLevel = 30 + static_cast<int>(draw() % 60);
        inventories.push_back(inventory);
    }
    return inventories;
}

TEST(FusionPlanner, FewestFusionsAgreeWithExhaustiveSearchOnSmallInventories)
{
    const std::vector<Demon> all = AllMembers();
    for (const Inventory& inventory : SmallInventories()) {
        std::vector<std::pair<Demon, Plan>> plans;
        int largest = 0;
        for (const Demon target : all) {
            const PlanRequest request {target, inventory.owned, inventory.maxLevel};
            plans.emplace_back(target, PlanFusions(request));
            if (plans.back().second.verdict == PlanVerdict::Found)
                largest = std::max(largest, plans.back().second.Fusions());
        }
        const TreesBySize exhaustive({all[0], inventory.owned, inventory.maxLevel}, largest);
        const DemonSet reachable = exhaustive.Reachable();
        for (const auto& [target, plan] : plans) {
            const PlanRequest request {target, inventory.owned, inventory.maxLevel};
            const std::string question = NameOf(target) + " from " + NameOf(inventory.owned[0]) + "...";
            if (reachable.test(LevelPosition(target))) {
                ExpectValidTree(plan, request);
                EXPECT_EQ(std::optional<int>(plan.Fusions()), exhaustive.Fewest(target)) << question;
            } else {
                EXPECT_NE(plan.verdict, PlanVerdict::Found) << question;
            }
        }
    }
}

// With everything but the target at hand one fusion does, and the planner takes
// the first pair the window lists (its materials are both owned).
TEST(FusionPlanner, AmongEqualTreesTakesTheWindowsFirstPair)
{
    const std::vector<Demon> all = AllMembers();
    for (const WindowListing& listing : ReadEveryTargetFromWindow()) {
        const Demon target = listing.target;
        std::vector<Demon> owned;
        std::copy_if(all.begin(), all.end(), std::back_inserter(owned), [&](Demon d) { return d != target; });
        const auto first = std::find_if(listing.combos.begin(), listing.combos.end(), [&](const Combo& c) {
            return Demon {c.raceA, c.slotA} != target && Demon {c.raceB, c.slotB} != target;
        });
        const Plan plan = PlanFusions({target, owned, std::nullopt});
        if (first == listing.combos.end()) {
            EXPECT_NE(plan.verdict, PlanVerdict::Found) << NameOf(target);
            continue;
        }
        ASSERT_EQ(plan.verdict, PlanVerdict::Found) << NameOf(target);
        ASSERT_EQ(plan.nodes.size(), 3u) << NameOf(target);
        EXPECT_EQ(plan.nodes[1].demon, (Demon {first->raceA, first->slotA})) << NameOf(target);
        EXPECT_EQ(plan.nodes[2].demon, (Demon {first->raceB, first->slotB})) << NameOf(target);
    }
}

TEST(FusionPlanner, SameQuestionSameTreeWhateverTheOrderOfTheDemonsOwned)
{
    const std::vector<Demon> owned {Named("ピクシー"), Named("ウィルオウィスプ"), Named("コダマ"), Named("ガキ")};
    std::vector<Demon> shuffled {owned.rbegin(), owned.rend()};
    shuffled.push_back(owned[1]);
    for (const Demon target : AllMembers()) {
        const Plan plan = PlanFusions({target, owned, std::nullopt});
        const Plan again = PlanFusions({target, shuffled, std::nullopt});
        ASSERT_EQ(again.verdict, plan.verdict) << NameOf(target);
        ASSERT_EQ(again.nodes.size(), plan.nodes.size()) << NameOf(target);
        for (std::size_t i = 0; i < plan.nodes.size(); ++i) {
            EXPECT_EQ(again.nodes[i].demon, plan.nodes[i].demon) << NameOf(target) << " node " << i;
            EXPECT_EQ(again.nodes[i].materialA, plan.nodes[i].materialA) << NameOf(target) << " node " << i;
        }
    }
}

TEST(FusionPlanner, SaysWhyThereIsNoTree)
{
    struct Case {
        const char* target;
        std::vector<const char*> owned;
        std::optional<int> maxLevel;
        PlanVerdict verdict;
        int fusions; // when found
    };
    const Case cases[] = {
        {"ジン", {"スカディ", "ハイピクシー"}, std::nullopt, PlanVerdict::Found, 1},
        {"ジン", {"スカディ", "ハイピクシー"}, 80, PlanVerdict::Found, 1},
        // ジン is level 44.
        {"ジン", {"スカディ", "ハイピクシー"}, 40, PlanVerdict::TargetAboveCap, 0},
        {"ジン", {"ジン"}, 40, PlanVerdict::TargetAboveCap, 0},
        // スカディ (74) is above the cap, and ハイピクシー alone fuses with nothing.
        {"ジン", {"スカディ", "ハイピクシー"}, 50, PlanVerdict::UnreachableUnderCap, 0},
        {"ジン", {"ピクシー"}, std::nullopt, PlanVerdict::Unreachable, 0},
        {"ジン", {}, std::nullopt, PlanVerdict::Unreachable, 0},
        {"アマテラス", {"ピクシー", "ジン"}, std::nullopt, PlanVerdict::SpecialTarget, 0},
        // What the player has needs no fusion, special or not.
        {"アマテラス", {"アマテラス"}, std::nullopt, PlanVerdict::Found, 0},
        {"ジン", {"ピクシー", "ジン"}, 44, PlanVerdict::Found, 0},
    };
    for (const Case& c : cases) {
        PlanRequest request {Named(c.target), {}, c.maxLevel};
        for (const char* name : c.owned)
            request.owned.push_back(Named(name));
        const Plan plan = PlanFusions(request);
        EXPECT_EQ(plan.verdict, c.verdict) << c.target << " cap " << c.maxLevel.value_or(0);
        if (c.verdict == PlanVerdict::Found) {
            ExpectValidTree(plan, request);
            EXPECT_EQ(plan.Fusions(), c.fusions) << c.target;
        } else {
            EXPECT_TRUE(plan.nodes.empty()) << c.target;
        }
    }
}

// A vacant slot has no level-list position to index the planner's tables with:
// asking for it, as target or as a demon owned, stops the program.
TEST(FusionPlannerDeathTest, VacantSlotsAreNoDemons)
{
    const Demon vacant(0, 8);
    EXPECT_DEATH((void)PlanFusions({vacant, {Named("ピクシー")}, std::nullopt}), "the planner's target is a member");
    EXPECT_DEATH((void)PlanFusions({Named("ジン"), {vacant}, std::nullopt}), "the planner's owned demons are members");
    EXPECT_DEATH((void)Fuse(vacant, Named("ピクシー")), "only members fuse");
}

} // namespace
} // namespace zephalon
