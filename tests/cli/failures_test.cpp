// Failures that are not the input's fault: an output that cannot be written,
// memory running out, an endless input. Each ends with one line on standard
// error and a non-zero status, never with a silent loss. These runs need a POSIX
// shell for their surroundings (a full device, a closed descriptor, a ulimit).
#include "cli_run.h"

#include <gtest/gtest.h>

#ifndef _WIN32

namespace zephalon::cli_test {
namespace {

TEST(Failure, OutputThatCannotBeWritten)
{
    struct Case {
        std::vector<std::string> args;
        std::string input;
    };
    const Case cases[] = {
        {{"races"}, ""},
        {{"demons"}, ""},
        {{"combos", "ジン", "--json"}, ""},
        {{"--help"}, ""},
        {{"drive"}, "dump\nselect 1005 3\ndump\n"},
    };
    for (const char* output : {"> /dev/full", ">&-"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(output) + " " + ::testing::PrintToString(c.args));
            const Outcome run = RunCliInShell({.output = output}, c.args, c.input);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, "zephalon-cli: cannot write the output\n");
        }
    }
}

TEST(Failure, EndlessInputEndsAsBadInput)
{
    struct Case {
        std::string setup;
        std::string input;
        std::string message;
    };
    const Case cases[] = {
        {"", "< /dev/zero", "zephalon-cli: drive: line 1: longer than 4096 bytes\n"},
        {"yes '' | ", "<&0", "zephalon-cli: drive: line 100001: a script has at most 100000 lines\n"},
        {"yes 'click 1015' | ", "<&0", "zephalon-cli: drive: line 100001: a script has at most 100000 lines\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup + c.input);
        const Outcome run = RunCliInShell({.setup = c.setup, .input = c.input}, {"drive"});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
    }
}

// Under a shrinking address-space limit each run either prints everything, or
// ends with the one out-of-memory line and status 1, or cannot even be loaded
// (the loader's own message, before any of the program runs).
TEST(Failure, MemoryRunningOutAnywhere)
{
#if defined(ZEPHALON_SANITIZED)
    GTEST_SKIP() << "the sanitizers reserve far more address space than any limit that shows this";
#else
    struct Case {
        std::vector<std::string> args;
        std::string input;
    };
    const Case cases[] = {
        {{"demons"}, ""},
        {{"combos", "ヨモツイクサ", "--json"}, ""},
        {{"drive"}, "select 1024 77\ndump\nclick 1015\ndump\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome full = RunCli(c.args, c.input);
        ASSERT_EQ(full.status, 0) << full.err;
        int outOfMemory = 0;
        bool printedAll = false;
        bool loaderRan = false;
        for (int kib = 1024; kib <= 256 * 1024 && !printedAll; kib += 32) {
            SCOPED_TRACE("ulimit -v " + std::to_string(kib));
            const ShellRun limited {.setup = "ulimit -v " + std::to_string(kib) + "; ", .mayFailToStart = true};
            const Outcome run = RunCliInShell(limited, c.args, c.input);
            // Below the size of the program's image the system cannot map it and
            // kills the process before the loader runs.
            if (!loaderRan && run.status == -1 && run.out.empty() && run.err.empty())
                continue;
            loaderRan = true;
            if (run.status == 127 && run.out.empty() && !run.err.starts_with("zephalon-cli"))
                continue; // the loader could not map the program or its libraries
            ASSERT_TRUE(run.started);
            if (run.status == 0) {
                EXPECT_EQ(run.out, full.out);
                EXPECT_EQ(run.err, "");
                printedAll = true;
            } else {
                ASSERT_EQ(run.status, 1) << run.err;
                ASSERT_EQ(run.err, "zephalon-cli: out of memory\n");
                ++outOfMemory;
            }
        }
        EXPECT_TRUE(printedAll);
        EXPECT_GT(outOfMemory, 0) << "no limit let the program start and then run out";
    }
#endif
}

} // namespace
} // namespace zephalon::cli_test

#endif
