#include "data/races.h"

namespace zephalon {

// clang-format off
// A two-kanji name carries three ASCII spaces, a three-kanji name none, and the
// two races outside the chart an ideographic space and an ASCII space.
constexpr std::array<std::string_view, kRaceCount> g_RaceNames = {
    "魔神   ", "女神   ", "破壊神", "地母神", "鬼神   ", "聖獣   ", "妖魔   ", "妖精   ",
    "夜魔   ", "天使   ", "堕天使", "龍王   ", "魔獣   ", "地霊   ", "妖鬼   ", "鬼女   ",
    "邪神   ", "魔王   ", "妖獣   ", "幽鬼   ", "外道   ", "大天使", "軍神   ", "幻魔   ",
    "龍神   ", "神獣   ", "霊鳥   ", "凶鳥   ", "威霊   ", "精霊\u3000 ", "御霊\u3000 ",
};
// clang-format on

namespace {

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
