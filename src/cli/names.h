// How the command line names demons and races, and the closest known names when
// a name matches none.
//
// A demon is its exact name or race number.slot number ("7.3", both counted from 1
// as in the level index); a race is its name without padding or its race number.
#pragma once

#include "data/demon.h"

#include <string>
#include <string_view>
#include <vector>

namespace zephalon::cli {

// The race number.slot number of a demon: "7.3".
std::string DemonRefText(Demon demon);

// What a search is for: a race (slot -1) or a demon.
struct Target {
    int race;
    int slot;
    bool IsDemon() const { return slot >= 0; }
};

// Each throws BadInput naming the argument (with the closest names for a name).
[[nodiscard]] Demon ResolveDemon(std::string_view arg);
[[nodiscard]] int ResolveRace(std::string_view arg);
// A race the material-race selector offers (races 1 to `offered`), named or
// numbered; any other race, however given, is BadInput with the one range.
[[nodiscard]] int ResolveMaterialRace(std::string_view arg, int offered);
[[nodiscard]] Target ResolveTarget(std::string_view arg);

// A number given as decimal digits; anything else is a malformed number.
[[nodiscard]] int ParseNumber(std::string_view text);

// The edit distance between two texts, counted in code points.
int EditDistance(std::u32string_view a, std::u32string_view b);

// Up to `most` candidates nearest to the text, nearest first; ties keep the
// candidates' order.
std::vector<std::string> ClosestNames(std::string_view text, const std::vector<std::string>& candidates, std::size_t most);

} // namespace zephalon::cli
