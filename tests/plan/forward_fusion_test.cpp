// Forward fusion against the window's reverse search.
#include "window_listing.h"

#include "plan/forward_fusion.h"

#include "data/compendium.h"
#include "form/control_ids.h"
#include "headless/headless_navigator.h"
#include "data/level_index.h"
#include "data/special.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace zephalon {
namespace {

// Reading every target through the window is done once for the whole suite, and the tests share
// the listings. They get them only as a const reference, so no test can change what a later one
// sees. The pointer is set between suite setup and teardown and null outside that span, so
// `Listings` may be called only from within the suite's tests.
class ForwardFusionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_listings = new std::vector<WindowListing>(ReadEveryTargetFromWindow()); }
    static void TearDownTestSuite()
    {
        delete s_listings;
        s_listings = nullptr;
    }

    static const std::vector<WindowListing>& Listings() { return *s_listings; }

private:
    static inline std::vector<WindowListing>* s_listings = nullptr;
};

TEST_F(ForwardFusionTest, IsTheInverseOfTheWindowSearchForEveryOrderedPair)
{
    // The 128 targets are the members made by normal fusion; the special ones have no pairs to
    // list.
    ASSERT_EQ(Listings().size(), 128u);
    // Both orders of every listed pair, with each target that lists it.
    std::map<std::pair<int, int>, std::vector<Demon>> listedBy;
    // Pairs are keyed by level-list position, which matches the loop indexes below. A combo of a
    // demon with itself would file its target twice under one key and so fail the check for a
    // single target.
    for (const WindowListing& listing : Listings()) {
        for (const Combo& c : listing.combos) {
            const int a = LevelPosition({c.raceA, c.slotA});
            const int b = LevelPosition({c.raceB, c.slotB});
            listedBy[{a, b}].push_back(listing.target);
            listedBy[{b, a}].push_back(listing.target);
        }
    }
    const std::span<const Demon> demons = g_LevelIndex;
    ASSERT_EQ(demons.size(), 168u);
    int made = 0;
    for (int a = 0; a < kLevelEntryCount; ++a) {
        for (int b = 0; b < kLevelEntryCount; ++b) {
            const FusionOutcome outcome = Fuse(demons[a], demons[b]);
            const auto listed = listedBy.find({a, b});
            const std::string pair = NameOf(demons[a]) + " x " + NameOf(demons[b]);
            // A pair that no target lists must not fuse, whatever other verdict it gets. Together
            // with the equality below, this tests both directions over all 168 * 168 = 28224
            // ordered pairs.
            if (listed == listedBy.end()) {
                EXPECT_NE(outcome.verdict, FusionVerdict::Made) << pair << " -> " << NameOf(outcome.demon);
                continue;
            }
            // Forward fusion has one result for a pair, so two targets listing the same pair could
            // not both be right. The assertion also guards the use of the first entry below.
            ASSERT_EQ(listed->second.size(), 1u) << pair << " is listed by more than one target";
            EXPECT_EQ(outcome, (FusionOutcome {FusionVerdict::Made, listed->second.front(), listed->second.front().race})) << pair;
            ++made;
        }
    }
    // Each listed combo accounts for both of its orders and for nothing else.
    std::size_t listedCombos = 0;
    for (const WindowListing& listing : Listings())
        listedCombos += listing.combos.size();
    EXPECT_EQ(made, static_cast<int>(2 * listedCombos));
}

TEST_F(ForwardFusionTest, CombosOfATargetAreTheWindowsInItsOrder)
{
    // The key lists are compared as sequences, so a right set of pairs in another order fails too.
    for (const WindowListing& listing : Listings())
        EXPECT_EQ(KeysOf(WindowCombos(listing.target)), KeysOf(listing.combos)) << NameOf(listing.target);
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 0; s < g_RaceCount[r]; ++s) {
            // Special demons are not among the window's listings, so they are checked here: the
            // computed list must be empty for each of them.
            if (!IsNormalFusion(r, s)) {
                EXPECT_TRUE(WindowCombos({r, s}).empty()) << NameOf({r, s});
            }
        }
    }
}

