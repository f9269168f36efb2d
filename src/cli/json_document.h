// JSON as the command line prints it: members in the order they are written, one
// compact document a line, UTF-8 text unescaped.
#pragma once

#include <nlohmann/json.hpp>

namespace zephalon::cli {

using Json = nlohmann::ordered_json;

} // namespace zephalon::cli
