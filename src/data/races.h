// The race vocabulary: race numbering, padded display names, the race fusion
// chart and the NEUTRAL races.
//
// A race index (0..30) addresses arrays; a race number (index + 1, 0 = no race)
// is what every integer table stores.
#pragma once

#include <array>
#include <string_view>

namespace zephalon {

inline constexpr int kRaceCount = 31;
inline constexpr int kChartRaceCount = 29; // races 1..29 take part in the chart
inline constexpr int kNeutralRaceCount = 10;

// clang-format off
// Display names with their trailing padding, which is part of every label; in the header, so
// that the labels are made at compile time.
// A two-kanji name carries three ASCII spaces, a three-kanji name none, and the
// two races outside the chart an ideographic space and an ASCII space.
inline constexpr std::array<std::string_view, kRaceCount> g_RaceNames = {
    "魔神   ", "女神   ", "破壊神", "地母神", "鬼神   ", "聖獣   ", "妖魔   ", "妖精   ",
    "夜魔   ", "天使   ", "堕天使", "龍王   ", "魔獣   ", "地霊   ", "妖鬼   ", "鬼女   ",
    "邪神   ", "魔王   ", "妖獣   ", "幽鬼   ", "外道   ", "大天使", "軍神   ", "幻魔   ",
    "龍神   ", "神獣   ", "霊鳥   ", "凶鳥   ", "威霊   ", "精霊\u3000 ", "御霊\u3000 ",
};
// clang-format on

// clang-format off
// 29 x 29 race numbers, row by row: cell a * 29 + b is the race that races a and b fuse into.
// One row per race a (comment: race number and name); columns b are race numbers 1..29.
inline constexpr std::array<int, kChartRaceCount * kChartRaceCount> g_FusionChart = {
     0,  0,  0,  0,  3,  2,  2,  9, 17,  2,  3,  5, 26, 15,  5,  4,  0,  0,  0,  0,  0,  0,  5,  2,  0,  2,  2, 18,  2,  //  1 魔神
     0,  0,  1,  3,  4, 10,  5, 11, 11,  6, 10,  8,  6,  4, 16,  8,  3,  0, 17,  0,  0,  1,  1, 10, 26,  1,  1, 18,  1,  //  2 女神
     0,  1,  0, 17,  4,  5,  6, 15,  4,  1, 17,  5, 26, 16,  4,  4, 18,  1,  0,  0,  0, 17,  1,  4,  0,  6,  5, 18,  4,  //  3 破壊神
     0,  3, 17,  0,  3, 26,  9,  7,  5,  2,  3, 16, 12, 13,  3,  5,  0,  0, 20, 17, 17,  1,  5, 16,  0,  3,  0,  5,  3,  //  4 地母神
     3,  4,  4,  3,  0,  4, 16, 15, 16, 17,  9, 16,  6, 12, 12,  4,  0,  0,  0,  0,  0, 10,  3,  2,  3,  6,  4, 18,  3,  //  5 鬼神
     2, 10,  5, 26,  4,  0, 10,  2,  8,  8, 13,  5, 26, 13, 16,  4,  0,  0,  0,  0,  0, 10,  5,  7, 12,  2,  4, 19,  5,  //  6 聖獣
     2,  5,  6,  9, 16, 10,  0,  6, 10, 12, 14,  9, 11, 13, 16, 15, 14,  9, 13, 14, 12,  2,  0,  0, 26, 10,  9, 20,  2,  //  7 妖魔
     9, 11, 15,  7, 15,  2,  6,  0, 12,  2,  7,  7, 10,  7,  9, 20,  9,  9,  7,  9, 20,  6,  0,  0, 12, 10,  9, 20,  2,  //  8 妖精
    17, 11,  4,  5, 16,  8, 10, 12,  0, 12, 20, 11,  8, 21,  5, 14,  4,  4, 13,  7, 15, 11,  0,  6, 16,  6, 16, 17, 15,  //  9 夜魔
     2,  6,  1,  2, 17,  8, 12,  2, 12,  0, 17,  8,  6,  9,  7, 13, 11, 17, 11, 14,  8,  2,  6,  2,  2,  2, 12, 21,  2,  // 10 天使
     3, 10, 17,  3,  9, 13, 14,  7, 20, 17,  0, 13,  9, 15, 14, 19, 15,  3,  9,  9, 17,  4,  4,  4, 12, 10, 12, 21,  5,  // 11 堕天使
     5,  8,  5, 16, 16,  5,  9,  7, 11,  8, 13,  0, 15, 11, 13,  5,  5, 15,  9, 15, 11,  0,  5, 16,  4,  4,  5, 21,  3,  // 12 龍王
    26,  6, 26, 12,  6, 26, 11, 10,  8,  6,  9, 15,  0,  7, 16, 21, 21,  9, 14, 19, 19,  0,  6,  8, 12, 12, 16, 19,  6,  // 13 魔獣
    15,  4, 16, 13, 12, 13, 13,  7, 21,  9, 15, 11,  7,  0,  8, 19, 20, 19, 15, 17, 16,  0,  5,  4,  5,  5,  5, 21,  3,  // 14 地霊
     5, 16,  4,  3, 12, 16, 16,  9,  5,  7, 14, 13, 16,  8,  0, 13, 20, 20,  8, 21, 19,  0,  0, 10,  9,  5,  5,  3,  3,  // 15 妖鬼
     4,  8,  4,  5,  4,  4, 15, 20, 14, 13, 19,  5, 21, 19, 13,  0, 15,  4, 11, 21, 19,  0,  0,  9,  9,  5, 15, 21,  4,  // 16 鬼女
     0,  3, 18,  0,  0,  0, 14,  9,  4, 11, 15,  5, 21, 20, 20, 15,  0,  3, 21, 21, 20, 10,  5,  7, 12,  1,  0,  3,  0,  // 17 邪神
     0,  0,  1,  0,  0,  0,  9,  9,  4, 17,  3, 15,  9, 19, 20,  4,  3,  0,  9, 21, 20, 11,  0,  7,  0,  0,  0,  3,  0,  // 18 魔王
     0, 17,  0, 20,  0,  0, 13,  7, 13, 11,  9,  9, 14, 15,  8, 11, 21,  9,  0, 14, 13,  0,  0,  7,  0,  0,  0, 17, 15,  // 19 妖獣
     0,  0,  0, 17,  0,  0, 14,  9,  7, 14,  9, 15, 19, 17, 21, 21, 21, 21, 14,  0, 15, 11,  0,  0,  0,  0,  0, 17, 15,  // 20 幽鬼
     0,  0,  0, 17,  0,  0, 12, 20, 15,  8, 17, 11, 19, 16, 19, 19, 20, 20, 13, 15,  0, 11,  0,  0, 12,  0,  0, 17, 15,  // 21 外道
     0,  1, 17,  1, 10, 10,  2,  6, 11,  2,  4,  0,  0,  0,  0,  0, 10, 11,  0, 11, 11,  0,  5,  2,  6,  1,  2,  0,  1,  // 22 大天使
     5,  1,  1,  5,  3,  5,  0,  0,  0,  6,  4,  5,  6,  5,  0,  0,  5,  0,  0,  0,  0,  5,  0,  6,  4,  1,  5,  0,  3,  // 23 軍神
     2, 10,  4, 16,  2,  7,  0,  0,  6,  2,  4, 16,  8,  4, 10,  9,  7,  7,  7,  0,  0,  2,  6,  0,  6,  5,  2,  4,  3,  // 24 幻魔
     0, 26,  0,  0,  3, 12, 26, 12, 16,  2, 12,  4, 12,  5,  9,  9, 12,  0,  0,  0, 12,  6,  4,  6,  0,  5,  3,  0,  4,  // 25 龍神
     2,  1,  6,  3,  6,  2, 10, 10,  6,  2, 10,  4, 12,  5,  5,  5,  1,  0,  0,  0,  0,  1,  1,  5,  5,  0,  6, 19,  3,  // 26 神獣
     2,  1,  5,  0,  4,  4,  9,  9, 16, 12, 12,  5, 16,  5,  5, 15,  0,  0,  0,  0,  0,  2,  5,  2,  3,  6,  0,  2,  1,  // 27 霊鳥
    18, 18, 18,  5, 18, 19, 20, 20, 17, 21, 21, 21, 19, 21,  3, 21,  3,  3, 17, 17, 17,  0,  0,  4,  0, 19,  2,  0, 17,  // 28 凶鳥
     2,  1,  4,  3,  3,  5,  2,  2, 15,  2,  5,  3,  6,  3,  3,  4,  0,  0, 15, 15, 15,  1,  3,  3,  4,  3,  1, 17,  0,  // 29 威霊
};
// clang-format on

// Race numbers of the NEUTRAL races, ascending: 妖魔 .. 鬼女.
inline constexpr std::array<int, kNeutralRaceCount> g_NeutralRaces = {7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The padded display name of a race index 0..30.
[[nodiscard]] std::string_view RaceName(int raceIndex);

// The display name without its padding (ASCII spaces and U+3000).
[[nodiscard]] std::string_view BareRaceName(int raceIndex);

// The race number that chart races a and b (indices 0..28) fuse into, 0 for none.
[[nodiscard]] constexpr int FuseRaces(int a, int b)
{
    return g_FusionChart[a * kChartRaceCount + b];
}

// Whether the race at this index is a NEUTRAL race.
[[nodiscard]] constexpr bool IsNeutralRace(int raceIndex)
{
    for (int race : g_NeutralRaces) {
        if (race == raceIndex + 1)
            return true;
    }
    return false;
}

namespace detail {

// Per race index: whether some pair of chart races, or of NEUTRAL races only, fuses into it.
constexpr std::array<bool, kRaceCount> ProducedRaces(bool neutralOnly)
{
    std::array<bool, kRaceCount> produced {};
    for (int a = 0; a < kChartRaceCount; ++a) {
        for (int b = a; b < kChartRaceCount; ++b) {
            const int race = FuseRaces(a, b);
            if (race != 0 && (!neutralOnly || (IsNeutralRace(a) && IsNeutralRace(b))))
                produced[race - 1] = true;
        }
    }
    return produced;
}

inline constexpr std::array<bool, kRaceCount> kProducedByChart = ProducedRaces(false);
inline constexpr std::array<bool, kRaceCount> kProducedByNeutralPair = ProducedRaces(true);

} // namespace detail

// False for a race that normal fusion never makes.
[[nodiscard]] constexpr bool IsProducedByChart(int raceIndex)
{
    return detail::kProducedByChart[raceIndex];
}

// Whether some pair of NEUTRAL races fuses into this race.
[[nodiscard]] constexpr bool IsProducedByNeutralPair(int raceIndex)
{
    return detail::kProducedByNeutralPair[raceIndex];
}

} // namespace zephalon
