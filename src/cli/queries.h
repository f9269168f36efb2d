// The queries of the command line. Each one starts a navigator over an in-memory
// form, works it with the user's actions (picking races, members and pairs,
// clicking the switches and caps) and reads back what the form shows, so the
// command line cannot disagree with the window.
#pragma once

#include "cli/names.h"

#include "data/compendium.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zephalon::cli {

using Lines = std::vector<std::string>;

struct RaceRow {
    int number;
    std::string name; // as the race selector shows it, padding included
    int members;
    bool normalFusion; // some pair of races fuses into this race
};

// The 31 races in race-index order.
std::vector<RaceRow> ListRaces();

struct DemonRow {
    Demon demon;
    std::string label; // the demon's entry in the level list
};

// Every demon in level-list order, or one race's members in slot order.
std::vector<DemonRow> ListDemons(std::optional<int> race);

struct DemonSheet {
    DemonRow row;
    std::array<std::string, DF_COUNT> captions {}; // what stands beside each cell in a status pane
    std::array<std::string, DF_COUNT> cells {};
    std::string kind {}; // fusion kind: "0", "1" or "x"
    Lines recipe {}; // a special demon's six lines, empty for normal fusion
    std::optional<DemonRow> link {}; // the demon a "変化" recipe names
};

DemonSheet ShowDemon(Demon demon);

// The switches and the filter that narrow a search.
struct SearchOptions {
    bool neutral = false;
    bool reverse = false;
    std::optional<std::string> materialRace; // as given: a race's name or number
};

// The lines of the race-pair list for a race (no level test) or a demon.
Lines RacePairLines(Target target, const SearchOptions& options);

struct ComboOptions {
    SearchOptions search;
    std::optional<int> pair; // entry of the race-pair list
    bool autoCap = false;
    std::optional<int> cap;
};

// The lines of the result list for a demon, three per combo.
Lines ComboLines(Demon demon, const ComboOptions& options);

} // namespace zephalon::cli
