// What the command line refuses: an unknown command, option, demon or race, a
// malformed number, a script that cannot be read or an action that the form does
// not take. The message names the bad value and becomes the one line on standard
// error.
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

// Standard output could not take what the command printed (closed, a full disk).
class OutputFailure : public std::runtime_error {
public:
    OutputFailure()
        : std::runtime_error("cannot write the output")
    {
    }
};

// Standard error's one line for bad input; its exit status.
inline constexpr int kBadInputStatus = 2;
// The exit status of a failure that is not the input's fault: the output could
// not be written, or memory ran out.
inline constexpr int kFailureStatus = 1;

inline void ReportBadInput(std::ostream& err, std::string_view message)
{
    err << "zephalon-cli: " << message << '\n';
}

inline void ReportFailure(std::ostream& err, std::string_view message)
{
    err << "zephalon-cli: " << message << std::endl;
}

} // namespace zephalon::cli
