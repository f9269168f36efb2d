/*
 * Works out from the data tables which race pairs, combos and labels a query calls for. Levels and
 * labels are built once in a shared cache, and the level test goes through one window of allowed
 * level sums. TablePairs picks the race pairs, TableCombos the members of one such pair, and
 * TableResultLines turns these into text. Race indices start at 0, while the fusion chart, the
 * neutral list and the material filter hold race numbers, one higher; hence the many + 1.
 */
#include "table_oracle.h"

#include "data/compendium.h"
#include "data/level_index.h"
#include "data/races.h"
#include "data/special.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace zephalon {

namespace {

// The copy gives strtol the terminating zero that a string_view does not promise. Leading blanks
// are skipped, so " 8" reads as 8, and a cell without a number gives 0.
int ParseLevel(std::string_view cell)
{
    const std::string text(cell);
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// Every level and label, worked out once: the checks run after every action.
struct Cache {
    // Levels and level labels cover every slot of the table, used or not; memberLabels stops at
    // the race's member count, so its size is the length of a member list.
    int levels[kRaceCount][kSlotCount];
    std::string levelLabels[kRaceCount][kSlotCount];
    std::vector<std::string> memberLabels[kRaceCount];
    std::string pairLabels[kChartRaceCount][kChartRaceCount];
    std::vector<std::string> levelList;

    Cache()
    {
        for (int r = 0; r < kRaceCount; ++r) {
            for (int s = 0; s < kSlotCount; ++s) {
                const DemonRecord& d = g_Compendium[r][s];
                levels[r][s] = ParseLevel(d[DF_LEVEL]);
                levelLabels[r][s] = "LV" + std::string(d[DF_LEVEL]) + " " + std::string(g_RaceNames[r]) + " "
                    + std::string(d[DF_NAME]);
                if (s < g_RaceCount[r])
                    memberLabels[r].push_back("LV" + std::string(d[DF_LEVEL]) + " " + std::string(d[DF_NAME]));
            }
        }
        // Both orders of each pair are kept, since reversed lists put the larger race first.
        for (int a = 0; a < kChartRaceCount; ++a) {
            for (int b = 0; b < kChartRaceCount; ++b)
                pairLabels[a][b] = std::string(g_RaceNames[a]) + " x " + std::string(g_RaceNames[b]);
        }
        // Copies from levelLabels, so it must come after the loop that fills them.
        for (const Demon d : g_LevelIndex)
            levelList.push_back(levelLabels[d.race][d.slot]);
    }
};

// The local static is built on the first call. The language makes other threads wait for that, and
// afterwards the cache is only read, so parallel sessions can share it.
const Cache& Tables()
{
    static const Cache cache;
    return cache;
}

// Takes a race number, not an index.
bool IsNeutralNumber(int raceNumber)
{
    return std::find(std::begin(g_NeutralRaces), std::end(g_NeutralRaces), raceNumber) != std::end(g_NeutralRaces);
}

// Bounds on the sum of two material levels: lower is excluded, upper included.
struct Window {
    int lower;
    int upper;
};

// The next slot's demon sets the lower bound, so neighbouring windows meet without overlap. For a
// target of level 30 followed by one of level 20 the bounds are 38 and 58: a sum of 39 to 58 gives
// the target, and 38 is already the upper bound of the next demon. The last member takes 0 as the
// next level, so its lower bound is -2 and every sum of levels from 0 up passes it.
Window TargetWindowOf(int race, int slot)
{
    const int target = TableLevel(race, slot);
    const int next = slot + 1 < TableMemberCount(race) ? TableLevel(race, slot + 1) : 0;
    return {2 * next - 2, 2 * target - 2};
}

bool Reaches(const Window& w, int x, int y)
{
    return w.lower < x + y && x + y <= w.upper;
}

// The level cap is left out on purpose of the test: a pair stays listed even when the cap removes
// all of its combos.
bool PairReachesTarget(const TableQuery& q, int a, int b)
{
    const Window w = TargetWindowOf(q.race, q.slot);
    for (int i = 0; i < TableMemberCount(a); ++i) {
        for (int j = 0; j < TableMemberCount(b); ++j) {
            if (Reaches(w, TableLevel(a, i), TableLevel(b, j)))
                return true;
        }
    }
    return false;
}

} // namespace

int TableLevel(int raceIndex, int slot)
{
    return Tables().levels[raceIndex][slot];
}

int TableMemberCount(int raceIndex)
{
    return g_RaceCount[raceIndex];
}

bool TableIsNormalFusion(int raceIndex, int slot)
{
    return g_FusionKind[raceIndex * kSlotCount + slot] == "0";
}

bool TableRaceIsProduced(int raceIndex)
{
    return std::find(std::begin(g_FusionChart), std::end(g_FusionChart), raceIndex + 1) != std::end(g_FusionChart);
}

bool TableWindowContains(int raceIndex, int slot, int x, int y)
{
    return Reaches(TargetWindowOf(raceIndex, slot), x, y);
}

// Reads at most one sign, then digits up to the first other character; a sign without digits gives
// 0.
int TableNumber(std::string_view text)
{
    std::size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string_view::npos)
        return 0;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    long long value = 0;
    // Holding the value at 2^40 keeps the next multiplication by 10 far inside long long, however
    // many digits follow, and is still beyond the int range, so the final clamp lands on the right
    // end.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), 1LL << 40);
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

const std::string& TablePairLabel(int raceA, int raceB)
{
    return Tables().pairLabels[raceA][raceB];
}

const std::string& TableLevelLabel(int raceIndex, int slot)
{
    return Tables().levelLabels[raceIndex][slot];
}

const std::vector<std::string>& TableMemberLabels(int raceIndex)
{
    return Tables().memberLabels[raceIndex];
}

const std::vector<std::string>& TableLevelListLabels()
{
    return Tables().levelList;
}

int TableLevelPosition(int raceIndex, int slot)
{
    for (int p = 0; p < kLevelEntryCount; ++p) {
        if (g_LevelIndex[p].race == raceIndex && g_LevelIndex[p].slot == slot)
            return p;
    }
    return -1;
}

std::vector<std::string> TableRecipeLines(int raceIndex, int slot)
{
    // Recipe numbers start at 1, so recipe 3 begins at line (3 - 1) * kRecipeLines. The demon must
    // have a recipe number of 1 or more, or the index falls before the table.
    const int recipe = g_RecipeIndex[raceIndex * kSlotCount + slot];
    std::vector<std::string> lines;
    for (int i = 0; i < kRecipeLines; ++i)
        lines.emplace_back(g_SpecialRecipes[(recipe - 1) * kRecipeLines + i]);
    return lines;
}

std::vector<TablePair> TablePairs(const TableQuery& q)
{
    // Every unordered pair of chart races {lo, hi} that passes, then put in list order.
    std::vector<TablePair> found;
    // Only the half of the chart with lo <= hi is read, so each unordered pair appears once, and
    // the loops already give forward order: by lo, then hi, rising.
    for (int lo = 0; lo < kChartRaceCount; ++lo) {
        for (int hi = lo; hi < kChartRaceCount; ++hi) {
            if (g_FusionChart[lo * kChartRaceCount + hi] != q.race + 1)
                continue;
            // The filter race may stand on either side, whereas the neutral switch below needs
            // both races to be neutral.
            if (q.materialRace != 0 && q.materialRace != lo + 1 && q.materialRace != hi + 1)
                continue;
            if (q.neutral && !(IsNeutralNumber(lo + 1) && IsNeutralNumber(hi + 1)))
                continue;
            if (q.slot >= 0 && !PairReachesTarget(q, lo, hi))
                continue;
            found.push_back({lo, hi});
        }
    }
    // Not the forward list read backwards: {1,5}, {2,4}, {2,5} become {5,2}, {5,1}, {4,2}.
    if (q.reverse) {
        // Larger race first as material A, by the larger race and then the smaller, falling.
        for (TablePair& p : found)
            std::swap(p.raceA, p.raceB);
        std::sort(found.begin(), found.end(), [](const TablePair& x, const TablePair& y) {
            return x.raceA != y.raceA ? x.raceA > y.raceA : x.raceB > y.raceB;
        });
    }
    return found;
}

std::vector<TableCombo> TableCombos(const TableQuery& q, TablePair pair)
{
    std::vector<TableCombo> combos;
    // Must come before the window is computed, which would index the level table with the negative
    // slot.
    if (q.slot < 0)
        return combos;
    const Window w = TargetWindowOf(q.race, q.slot);
    for (int i = 0; i < TableMemberCount(pair.raceA); ++i) {
        const int x = TableLevel(pair.raceA, i);
        for (int j = 0; j < TableMemberCount(pair.raceB); ++j) {
            const int y = TableLevel(pair.raceB, j);
            // The cap is inclusive and applies to each material by itself, not to their sum or
            // average.
            if (q.capped && (x > q.cap || y > q.cap))
                continue;
            if (Reaches(w, x, y))
                combos.push_back({pair.raceA, i, pair.raceB, j});
        }
    }
    return combos;
}

std::vector<std::string> TableResultLines(const std::vector<TableCombo>& combos)
{
    std::vector<std::string> lines;
    lines.reserve(combos.size() * 3);
    for (const TableCombo& c : combos) {
        lines.push_back(TableLevelLabel(c.raceA, c.slotA));
        lines.push_back(TableLevelLabel(c.raceB, c.slotB));
        lines.emplace_back();
    }
    return lines;
}

} // namespace zephalon
