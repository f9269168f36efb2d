// Bad input: one line on standard error naming the bad value, exit status 2 and
// nothing on standard output; help and version.
#include "cli_run.h"
#include "json_reader.h"

#include <gtest/gtest.h>

namespace zephalon::cli_test {
namespace {

TEST(BadInput, OneLineNamingTheBadValue)
{
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::vector<std::string> mentions; // what the message must name
    };
    const Case cases[] = {
        {{}, "", {"no command"}},
        {{"frobnicate"}, "", {"\"frobnicate\""}},
        {{"pairs", "魔王", "--sideways"}, "", {"\"--sideways\""}},
        {{"races", "--material", "魔王"}, "", {"\"--material\""}},
        {{"show", "ジソ"}, "", {"\"ジソ\"", "ジン"}},
        {{"pairs", "魔玉"}, "", {"\"魔玉\"", "魔王"}},
        {{"demons", "妖精 "}, "", {"\"妖精 \"", "妖精"}},
        {{"combos", "妖魔"}, "", {"\"妖魔\"", "race"}},
        {{"show", "7.x"}, "", {"\"7.x\""}},
        {{"show", "7.10"}, "", {"\"7.10\"", "9 members"}},
        {{"show", "7"}, "", {"\"7\""}},
        {{"pairs", "32"}, "", {"\"32\""}},
        {{"combos", "ジン", "--cap", "4O"}, "", {"\"4O\""}},
        {{"combos", "ジン", "--pair", "11"}, "", {"11"}},
        {{"combos", "ミカエル", "--pair", "0"}, "", {"通常合体不能"}},
        {{"combos", "ジン", "--auto-cap", "--cap", "40"}, "", {"--auto-cap", "--cap"}},
        {{"pairs", "魔王", "--material", "精霊"}, "", {"\"精霊\""}},
        {{"show", "\xff\xfe"}, "", {"\\xFF\\xFE", "UTF-8"}},
        {{"drive", "no/such/script"}, "", {"\"no/such/script\""}},
        {{"drive"}, "select 1005 3\nclick 9999\n", {"line 2", "9999"}},
        {{"drive"}, "\nselect 1001 99\n", {"line 2", "select 1001 99"}},
        {{"drive"}, "click 1001\n", {"line 1", "click 1001"}},
        {{"drive"}, "click 1007\n", {"line 1", "click 1007", "hidden"}},
        {{"drive"}, "select 1005 3 4\n", {"line 1", "select ID N"}},
        {{"drive"}, "select 1005 x\n", {"line 1", "\"x\""}},
        {{"drive"}, "jump 1001\n", {"line 1", "\"jump\""}},
        {{"drive"}, "spin 1023 sideways\n", {"line 1", "\"sideways\""}},
        {{"drive"}, "dump 1001 4242\n", {"line 1", "4242"}},
        {{"drive"}, "# fine\ntype 1019 \xff\n", {"line 2", "\\xFF", "UTF-8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args) + " " + c.input);
        const Outcome run = RunCli(c.args, c.input);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        ASSERT_EQ(SplitLines(run.err).size(), 1u) << run.err;
        EXPECT_TRUE(run.err.starts_with("zephalon-cli: ")) << run.err;
        for (const std::string& mention : c.mentions)
            EXPECT_NE(run.err.find(mention), std::string::npos) << run.err;
    }
}

TEST(BadInput, DriveStopsAtTheFirstBadLine)
{
    const Outcome run = RunCli({"drive"}, "dump 1019\nclick 9999\ndump 1019\n");
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.OutLines().size(), 1u) << "only the dump before the bad line";
    EXPECT_EQ(ParseJson(run.out)["1019"]["text"].Str(), "50");
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
}

TEST(HelpAndVersion, PrintOnStandardOutput)
{
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {{"--help"}, {"races", "demons [RACE]", "show DEMON", "pairs RACE|DEMON", "combos DEMON", "drive [FILE]", "--json"}},
        {{"pairs", "--help"}, {"--neutral", "--reverse", "--material RACE"}},
        {{"combos", "ジン", "--help"}, {"--pair N", "--auto-cap", "--cap N"}},
        {{"drive", "--help"}, {"select ID N", "click ID", "type ID TEXT", "spin ID up|down", "dump [ID ...]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome run = RunCli(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        for (const std::string& mention : c.mentions)
            EXPECT_NE(run.out.find(mention), std::string::npos) << mention;
    }
    const Outcome version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Version 6.02\n");
}

} // namespace
} // namespace zephalon::cli_test
