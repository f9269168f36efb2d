// Random user sessions on the in-memory navigator: after every action the lists
// agree with the stored state and with what the tables call for.
#include "form/control_ids.h"
#include "search/event_map.h"
#include "form/form_template.h"
#include "invariants.h"
#include "session.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace zephalon {
namespace {

constexpr int kSessionLength = 400;

void RunSessions(std::uint64_t baseSeed, int sessions, const ActionObserver& observer = {})
{
    for (int n = 0; n < sessions; ++n) {
        const std::uint64_t seed = SessionSeed(baseSeed, static_cast<std::uint64_t>(n));
        if (const auto failure = RunSession(seed, kSessionLength, observer))
            FAIL() << failure->Report();
    }
}

// Controls no user can reach from a view: hidden, disabled or empty there.
bool Unreachable(SessionView view, int id)
{
    if (id == IDC_NEUTRAL_RACE_SEARCH)
        return true; // hidden
    switch (view) {
    case SessionView::NoNormalRace:
    case SessionView::Special:
        // The result side is disabled.
        return id == IDC_RACE_PAIRS || id == IDC_MATERIAL_A || id == IDC_MATERIAL_B || id == IDC_RESULTS;
    case SessionView::Race:
        // No pair, so no members; no target, so no results.
        return id == IDC_MATERIAL_A || id == IDC_MATERIAL_B || id == IDC_RESULTS;
    case SessionView::RacePair:
        return id == IDC_RESULTS;
    case SessionView::Target:
        // The member lists fill once a pair or a combo is chosen.
        return id == IDC_MATERIAL_A || id == IDC_MATERIAL_B;
    default:
        return false;
    }
}

TEST(RandomSessions, ReachEveryHandlerFromEveryViewAndKeepTheFormConsistent)
{
    const auto map = NavigatorEventMap();
    std::set<std::pair<int, int>> reached;
    RunSessions(1, 250, [&](SessionView before, int entry) {
        if (entry >= 0)
            reached.insert({static_cast<int>(before), entry});
    });
    for (int view = 0; view < kSessionViewCount; ++view) {
        for (std::size_t e = 0; e < map.size(); ++e) {
            const bool hit = reached.count({view, static_cast<int>(e)}) > 0;
            if (Unreachable(static_cast<SessionView>(view), map[e].id))
                EXPECT_FALSE(hit) << "control " << map[e].id << " was used in the " << ViewName(static_cast<SessionView>(view)) << " view";
            else
                EXPECT_TRUE(hit) << "no session reached control " << map[e].id << " (code " << map[e].code << ") from the "
                                 << ViewName(static_cast<SessionView>(view)) << " view";
        }
    }
}

class RandomSessionShard : public ::testing::TestWithParam<int> {
};

TEST_P(RandomSessionShard, KeepTheFormConsistent)
{
    RunSessions(1000 + static_cast<std::uint64_t>(GetParam()), 100);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSessionShard, ::testing::Range(0, 6));

TEST(RandomSessions, SameSeedSameSession)
{
    std::vector<std::pair<int, int>> first;
    std::vector<std::pair<int, int>> second;
    ASSERT_FALSE(RunSession(42, 300, [&](SessionView v, int e) { first.push_back({static_cast<int>(v), e}); }));
    ASSERT_FALSE(RunSession(42, 300, [&](SessionView v, int e) { second.push_back({static_cast<int>(v), e}); }));
    EXPECT_EQ(first, second);
}

} // namespace
} // namespace zephalon
