/*
 * Plays one random session against a fresh in-memory navigator and stops at the first broken rule.
 * Each turn of RunSession notes the view, picks an action from what the probe shows, performs it,
 * then lets the invariant checks and the effect oracle report into one violation list. The choices
 * come from a generator set up with the session seed, so the seed in a SessionFailure, with the
 * described actions, is enough to find the way back to the fault.
 */
#include "session.h"

#include "effect_oracle.h"
#include "search/event_map.h"
#include "headless/headless_navigator.h"
#include "table_oracle.h"

#include <exception>
#include <memory>

namespace zephalon {

const char* ViewName(SessionView view)
{
    switch (view) {
    case SessionView::NoNormalRace:
        return "no-normal-fusion race";
    case SessionView::Race:
        return "race";
    case SessionView::RacePair:
        return "race with a chosen pair";
    case SessionView::Special:
        return "special target";
    case SessionView::Target:
        return "target";
    case SessionView::TargetCombo:
        return "target with a chosen combo";
    case SessionView::Pair:
        return "pair";
    case SessionView::PairCombo:
        return "pair with a chosen combo";
    }
    return "?";
}

// The order of the tests decides the view. Without a target (slot below 0) the combo flag is not
// looked at, and a target that normal fusion cannot make is Special whatever the pair and combo
// flags say.
SessionView ClassifyView(const SearchState& s)
{
    if (s.g_nSlot < 0) {
        if (!TableRaceIsProduced(s.g_nRace))
            return SessionView::NoNormalRace;
        return s.g_bPairSelected ? SessionView::RacePair : SessionView::Race;
    }
    if (!TableIsNormalFusion(s.g_nRace, s.g_nSlot))
        return SessionView::Special;
    if (s.g_bPairSelected)
        return s.g_bComboSelected ? SessionView::PairCombo : SessionView::Pair;
    return s.g_bComboSelected ? SessionView::TargetCombo : SessionView::Target;
}

std::string SessionFailure::Report() const
{
    std::string text = "session seed " + std::to_string(seed) + " failed after action " + std::to_string(action) + ":\n";
    for (std::size_t i = 0; i < actions.size(); ++i)
        text += "  " + std::to_string(i) + ": " + actions[i] + "\n";
    for (const std::string& v : violations)
        text += "  ! " + v + "\n";
    return text;
}

std::uint64_t SessionSeed(std::uint64_t baseSeed, std::uint64_t n)
{
    // The multiplier is odd, so modulo 2^64 no two values of n give the same product and sessions
    // of one base start the generator from different values. For n = 0 the product is 0 and the
    // base seed goes in unchanged.
    SeededChoices mix(baseSeed ^ (n * 0xd1342543de82ef95ULL));
    return static_cast<std::uint64_t>(mix.Below(0xffffffffu)) << 32 | mix.Below(0xffffffffu);
}

std::optional<SessionFailure> RunSession(std::uint64_t seed, int length, const ActionObserver& observer)
{
    std::vector<UserAction> done;
    done.reserve(static_cast<std::size_t>(length));
    auto failure = [&](Violations violations) {
        // The action position is the last one in done, 0-based. Before any action it is -1 and the
        // report lists none.
        SessionFailure f {seed, static_cast<int>(done.size()) - 1, {}, std::move(violations)};
        for (const UserAction& a : done)
            f.actions.push_back(Describe(a));
        return f;
    };
    try {
        // The navigator is large (its result tables); keep it off the stack.
        auto nav = std::make_unique<HeadlessNavigator>();
        int raised = -1;
        // One action can set off several notifications. All are dispatched, but only the first
        // that the event map knows is kept in raised, because the lookup stops once raised is 0 or
        // more.
        nav->Form().SetNotificationSink([&](int id, int code) {
            if (raised < 0) {
                const auto map = NavigatorEventMap();
                for (std::size_t e = 0; e < map.size(); ++e) {
                    if (map[e].id == id && map[e].code == code)
                        raised = static_cast<int>(e);
                }
            }
            DispatchNotification(nav->View(), id, code);
        });
        const HeadlessProbe probe(nav->Form());
        // The starting state must hold too, or the first action would be blamed for a fault it did
        // not cause.
        if (Violations v = CheckInvariants(probe, nav->State()); !v.empty())
            return failure(std::move(v));
        EffectOracle effects;
        SeededChoices choices(seed);
        for (int i = 0; i < length; ++i) {
            const SessionView before = ClassifyView(nav->State());
            // Stored before it is performed, so that an exception thrown by Perform is reported
            // with this action as the last one.
            done.push_back(NextAction(choices, probe));
            raised = -1;
            // Prepare has to see the form as it was before the action; Apply then gets the status
            // that performing it returned.
            effects.Prepare(done.back(), probe);
            effects.Apply(done.back(), Perform(*nav, done.back()));
            // A new document's own filling raises notifications no user action caused.
            if (observer)
                observer(before, done.back().kind == UserAction::Kind::NewDocument ? -1 : raised);
            Violations v = CheckInvariants(probe, nav->State());
            effects.Check(probe, v);
            if (!v.empty())
                return failure(std::move(v));
        }
    } catch (const std::exception& e) {
        // done is declared outside the try block, so the actions so far still reach the report.
        return failure({std::string("exception: ") + e.what()});
    }
    return std::nullopt;
}

} // namespace zephalon
