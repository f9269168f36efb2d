// Bad input: one line on standard error naming the bad value, exit status 2 and
// nothing on standard output; help and version.
#include "cli_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace zephalon::cli_test {
namespace {

using Json = nlohmann::json;

// A Windows command line holds at most 32767 characters.
#ifdef _WIN32
constexpr std::size_t kLongArgument = 30000;
#else
// Linux takes at most 131072 bytes in a single argument, so this length is well past what a
// message may quote and can still be passed.
constexpr std::size_t kLongArgument = 100000;
#endif

// The rows differ in what is wrong, but all must meet the same form: status 2, empty standard
// output and a single short line. A new kind of bad input needs just a new row.
TEST(BadInput, OneLineNamingTheBadValue)
{
    struct Case {
        // The arguments after the program name; the input beside them matters to the drive rows,
        // which read their script from it.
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
        // Kana and width folded as the windows' filters fold them.
        {{"show", "ｼﾞﾝ"}, "", {"\"ｼﾞﾝ\"", "(closest: ジン, "}},
        {{"show", "じん"}, "", {"\"じん\"", "(closest: ジン, "}},
        {{"fuse", "ﾋﾟｸｼ"}, "", {"\"ﾋﾟｸｼ\"", "(closest: ピクシー, "}},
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
        // Each option once, a flag bare, a valued option with its value; what
        // stands where a value belongs, --help included, is no value.
        {{"combos", "ジン", "--cap", "40", "--cap", "50"}, "", {"option --cap given more than once"}},
        {{"pairs", "魔王", "--reverse", "--reverse"}, "", {"option --reverse given more than once"}},
        {{"combos", "ジン", "--cap"}, "", {"option --cap needs a value"}},
        {{"combos", "ジン", "--cap="}, "", {"option --cap needs a value"}},
        {{"combos", "ジン", "--cap", "--help"}, "", {"option --cap needs a value"}},
        {{"pairs", "魔王", "--material", "--neutral"}, "", {"option --material needs a value"}},
        {{"races", "--json=yes"}, "", {"option --json takes no value"}},
        {{"--json", "races"}, "", {"\"--json\""}},
        {{"races", "demons"}, "", {"unexpected argument \"demons\""}},
        {{"show", "-"}, "", {"\"-\""}},
#ifndef _WIN32
        // Bytes that are no UTF-8 at all cannot be put on a UTF-16 command line.
        {{"show", "\xff\xfe"}, "", {"\\xFF\\xFE", "UTF-8"}},
#endif
        // A lone surrogate: three bytes here, one unpaired UTF-16 unit on Windows.
        {{"show", "ジ\xed\xa0\x80ン"}, "", {"ジ\\xED\\xA0\\x80ン", "UTF-8"}},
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
        {{"drive"}, std::string("# first\n\xef\xbb\xbf") + "dump\n", {"line 2", "\"\\uFEFFdump\""}},
        {{"drive"}, "# " + std::string(4095, 'x') + "\n", {"line 1", "longer than 4096 bytes"}},
        {{"drive"}, "# " + std::string(4094, 'x') + "\r\r\n", {"line 1", "longer than 4096 bytes"}},
        {{"drive"}, std::string(100000, '\n') + "jump\n", {"line 100001", "at most 100000 lines"}},
        {{"show", "a\u202Eb\u0085c\x1b[31m\x7f"}, "", {"\"a\\u202Eb\\u0085c\\x1B[31m\\x7F\""}},
        {{"show", "\u2066\u200F\u2028\u061C"}, "", {"\"\\u2066\\u200F\\u2028\\u061C\""}},
        // Invisible and combining characters shown in the quote; a decomposed name
        // that is still no name is suggested the names it comes closest to composed.
        {{"show", "ジ\u200Dン"}, "", {"\"ジ\\u200Dン\"", "(closest: ジン, "}},
        {{"show", "\u30B7\u3099\u30BD"}, "", {"\"\u30B7\\u3099\u30BD\"", "ジン"}},
        {{"show", std::string(kLongArgument, 'x')}, "",
            {'"' + std::string(40, 'x') + "\"... (" + std::to_string(kLongArgument) + " bytes)"}},
        {{"drive"}, "type 1019 \xff" + std::string(4000, '\x01') + "\n", {"line 1", "\"type 1019 \\xFF\\x01"}},
    };
    for (const Case& c : cases) {
        // Puts the arguments and the script into the failure text, as the checks below are the
        // same for all rows.
        SCOPED_TRACE(::testing::PrintToString(c.args) + " " + c.input);
        const Outcome run = RunCli(c.args, c.input);
        EXPECT_EQ(run.status, 2);
        // This holds for the drive rows too, because none of their scripts completes a dump before
        // the bad line; even "dump 1001 4242" prints nothing for its good id.
        EXPECT_EQ(run.out, "");
        // Line breaks in the bad value must not reach the message, or it would spread over several
        // lines.
        ASSERT_EQ(SplitLines(run.err).size(), 1u) << run.err;
        EXPECT_TRUE(run.err.starts_with("zephalon-cli: ")) << run.err;
        for (const std::string& mention : c.mentions)
            EXPECT_NE(run.err.find(mention), std::string::npos) << run.err;
        // Escaping makes text longer: 4000 bytes of \x01 written as four characters each would be
        // 16000. The quote therefore has to be cut, whether the value is plain or escaped.
        EXPECT_LT(run.err.size(), 400u) << "a message quotes a short piece of the bad value";
    }
}

// The material-race selector offers races 1 to 29: a race it does not offer, or
// none at all, is told in one wording, however it is given.
TEST(BadInput, MaterialRaceTheSelectorDoesNotOfferSaysWhichItOffers)
{
    // Builds the whole message, so the comparison below also catches extra words, which a search
    // for parts would let through.
    const auto refused = [](const std::string& given) {
        return "zephalon-cli: no material race \"" + given + "\": the material-race selector lists races 1 to 29\n";
    };
    // 0 and 30 lie just outside the range. 精霊 and 御霊 are given by name and must get the same
    // wording as a number.
    for (const std::string given : {"0", "30", "31", "32", "999", "精霊", "御霊"}) {
        // The element type is spelled out because a loop cannot deduce a type from a list of bare
        // braced lists.
        for (const std::vector<std::string>& command :
            {std::vector<std::string> {"pairs", "魔神"}, std::vector<std::string> {"combos", "ジン"}}) {
            std::vector<std::string> args = command;
            args.insert(args.end(), {"--material", given});
            SCOPED_TRACE(::testing::PrintToString(args));
            const Outcome run = RunCli(args);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, refused(given));
        }
    }
    // The ends of the range are offered.
    for (const std::string given : {"1", "29", "威霊"}) {
        SCOPED_TRACE(given);
        // Just the acceptance is tested here; the pairs printed are not looked at.
        const Outcome run = RunCli({"pairs", "魔神", "--material", given});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
    }
}

