// A demon's whole record in a few lines, as the compendium's detail shows it.
#pragma once

#include "data/demon.h"

#include <string>
#include <string_view>
#include <vector>

namespace zephalon {

// The demon's level-list label; its parameters (each "caption value"), its
// affinities and its skills, one line each, a group with nothing in it left out;
// its summary where it has one; and last its special recipe on one line, its
// empty lines left out, or `normalFusion` for a demon normal fusion makes.
// Parts of a line stand apart by an ideographic space.
[[nodiscard]] std::vector<std::string> RecordLines(Demon demon, std::string_view normalFusion);

} // namespace zephalon
