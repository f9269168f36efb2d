// What the window lists for each target, read as a user reads it: the race is
// picked in the race selector and the demon in the member list, and the result
// list is read back line by line.
#pragma once

#include "plan/forward_fusion.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zephalon {

struct WindowListing {
    Demon target;
    std::vector<Combo> combos; // in the order of the result list
};

// Every demon that normal fusion makes, with no switch, filter or cap.
std::vector<WindowListing> ReadEveryTargetFromWindow();

// A combo as comparable values: race A, slot A, race B, slot B.
using ComboKey = std::array<int, 4>;
ComboKey KeyOf(const Combo& combo);
std::vector<ComboKey> KeysOf(std::span<const Combo> combos);

// A demon by its exact name, and the name of a demon, for messages.
Demon Named(const std::string& name);
std::string NameOf(Demon demon);
std::string NameOf(std::optional<Demon> demon); // "(none)" for none

} // namespace zephalon