TEST(BadInput, ScriptThatIsNoFileNamesWhatItIs)
{
    struct Case {
        std::string path;
        std::string message;
    };
    const auto quoted = [](const std::string& path) { return '"' + path + '"'; };
    // ScratchPath gives a path without making anything there, so this file does not exist.
    const std::string missing = ScratchPath("missing.txt");
    const std::string folder = ScratchPath("a folder");
    // The folder has to exist, or its row would get the message for a missing file.
    std::filesystem::create_directory(folder);
    // A vector, so that the POSIX rows can be appended below.
    std::vector<Case> cases = {
        {missing, "no file named " + quoted(missing)},
        {folder, quoted(folder) + " is a folder, not a script"},
    };
#ifndef _WIN32
    // Refused by kind, before any reading: /dev/zero would never end, and /dev/null would read as
    // an empty script with nothing wrong in it.
    cases.push_back({"/dev/zero", "\"/dev/zero\" is not a regular file"});
    cases.push_back({"/dev/null", "\"/dev/null\" is not a regular file"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Standard input holds a good script on purpose. If drive fell back to it when the named
        // file is unusable, a dump would appear on standard output and the check below would fail.
        const Outcome run = RunCli({"drive", c.path}, "dump\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "zephalon-cli: " + c.message + "\n");
    }
}

#ifndef _WIN32
TEST(BadInput, StandardInputThatCannotBeReadIsNoScript)
{
    const std::string folder = ScratchPath("a folder on standard input");
    std::filesystem::create_directory(folder);
    // The quotes keep the spaces in the folder's name from splitting the redirection.
    const Outcome run = RunCliInShell({.input = "< '" + folder + "'"}, {"drive"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zephalon-cli: drive: line 1: the script cannot be read\n");
}
#endif

TEST(DriveScript, ByteOrderMarkOpensTheScript)
{
    const std::string bom = "\xef\xbb\xbf";
    const std::string file = WriteScratchFile("bom.txt", bom + "select 1005 17\r\ndump 1005\r\n");
    // The script arrives once from a file and once on standard input. The mark stands before a
    // command in the first and before a comment in the second; left in place, it would spoil the
    // first word or hide the # sign.
    for (const Outcome& run : {RunCli({"drive", file}), RunCli({"drive"}, bom + "# 魔王\nselect 1005 17\ndump 1005\n")}) {
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Json::parse(run.out).at("1005").at("text").get<std::string>(), "魔王   ");
    }
}

TEST(DriveScript, LinesUpToTheLimitAreRead)
{
    // 4096 bytes before the line end, in both kinds of line end, and 100000 lines.
    const std::string longest = "type 1019 " + std::string(4086, '7');
    // "type 1019 " has 10 bytes, and 10 + 4086 = 4096. The CR of the second long line is not
    // counted, or that line would have 4097. Four lines with text and 99996 empty ones make
    // exactly 100000.
    const Outcome run = RunCli({"drive"}, longest + "\ndump 1019\n" + longest + "\r\ndump 1019\n" + std::string(99996, '\n'));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.OutLines().size(), 2u);
    for (const std::string& dump : run.OutLines())
        EXPECT_EQ(Json::parse(dump).at("1019").at("text").get<std::string>(), std::string(4086, '7'));
}

TEST(BadInput, DriveStopsAtTheFirstBadLine)
{
    const Outcome run = RunCli({"drive"}, "dump 1019\nclick 9999\ndump 1019\n");
    EXPECT_EQ(run.status, 2);
    // Commands run as their lines are reached, so output printed before the bad line stays, and
    // the dump after it never happens.
    ASSERT_EQ(run.OutLines().size(), 1u) << "only the dump before the bad line";
    EXPECT_EQ(Json::parse(run.out).at("1019").at("text").get<std::string>(), "50");
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
}

TEST(HelpAndVersion, PrintOnStandardOutput)
{
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> mentions;
    };
    // Help is given even after other valid arguments, such as a complete --cap 40. Where --help
    // stands in place of a value, as in "--cap --help", it is bad input instead, which the first
    // test covers.
    const Case cases[] = {
        {{"--help"}, {"races", "demons [RACE]", "show DEMON", "pairs RACE|DEMON", "combos DEMON", "drive [FILE]", "--json"}},
        {{"pairs", "--help"}, {"--neutral", "--reverse", "--material RACE"}},
        {{"combos", "ジン", "--help"}, {"--pair N", "--auto-cap", "--cap N"}},
        {{"combos", "ジン", "--cap", "40", "--help"}, {"Usage: zephalon-cli combos", "--cap N"}},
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
    // Compared whole, so this line has to change together with the program's version.
    EXPECT_EQ(version.out, "Version 6.02\n");
}

} // namespace
} // namespace zephalon::cli_test
