// What the command line refuses: an unknown command, option, demon or race, a
// malformed number or an action that the form does not take. The message names
// the bad value and becomes the one line on standard error.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zephalon::cli {

class BadInput : public std::runtime_error {
public:
    explicit BadInput(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

// Standard error's one line for bad input; its exit status.
inline constexpr int kBadInputStatus = 2;

inline void ReportBadInput(std::ostream& err, std::string_view message)
{
    err << "zephalon-cli: " << message << '\n';
}

} // namespace zephalon::cli
