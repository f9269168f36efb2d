// The random user sessions on the real window: mouse clicks and key presses on
// the widgets, and after every action the same checks as on the in-memory form,
// made on what the widgets show.
#include "effect_oracle.h"
#include "form/control_ids.h"
#include "search/event_map.h"
#include "invariants.h"
#include "ui/qt/shell/korvo_app.h"
#include "ui/qt/shell/main_frame.h"
#include "search/navigator.h"
#include "ui/qt/form/qt_navigator_form.h"
#include "session.h"
#include "window_user.h"

#include <gtest/gtest.h>

#include <QTest>

#include <set>

namespace zephalon {
namespace {

constexpr int kSessionLength = 250;
constexpr int kSessionsPerShard = 4;

class WindowSessionShard : public ::testing::TestWithParam<int> {
};

TEST_P(WindowSessionShard, ReachEveryHandlerAndKeepTheWindowConsistent)
{
    const auto map = NavigatorEventMap();
    std::set<std::size_t> reached;
    for (int n = 0; n < kSessionsPerShard; ++n) {
        const std::uint64_t seed = SessionSeed(7000 + static_cast<std::uint64_t>(GetParam()), static_cast<std::uint64_t>(n));
        CKorvoApp app;
        ASSERT_TRUE(app.InitInstance({QStringLiteral("zephalon")}));
        CMainFrame& frame = *app.MainFrame();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        SeededChoices choices(seed);
        SeededChoices manner(~seed);
        WindowUser user(frame, manner);
        // Which handler each notification from the widgets runs; the model of
        // effects hears those that the user's clicks and keys raise.
        EffectOracle effects;
        int depth = 0;
        bool newDocument = false;
        frame.Form().SetNotificationSink([&](int id, int code) {
            for (std::size_t e = 0; e < map.size(); ++e) {
                if (map[e].id == id && map[e].code == code)
                    reached.insert(e);
            }
            if (depth == 0 && !newDocument)
                effects.Notified(id, code, user.Look());
            ++depth;
            DispatchNotification(frame.View(), id, code);
            --depth;
        });

        SessionFailure failure {seed, -1, {}, CheckInvariants(user.Look(), frame.View().State())};
        for (int i = 0; i < kSessionLength && failure.violations.empty(); ++i) {
            const UserAction action = NextAction(choices, user.Look());
            failure.actions.push_back(Describe(action));
            failure.action = i;
            newDocument = action.kind == UserAction::Kind::NewDocument;
            if (user.Perform(action) && newDocument)
                effects.NewDocument();
            newDocument = false;
            failure.violations = CheckInvariants(user.Look(), frame.View().State());
            effects.Check(user.Look(), failure.violations);
        }
        ASSERT_TRUE(failure.violations.empty()) << failure.Report();
    }
    for (std::size_t e = 0; e < map.size(); ++e) {
        // The hidden button takes no click.
        EXPECT_EQ(reached.count(e) > 0, map[e].id != IDC_NEUTRAL_RACE_SEARCH)
            << "control " << map[e].id << ", notification " << map[e].code;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WindowSessionShard, ::testing::Range(0, 3));

} // namespace
} // namespace zephalon
