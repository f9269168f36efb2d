// The fusion planner: valid plans, the fewest distinct steps, a fixed choice
// among equal plans, and the reasons it gives when there is none.
#include "window_listing.h"

#include "plan/fusion_planner.h"

#include "data/compendium.h"
#include "data/level_index.h"
#include "data/special.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <optional>
#include <random>
#include <unordered_set>

namespace zephalon {
namespace {

using DemonSet = std::bitset<kLevelEntryCount>;

bool WithinCap(Demon d, std::optional<int> maxLevel)
{
    return !maxLevel || LevelOf(d) <= *maxLevel;
}

// What one step makes of two demons at hand (b == a for a "変化" of a), by
// level-list position, or -1: the forward fusion and the special-fusion links.
class Steps {
public:
    explicit Steps(std::optional<int> maxLevel)
    {
        const std::span<const Demon> demons = g_LevelIndex;
        for (int a = 0; a < kLevelEntryCount; ++a) {
            for (int b = 0; b < kLevelEntryCount; ++b) {
                const FusionOutcome outcome = Fuse(demons[a], demons[b]);
                const bool usable = outcome.verdict == FusionVerdict::Made && WithinCap(*outcome.demon, maxLevel);
                m_made[a][b] = usable ? LevelPosition(*outcome.demon) : -1;
            }
        }
        for (int r = 0; r < kRaceCount; ++r) {
            for (int s = 0; s < g_RaceCount[r]; ++s) {
                const std::optional<Demon> link = g_SpecialLink[Demon(r, s).Cell()];
                if (link && WithinCap({r, s}, maxLevel)) {
                    const int from = LevelPosition(*link);
                    m_made[from][from] = LevelPosition({r, s});
                }
            }
        }
    }

    int Of(int a, int b) const { return m_made[a][b]; }

private:
    std::array<std::array<int, kLevelEntryCount>, kLevelEntryCount> m_made {};
};

DemonSet OwnedSet(const std::vector<Demon>& owned, std::optional<int> maxLevel)
{
    DemonSet set;
    for (const Demon d : owned) {
        if (WithinCap(d, maxLevel))
            set.set(LevelPosition(d));
    }
    return set;
}

// Exhaustive search by tree size, with no priority order: layer k holds every
// demon that some tree of exactly k steps makes, a demon needed twice made twice.
class TreesBySize {
public:
    TreesBySize(const std::vector<Demon>& owned, std::optional<int> maxLevel, int largest)
        : m_steps(maxLevel)
    {
        m_layers.push_back(OwnedSet(owned, maxLevel));
        for (int k = 1; k <= largest; ++k) {
            DemonSet layer;
            for (int i = 0; i < k; ++i)
                AddFusions(m_layers[i], m_layers[k - 1 - i], layer);
            for (int a = 0; a < kLevelEntryCount; ++a) {
                if (m_layers[k - 1].test(a) && m_steps.Of(a, a) >= 0)
                    layer.set(m_steps.Of(a, a));
            }
            m_layers.push_back(layer);
        }
    }

    // The fewest steps of any tree of at most `largest` steps that makes the demon.
    std::optional<int> Fewest(Demon demon) const
    {
        for (std::size_t k = 0; k < m_layers.size(); ++k) {
            if (m_layers[k].test(LevelPosition(demon)))
                return static_cast<int>(k);
        }
        return std::nullopt;
    }

private:
    void AddFusions(const DemonSet& left, const DemonSet& right, DemonSet& into) const
    {
        for (int a = 0; a < kLevelEntryCount; ++a) {
            if (!left.test(a))
                continue;
            for (int b = 0; b < kLevelEntryCount; ++b) {
                if (b != a && right.test(b) && m_steps.Of(a, b) >= 0)
                    into.set(m_steps.Of(a, b));
            }
        }
    }

