// The race vocabulary: race numbering, padded display names, the race fusion
// chart and the NEUTRAL races.
//
// A race index (0..30) addresses arrays; a race number (index + 1, 0 = no race)
// is what every integer table stores.
#pragma once

#include <string_view>

namespace zephalon {

inline constexpr int kRaceCount = 31;
inline constexpr int kChartRaceCount = 29; // races 1..29 take part in the chart
inline constexpr int kNeutralRaceCount = 10;

// Display names with their trailing padding, which is part of every label.
extern const std::string_view g_RaceNames[kRaceCount];

// 29 x 29 race numbers, row by row: cell a * 29 + b is the race that races a and b fuse into.
extern const int g_FusionChart[kChartRaceCount * kChartRaceCount];

// Race numbers of the NEUTRAL races, ascending.
extern const int g_NeutralRaces[kNeutralRaceCount];

// The padded display name of a race index 0..30.
std::string_view RaceName(int raceIndex);

// The display name without its padding (ASCII spaces and U+3000).
std::string_view BareRaceName(int raceIndex);

// The race number that chart races a and b (indices 0..28) fuse into, 0 for none.
int FuseRaces(int a, int b);

// Whether the race at this index is a NEUTRAL race.
bool IsNeutralRace(int raceIndex);

} // namespace zephalon
