// The model of effects must agree with the navigator along a walk through its
// views, and notice every effect it checks once that effect is shown wrong.
#include "effect_oracle.h"
#include "form/control_ids.h"
#include "form/form_template.h"
#include "headless/headless_navigator.h"
#include "search/event_map.h"
#include "table_oracle.h"

#include <gtest/gtest.h>

namespace zephalon {
namespace {

UserAction Act(UserAction::Kind kind, int id, int index = 0, std::string text = {}, bool up = false)
{
    UserAction a;
    a.kind = kind;
    a.id = id;
    a.index = index;
    a.text = std::move(text);
    a.up = up;
    return a;
}

UserAction Pick(int id, int index)
{
    return Act(UserAction::Kind::Pick, id, index);
}

UserAction Click(int id)
{
    return Act(UserAction::Kind::Click, id);
}

UserAction Type(int id, std::string text)
{
    return Act(UserAction::Kind::Type, id, 0, std::move(text));
}

SnapshotProbe Copy(const HeadlessForm& form)
{
    SnapshotProbe copy;
    for (const ControlDescriptor& c : NavigatorTemplate()) {
        if (c.id != IDC_STATIC)
            copy[c.id] = *form.Control(c.id);
    }
    return copy;
}

// What the user sees of each effect the model checks, each shown wrong in turn.
void ExpectEveryChangeNoticed(const EffectOracle& effects, const HeadlessForm& form, const std::string& step)
{
    struct Change {
        int id;
        bool text; // the text changed, else the selection moved
    };
    const Change changes[] = {
        {1034, true}, {1035, true}, // the target pane's name and level
        {1062, true}, {1089, true}, // material pane A
        {1092, true}, {1100, true}, // material pane B
        {IDC_NEUTRAL, true}, {IDC_NEUTRAL_MARK, true}, {IDC_REVERSE, true}, {IDC_REVERSE_MARK, true},
        {IDC_LEVEL_CAP_VALUE, true},
        {IDC_RACE, false}, {IDC_MATERIAL_RACE, false}, {IDC_RACE_MEMBERS, false}, {IDC_LEVEL_LIST, false},
        {IDC_MATERIAL_A, false}, {IDC_MATERIAL_B, false}};
    for (const Change& change : changes) {
        SnapshotProbe shown = Copy(form);
        ControlState& c = shown[change.id];
        if (change.text)
            c.text += "?";
        else
            c.selected = c.selected == 0 ? 1 : 0;
        Violations found;
        effects.Check(shown, found);
        EXPECT_FALSE(found.empty()) << step << ": control " << change.id << " shown wrong went unnoticed";
    }
}

// Told by the actions, or by the notifications they raise as a window's widgets report them.
class EffectOracleWalk : public ::testing::TestWithParam<bool> {
};

TEST_P(EffectOracleWalk, FollowsAWalkThroughEveryViewAndNoticesEachEffectShownWrong)
{
    const bool byNotifications = GetParam();
    const int seitentaisei = TableLevelPosition(2, 2);
    const UserAction walk[] = {
        Pick(IDC_RACE, 6), // 妖魔
        Pick(IDC_RACE_MEMBERS, 2), // ジン
        Pick(IDC_RESULTS, 0), // スカディ with ハイピクシー
        Pick(IDC_MATERIAL_A, 1),
        Pick(IDC_MATERIAL_B, 2),
        Click(IDC_REVERSE), // the combo's races stay, turned round
        Pick(IDC_RACE_PAIRS, 0),
        Click(IDC_NEUTRAL),
        Click(IDC_AUTO_LEVEL_LABEL),
        Type(IDC_MATERIAL_RACE, "x"),
        Pick(IDC_MATERIAL_RACE, 8), // the target stays
        Pick(IDC_LEVEL_LIST, seitentaisei), // kind x: ハヌマーン in pane A
        Type(IDC_RACE, "y"),
        Type(IDC_LEVEL_LIST, "z"), // back to セイテンタイセイ
        Type(1065, "typed"), // into material pane A
        Click(IDC_LEVEL_CAP),
        Act(UserAction::Kind::Spin, IDC_LEVEL_CAP_SPIN, 0, {}, true),
        Act(UserAction::Kind::NewDocument, 0),
    };
    HeadlessNavigator nav;
    const HeadlessProbe probe(nav.Form());
    EffectOracle effects;
    int depth = 0;
    bool newDocument = false;
    if (byNotifications) {
        nav.Form().SetNotificationSink([&](int id, int code) {
            if (depth == 0 && !newDocument)
                effects.Notified(id, code, probe);
            ++depth;
            DispatchNotification(nav.View(), id, code);
            --depth;
        });
    }
    std::string step = "start-up";
    for (const UserAction& action : walk) {
        Violations found;
        effects.Check(probe, found);
        ASSERT_EQ(found, Violations {}) << step;
        ExpectEveryChangeNoticed(effects, nav.Form(), step);
        step = Describe(action);
        if (byNotifications) {
            newDocument = action.kind == UserAction::Kind::NewDocument;
            ASSERT_TRUE(Perform(nav, action)) << step;
            if (newDocument)
                effects.NewDocument();
            newDocument = false;
        } else {
            effects.Prepare(action, probe);
            effects.Apply(action, Perform(nav, action));
        }
    }
    Violations found;
    effects.Check(probe, found);
    EXPECT_EQ(found, Violations {}) << step;
    EXPECT_EQ(probe.At(1062).text, "ハヌマーン") << "the linked demon stays in pane A";
}

INSTANTIATE_TEST_SUITE_P(ByActionsAndByNotifications, EffectOracleWalk, ::testing::Bool());

TEST(EffectOracle, RefusedActionChangesNothing)
{
    HeadlessNavigator nav;
    const HeadlessProbe probe(nav.Form());
    EffectOracle effects;
    for (const UserAction& action : {Pick(IDC_RACE_MEMBERS, 99), Click(IDC_NEUTRAL_RACE_SEARCH), Pick(IDC_MATERIAL_A, 0)}) {
        effects.Prepare(action, probe);
        EXPECT_FALSE(Perform(nav, action)) << Describe(action);
        effects.Apply(action, false);
    }
    Violations found;
    effects.Check(probe, found);
    EXPECT_EQ(found, Violations {});
}

} // namespace
} // namespace zephalon