    Steps m_steps;
    std::vector<DemonSet> m_layers;
};

// Exhaustive search over what the player holds: every set of demons at hand after
// k steps, each step adding one demon that a fusion or a "変化" of demons at hand
// makes. The first k whose sets hold a demon is the fewest distinct steps that
// make it. Stops before a layer grows past `mostSets`.
class HeldAfterSteps {
public:
    HeldAfterSteps(const std::vector<Demon>& owned, std::optional<int> maxLevel, int largest, std::size_t mostSets)
        : m_steps(maxLevel)
    {
        m_first.fill(-1);
        std::vector<DemonSet> layer {OwnedSet(owned, maxLevel)};
        for (int p = 0; p < kLevelEntryCount; ++p) {
            if (layer[0].test(p))
                m_first[p] = 0;
        }
        for (int k = 1; k <= largest; ++k) {
            std::unordered_set<DemonSet> next;
            for (const DemonSet& held : layer) {
                for (int a = 0; a < kLevelEntryCount; ++a) {
                    if (!held.test(a))
                        continue;
                    for (int b = a; b < kLevelEntryCount; ++b) {
                        const int made = held.test(b) ? m_steps.Of(a, b) : -1;
                        if (made < 0 || held.test(made))
                            continue;
                        if (m_first[made] < 0)
                            m_first[made] = k;
                        DemonSet grown = held;
                        next.insert(grown.set(made));
                        if (next.size() > mostSets)
                            return;
                    }
                }
            }
            layer.assign(next.begin(), next.end());
            m_complete = k;
        }
    }

