// What must hold after every user action, whatever came before it.
#pragma once

#include "form_probe.h"
#include "search/search_state.h"

#include <string>
#include <vector>

namespace zephalon {

// One message per broken rule; empty when everything holds.
using Violations = std::vector<std::string>;

// The lists against the stored search state (labels, capacities, flag echoes,
// the current pair), then everything CheckShownResults checks.
Violations CheckInvariants(const FormProbe& form, const SearchState& state);

// Only what the user sees: the target, switches, filter and cap read from the
// controls, and the pairs, combos and members they call for by the tables.
void CheckShownResults(const FormProbe& form, Violations& found);

} // namespace zephalon
