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
    bool started; // the program was started (a test fails when it was not, unless allowed)

    // Standard output split at its line ends; trailing spaces are kept.
    Lines OutLines() const;
};

// args after the program name; input goes to standard input.
Outcome RunCli(const std::vector<std::string>& args, const std::string& input = "");

#ifndef _WIN32
// A run under a POSIX shell with more control over its surroundings.
struct ShellRun {
    std::string setup {}; // shell text before the program, such as "ulimit -v 8000; " or "yes | "
    std::string input {}; // the redirection of standard input, such as "< /dev/zero"; empty: the input text
    std::string output {}; // the redirection of standard output, such as "> /dev/full"; empty: kept for the test
    bool mayFailToStart = false; // the setup may leave the program unable to start
};
Outcome RunCliInShell(const ShellRun& run, const std::vector<std::string>& args, const std::string& input = "");
#endif

// A file in this test's own scratch folder holding text; the folder is private
// to this run and removed at its end.
std::string WriteScratchFile(const std::string& name, const std::string& text);
// The path of name in that folder, for making something else there.
std::string ScratchPath(const std::string& name);

Lines SplitLines(const std::string& text);

} // namespace zephalon::cli_test
