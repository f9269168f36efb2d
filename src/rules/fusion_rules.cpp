#include "rules/fusion_rules.h"

#include <array>
#include <cstdint>

namespace zephalon {

namespace {

// Visits the chart's 435 unordered pairs in the search's order.
template <class Visit>
constexpr void ForEachChartPair(bool reverse, Visit&& visit)
{
    if (!reverse) {
        for (int a = 0; a < kChartRaceCount; ++a) {
            for (int b = a; b < kChartRaceCount; ++b)
                visit(a, b);
        }
    } else {
        for (int a = kChartRaceCount - 1; a >= 0; --a) {
            for (int b = a; b >= 0; --b)
                visit(a, b);
        }
    }
}

constexpr int MostPairsFusingIntoOneRace()
{
    int most = 0;
    for (int t = 0; t < kRaceCount; ++t) {
        int count = 0;
        ForEachChartPair(false, [&](int a, int b) { count += RacesFuseInto(a, b, t) ? 1 : 0; });
        most = count > most ? count : most;
    }
    return most;
}

constexpr int kMostPairs = MostPairsFusingIntoOneRace();

struct PairsOfOneRace {
    std::array<RacePair, kMostPairs> pairs {};
    int count = 0;
};

constexpr std::array<PairsOfOneRace, kRaceCount> PairsByRace(bool reverse)
{
    std::array<PairsOfOneRace, kRaceCount> byRace {};
    for (int t = 0; t < kRaceCount; ++t) {
        PairsOfOneRace& race = byRace[static_cast<std::size_t>(t)];
        ForEachChartPair(reverse, [&](int a, int b) {
            if (RacesFuseInto(a, b, t))
                race.pairs[static_cast<std::size_t>(race.count++)] = {a, b};
        });
    }
    return byRace;
}

constexpr std::array<PairsOfOneRace, kRaceCount> kForwardPairs = PairsByRace(false);
constexpr std::array<PairsOfOneRace, kRaceCount> kReversePairs = PairsByRace(true);

} // namespace

std::span<const RacePair> PairsFusingInto(int t, bool reverse)
{
    const PairsOfOneRace& race = (reverse ? kReversePairs : kForwardPairs)[static_cast<std::size_t>(t)];
    return {race.pairs.data(), static_cast<std::size_t>(race.count)};
}

constexpr std::array<std::array<std::array<std::uint32_t, kChartRaceCount>, kSlotCount>, kRaceCount> g_PairsReaching = [] {
    std::array<std::array<std::array<std::uint32_t, kChartRaceCount>, kSlotCount>, kRaceCount> masks {};
    // Only the pairs that fuse into the slot's race, each once (whether two races reach a window
    // does not hang on their order): every pair of the chart, for every slot, would take more
    // steps than some compilers allow a constant expression. A vacant slot's row stays empty.
    for (int t = 0; t < kRaceCount; ++t) {
        const PairsOfOneRace& pairs = kForwardPairs[static_cast<std::size_t>(t)];
        for (int s = 0; s < g_RaceCount[t]; ++s) {
            const LevelWindow window = TargetWindow(t, s);
            for (int n = 0; n < pairs.count; ++n) {
                const RacePair pair = pairs.pairs[static_cast<std::size_t>(n)];
                if (MembersReach(pair.raceA, pair.raceB, window)) {
                    masks[t][s][pair.raceA] |= std::uint32_t {1} << pair.raceB;
                    masks[t][s][pair.raceB] |= std::uint32_t {1} << pair.raceA;
                }
            }
        }
    }
    return masks;
}();

int MemberMadeBy(int raceIndex, int x, int y)
{
    for (int slot = 0; slot < g_RaceCount[raceIndex]; ++slot) {
        if (TargetWindow(raceIndex, slot).Contains(x, y))
            return slot;
    }
    return -1;
}

} // namespace zephalon
