// One random user session on the in-memory navigator, checked after every action.
#pragma once

#include "invariants.h"
#include "search/search_state.h"
#include "user_actions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zephalon {

// Where the navigator stands before an action, for coverage of every handler from every view.
enum class SessionView {
    NoNormalRace, // a race no pair produces, no target demon
    Race, // no target demon, no pair chosen
    RacePair, // no target demon, a pair chosen
    Special, // a target that normal fusion cannot make
    Target, // a fusable target, all its combos
    TargetCombo, // ... and a combo chosen from them
    Pair, // a fusable target and a chosen pair
    PairCombo, // ... and a combo of that pair chosen
};
inline constexpr int kSessionViewCount = 8;
const char* ViewName(SessionView view);
SessionView ClassifyView(const SearchState& state);

struct SessionFailure {
    std::uint64_t seed;
    int action; // 0-based position of the action after which the check failed
    std::vector<std::string> actions; // every action up to it, described
    Violations violations;

    std::string Report() const;
};

// Told of every action: the view it started from and the event-map entry of the
// notification it raised (-1 when it raised none).
using ActionObserver = std::function<void(SessionView before, int handlerEntry)>;

// The seed of session n of a run with the given base seed.
std::uint64_t SessionSeed(std::uint64_t baseSeed, std::uint64_t n);

// Runs `length` actions from a freshly started navigator. A failed check ends the
// session; so does an exception, reported as a violation.
std::optional<SessionFailure> RunSession(std::uint64_t seed, int length, const ActionObserver& observer = {});

} // namespace zephalon