TEST(ForwardFusion, NamedPairsInBothOrders)
{
    constexpr int kYoma = 6; // 妖魔
    constexpr int kSpirit = 29; // 精霊
    constexpr int kMitama = 30; // 御霊
    struct Case {
        const char* a;
        const char* b;
        FusionVerdict verdict;
        const char* demon; // result or special demon; nullptr for none
        // The two races default to -1, meaning that the verdict names none. A verdict in the table
        // sets at most one of them: the race the chart gives, or the race that lies outside the
        // chart.
        int chartRace = -1; // the race the words of the verdict name
        int outsideRace = -1;
    };
    const Case cases[] = {
        // The first combo the window lists for ジン: 74 + 10 in 72 < S <= 86.
        {"スカディ", "ハイピクシー", FusionVerdict::Made, "ジン", kYoma},
        // 8 + 4 in アプサラス's window, S <= 14, the lowest of 妖魔.
        {"リリム", "ガキ", FusionVerdict::Made, "アプサラス", kYoma},
        // 74 + 26 = 100 falls to イフリート (94 < S <= 102), a special demon.
        {"スカディ", "ケルピー", FusionVerdict::SpecialResult, "イフリート", kYoma},
        // 74 + 57 = 131 is above 妖魔's top window.
        {"スカディ", "ティターニア", FusionVerdict::LevelsTooHigh, nullptr, kYoma},
        {"ピクシー", "ジャックフロスト", FusionVerdict::RacesDoNotFuse, nullptr},
        {"ピクシー", "ピクシー", FusionVerdict::RacesDoNotFuse, nullptr},
        {"ヴィシュヌ", "スカアハ", FusionVerdict::RacesDoNotFuse, nullptr},
        {"フレイミーズ", "ピクシー", FusionVerdict::RaceOutsideChart, nullptr, -1, kSpirit},
        {"ヴィシュヌ", "サキミタマ", FusionVerdict::RaceOutsideChart, nullptr, -1, kMitama},
    };
    for (const Case& c : cases) {
        // A null name becomes an empty optional, so the comparison also fails when a demon is
        // reported where none is expected.
        const FusionOutcome expected {
            c.verdict, c.demon ? std::optional(Named(c.demon)) : std::nullopt, c.chartRace, c.outsideRace};
        // One expected outcome serves both orders, so the reported races, too, must not depend on
        // which demon comes first.
        EXPECT_EQ(Fuse(Named(c.a), Named(c.b)), expected) << c.a << " x " << c.b;
        EXPECT_EQ(Fuse(Named(c.b), Named(c.a)), expected) << c.b << " x " << c.a;
    }
}

TEST(ForwardFusion, WithEveryOtherDemonFollowsTheLevelList)
{
    HeadlessNavigator nav;
    const std::vector<std::string>& levelList = nav.Form().Control(IDC_LEVEL_LIST)->lines;
    // The first and last entries of the level list and one from between them, so that leaving out
    // the demon itself is tried at both ends.
    for (const char* name : {"シヴァ", "ジン", "ウィルオウィスプ"}) {
        const Demon demon = Named(name);
        std::vector<std::string> expected;
        for (const std::string& line : levelList) {
            // The demon's own line is removed by its text, which works because a label includes
            // the demon's name. What remains is the expected partner order.
            if (line != LevelLabel(demon))
                expected.push_back(line);
        }
        std::vector<std::string> partners;
        for (const FusionRow& row : FuseWithEvery(demon)) {
            partners.push_back(LevelLabel(row.partner));
            EXPECT_EQ(row.outcome, Fuse(demon, row.partner)) << name << " x " << NameOf(row.partner);
        }
        EXPECT_EQ(partners, expected) << name;
    }
}

} // namespace
} // namespace zephalon
