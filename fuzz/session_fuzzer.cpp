// The input is a stream of user actions on the navigator: each action's control,
// entry and arrow are read from the bytes, and so are the texts typed, byte for
// byte. After every action the invariants of the random sessions must hold and
// the form must show what the model of effects says the action shows.
#include "effect_oracle.h"
#include "headless/headless_navigator.h"
#include "invariants.h"
#include "user_actions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zephalon;
    ByteChoices choices({data, size});
    auto nav = std::make_unique<HeadlessNavigator>();
    const HeadlessProbe probe(nav->Form());
    EffectOracle effects;
    std::vector<std::string> done;
    while (!choices.Exhausted()) {
        const UserAction action = NextAction(choices, probe);
        done.push_back(Describe(action));
        effects.Prepare(action, probe);
        effects.Apply(action, Perform(*nav, action));
        Violations violations = CheckInvariants(probe, nav->State());
        effects.Check(probe, violations);
        if (!violations.empty()) {
            for (const std::string& a : done)
                std::fprintf(stderr, "  %s\n", a.c_str());
            for (const std::string& v : violations)
                std::fprintf(stderr, "  ! %s\n", v.c_str());
            std::abort();
        }
    }
    return 0;
}
