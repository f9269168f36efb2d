// JSON as the command line prints it: members in the order they are written, one
// compact document a line, UTF-8 text unescaped.
#pragma once

#include "cli/names.h"

#include "data/level_index.h"

#include <nlohmann/json.hpp>

namespace zephalon::cli {

using Json = nlohmann::ordered_json;

// A demon as every document names it: race number.slot number and level-list entry.
inline Json DemonJson(Demon demon)
{
    return {{"demon", DemonRefText(demon)}, {"label", LevelLabel(demon)}};
}

} // namespace zephalon::cli
