// The command line: parses the arguments, runs one command and prints its lines
// as text or as one JSON document.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zephalon::cli {

// args are the arguments after the program name, in UTF-8. Returns the exit
// status: 0, or 2 for bad input, which gets one line on err and nothing on out.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace zephalon::cli
