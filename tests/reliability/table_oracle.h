// A second computation of what the navigator must list, written straight from
// the tables so that it shares no code with the searches it checks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zephalon {

struct TablePair {
    int raceA;
    int raceB;
    bool operator==(const TablePair&) const = default;
};

struct TableCombo {
    int raceA;
    int slotA;
    int raceB;
    int slotB;
};

// What the user has set up: the target race and demon, the switches, the
// material-race filter and the level cap.
struct TableQuery {
    int race = 0;
    int slot = -1; // -1: no target demon, so no level test
    bool neutral = false;
    bool reverse = false;
    int materialRace = 0; // race number, 0 = no filter
    bool capped = false;
    int cap = 99;
};

int TableLevel(int raceIndex, int slot);
int TableMemberCount(int raceIndex);
bool TableIsNormalFusion(int raceIndex, int slot);
// Whether some pair of chart races fuses into this race.
bool TableRaceIsProduced(int raceIndex);
// Whether materials of levels x and y fuse into the demon (race, slot).
bool TableWindowContains(int raceIndex, int slot, int x, int y);
// A typed number as the program must read it: leading white space, a sign and
// digits; nothing else gives 0, and runs past the int range stop at its ends.
int TableNumber(std::string_view text);

const std::string& TablePairLabel(int raceA, int raceB);
const std::string& TableLevelLabel(int raceIndex, int slot);
const std::vector<std::string>& TableMemberLabels(int raceIndex);
// The 168 level-list labels in level-list order.
const std::vector<std::string>& TableLevelListLabels();
// The level-list position of a demon, -1 when none.
int TableLevelPosition(int raceIndex, int slot);
// The six lines of a special demon's recipe.
std::vector<std::string> TableRecipeLines(int raceIndex, int slot);

// The race pairs the query calls for, in the order the list must show them.
std::vector<TablePair> TablePairs(const TableQuery& query);

// The material pairs of one race pair (A from raceA) that fuse into the query's
// target under its cap, in list order; none without a target demon.
std::vector<TableCombo> TableCombos(const TableQuery& query, TablePair pair);

// The three result lines of each combo.
std::vector<std::string> TableResultLines(const std::vector<TableCombo>& combos);

} // namespace zephalon
