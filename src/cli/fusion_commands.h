// The fuse and plan commands: forward fusion and the fusion-chain planner,
// with demons named and printed as the other commands name and print them.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace zephalon::cli {

// fuse A [B]: what A and B make, or a line saying why they make nothing; with A
// alone, one row per other demon in level-list order.
void PrintFuse(const std::vector<std::string>& demons, bool json, std::ostream& out);

// plan TARGET --have D1,D2,... [--max-level N]: the tree, or why there is none.
void PrintPlan(const std::string& target, const std::string& have, const std::optional<std::string>& maxLevel, bool json,
    std::ostream& out);

} // namespace zephalon::cli