    // The fewest steps, if no more than the layers searched to the end.
    std::optional<int> Fewest(Demon demon) const
    {
        const int first = m_first[LevelPosition(demon)];
        return first >= 0 && first <= m_complete + 1 ? std::optional<int>(first) : std::nullopt;
    }
    // Every plan of up to this many steps has been looked at.
    int Complete() const { return m_complete; }

private:
    Steps m_steps;
    std::array<int, kLevelEntryCount> m_first {};
    int m_complete = 0;
};

// A plan: steps in an order they can be done, each material owned or made by an
// earlier step, each demon made once, the target last, fusions as the window
// lists them with material A first, "変化" as the recipe names it, nothing above the cap.
void ExpectValidPlan(const Plan& plan, const PlanRequest& request)
{
    ASSERT_EQ(plan.verdict, PlanVerdict::Found);
    DemonSet held = OwnedSet(request.owned, request.maxLevel);
    if (held.test(LevelPosition(request.target))) {
        EXPECT_TRUE(plan.steps.empty());
        return;
    }
    ASSERT_FALSE(plan.steps.empty());
    EXPECT_EQ(plan.steps.back().result, request.target);
    for (const PlanStep& step : plan.steps) {
        const std::string line = StepLine(step, 0);
        EXPECT_TRUE(WithinCap(step.result, request.maxLevel)) << line;
        EXPECT_TRUE(held.test(LevelPosition(step.materialA))) << line;
        EXPECT_FALSE(held.test(LevelPosition(step.result))) << line;
        if (step.IsChange()) {
            EXPECT_EQ(FusionKind(step.result), "x") << line;
            EXPECT_EQ(SpecialLink(step.result), step.materialA) << line;
        } else {
            EXPECT_TRUE(held.test(LevelPosition(*step.materialB))) << line;
            const ComboKey asListed {step.materialA.race, step.materialA.slot, step.materialB->race, step.materialB->slot};
            const std::vector<ComboKey> listed = KeysOf(WindowCombos(step.result));
            EXPECT_NE(std::find(listed.begin(), listed.end(), asListed), listed.end()) << line;
        }
        held.set(LevelPosition(step.result));
    }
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

// Plans that the exhaustive searches can check: the fewest distinct steps of up
// to this many, and trees of up to this many steps.
constexpr int kLargestChecked = 5;
constexpr std::size_t kMostHeldSets = 60'000;

TEST(FusionPlanner, FewestDistinctStepsAgreeWithExhaustiveSearchForEveryTarget)
{
    const std::vector<Demon> all = AllMembers();
    int compared = 0;
    for (const Inventory& inventory : SmallInventories()) {
        const HeldAfterSteps fewest(inventory.owned, inventory.maxLevel, kLargestChecked, kMostHeldSets);
        const TreesBySize trees(inventory.owned, inventory.maxLevel, 2 * kLargestChecked);
        for (const Demon target : all) {
            const PlanRequest request {target, inventory.owned, inventory.maxLevel};
            const std::string question = NameOf(target) + " from " + NameOf(inventory.owned[0]) + "... cap "
                + std::to_string(inventory.maxLevel.value_or(0));
            const Plan plan = PlanFusions(request);
            if (plan.verdict == PlanVerdict::Found)
                ExpectValidPlan(plan, request);
            if (const std::optional<int> steps = fewest.Fewest(target)) {
                ++compared;
                ASSERT_EQ(plan.verdict, PlanVerdict::Found) << question;
                EXPECT_EQ(plan.Fusions(), *steps) << question;
                EXPECT_TRUE(plan.proven) << question;
            } else if (plan.verdict == PlanVerdict::Found) {
                // No plan of that many steps was missed.
                EXPECT_GT(plan.Fusions(), fewest.Complete()) << question;
            }
            // Never more steps than the least tree.
            if (const std::optional<int> tree = trees.Fewest(target); tree) {
                EXPECT_LE(plan.Fusions(), *tree) << question;
            }
        }
    }
    EXPECT_GT(compared, 1000);
}

// With everything but the target at hand one step does: the first pair the
// window lists, or the "変化" of the demon the recipe names.
TEST(FusionPlanner, AmongEqualPlansTakesTheWindowsFirstPair)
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
        if (FusionKind(target) == "x") {
            ASSERT_EQ(plan.steps.size(), 1u) << NameOf(target);
            EXPECT_EQ(plan.steps[0], (PlanStep {SpecialLink(target), std::nullopt, target}));
            continue;
        }
        if (first == listing.combos.end()) {
            EXPECT_NE(plan.verdict, PlanVerdict::Found) << NameOf(target);
            continue;
        }
        ASSERT_EQ(plan.verdict, PlanVerdict::Found) << NameOf(target);
        ASSERT_EQ(plan.steps.size(), 1u) << NameOf(target);
        EXPECT_EQ(plan.steps[0], (PlanStep {{first->raceA, first->slotA}, Demon {first->raceB, first->slotB}, target}));
    }
}

TEST(FusionPlanner, SameQuestionSamePlanWhateverTheOrderOfTheDemonsOwned)
{
    const std::vector<Demon> owned {Named("ピクシー"), Named("ウィルオウィスプ"), Named("コダマ"), Named("ガキ")};
    std::vector<Demon> shuffled {owned.rbegin(), owned.rend()};
    shuffled.push_back(owned[1]);
    for (const Demon target : AllMembers()) {
        const Plan plan = PlanFusions({target, owned, std::nullopt});
        const Plan again = PlanFusions({target, shuffled, std::nullopt});
        EXPECT_EQ(again.verdict, plan.verdict) << NameOf(target);
        EXPECT_EQ(again.steps, plan.steps) << NameOf(target);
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
        {"ジン", {"ウィルオウィスプ"}, std::nullopt, PlanVerdict::Unreachable, 0},
        // ジン's "変化", one step more.
        {"イフリート", {"スカディ", "ハイピクシー"}, std::nullopt, PlanVerdict::Found, 2},
        {"イフリート", {"スカディ", "ハイピクシー"}, 50, PlanVerdict::TargetAboveCap, 0},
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
            ExpectValidPlan(plan, request);
            EXPECT_EQ(plan.Fusions(), c.fusions) << c.target;
        } else {
            EXPECT_TRUE(plan.steps.empty()) << c.target;
        }
    }
}

// Each demon made once, however often later steps use it, and a "変化" as one step.
TEST(FusionPlanner, StepsMakeEachDemonOnce)
{
    const std::vector<Demon> party {Named("ピクシー"), Named("コダマ"), Named("ウィルオウィスプ"), Named("シキガミ")};
    // The least tree makes アプサラス twice: six fusions.
    const Plan nekomata = PlanFusions({Named("ネコマタ"), party, 19});
    EXPECT_EQ(StepsText(nekomata), "1. ピクシー × コダマ → アプサラス\n"
                                   "2. アプサラス × ピクシー → シーサー\n"
                                   "3. ピクシー × ウィルオウィスプ → ガキ\n"
                                   "4. アプサラス × ガキ → スダマ\n"
                                   "5. シーサー × スダマ → ネコマタ\n");
    EXPECT_TRUE(nekomata.proven);
    const Plan ifrit = PlanFusions({Named("イフリート"), {Named("スカディ"), Named("ハイピクシー")}, std::nullopt});
    ASSERT_EQ(ifrit.Fusions(), 2);
    EXPECT_EQ(StepLine(ifrit.steps[1], 2), "2. ジン を 変化 → イフリート");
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
