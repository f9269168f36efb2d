/*
 * Checks the fusion chart at compile time and returns race names, padded or bare.
 */
#include "data/races.h"

namespace zephalon {

namespace {

// ProducedRaces scans only pairs with b >= a, so it relies on this symmetry.
constexpr bool ChartIsSymmetricWithEmptyDiagonal()
{
    for (int a = 0; a < kChartRaceCount; ++a) {
        if (FuseRaces(a, a) != 0)
            return false;
        for (int b = 0; b < kChartRaceCount; ++b) {
            if (FuseRaces(a, b) != FuseRaces(b, a))
                return false;
        }
    }
    return true;
}
static_assert(ChartIsSymmetricWithEmptyDiagonal(), "the chart is read in either order");

// Races 30 and 31 stand outside the chart: nothing makes them.
static_assert(!IsProducedByChart(29) && !IsProducedByChart(30));

} // namespace

std::string_view RaceName(int raceIndex)
{
    return g_RaceNames[raceIndex];
}

std::string_view BareRaceName(int raceIndex)
{
    std::string_view name = g_RaceNames[raceIndex];
    // Padding can mix both kinds: for race 29 the ASCII space goes first, then U+3000, removed
    // whole because it spans several bytes.
    for (;;) {
        if (name.ends_with(' '))
            name.remove_suffix(1);
        else if (name.ends_with("\u3000"))
            name.remove_suffix(std::string_view("\u3000").size());
        else
            return name;
    }
}

} // namespace zephalon
