// Runs the real zephalon-cli program, as a user or a script would, and keeps
// what it printed.
#pragma once

#include <string>
#include <vector>

namespace zephalon::cli_test {

using Lines = std::vector<std::string>;

struct Outcome {
    int status;
    std::string out;
    std::string err;

    // Standard output split at its line ends; trailing spaces are kept.
    Lines OutLines() const;
};

// args after the program name; input goes to standard input.
Outcome RunCli(const std::vector<std::string>& args, const std::string& input = "");

// A file in this test's own scratch directory holding text.
std::string WriteScratchFile(const std::string& name, const std::string& text);

Lines SplitLines(const std::string& text);

} // namespace zephalon::cli_test
