// The scripted navigator, run through the real program.
#include "cli_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zephalon::cli_test {
namespace {

using Json = nlohmann::json;

// Runs a script that must succeed and gives one parsed document per dump.
std::vector<Json> Drive(const std::string& script)
{
    // drive without a file argument takes its script from standard input, so the script is passed
    // as the run's input here.
    const Outcome run = RunCli({"drive"}, script);
    // ASSERT macros return without a value and so cannot stand in a function that returns one.
    // After a failed expectation the run's output is still parsed, which is why callers assert the
    // number of dumps before they index.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::vector<Json> dumps;
    // A dump is one JSON object on one line. Json::parse throws on anything else, and the test
    // then fails with that exception.
    for (const std::string& line : run.OutLines())
        dumps.push_back(Json::parse(line));
    return dumps;
}

// One script carries the window's state through all five steps: a block starts from the selections
// the earlier blocks made, so a command added to one of them can change what the later dumps hold.
TEST(DriveCommand, WalksStartUpTargetPairComboAndReverse)
{
    // Comment and blank lines print nothing, so the five dump lines give dumps[0] to dumps[4] in
    // script order.
    const std::vector<Json> dumps = Drive(R"(# start-up: race 魔神, no target
dump 1005 1001 1009 1019 1006 1120

# the target ジン: 妖魔 in the race selector, slot 2 in the member list
select 1005 6
select 1002 2
dump 1024 1001 1009 1127

# the pair 地母神 x 妖精, then its first combo
select 1001 0
dump 1003 1004 1010 1011 1009
select 1009 0
dump 1062 1092 1003 1004 1126

# the reverse switch keeps the pair, its sides exchanged
click 1015
dump 1015 1016 1001 1003 1004 1009
)");
    ASSERT_EQ(dumps.size(), 5u);

    const Json& start = dumps[0];
    EXPECT_EQ(start.at("1005").at("kind").get<std::string>(), "combo");
    // Race names come out padded with spaces, and the padding is part of the control's text.
    EXPECT_EQ(start.at("1005").at("text").get<std::string>(), "魔神   ");
    EXPECT_EQ(start.at("1005").at("selected").get<int>(), 0);
    EXPECT_EQ(start.at("1005").at("lines").size(), 31u);
    EXPECT_EQ(start.at("1001").at("lines").get<Lines>().at(0), "女神    x 破壊神");
    EXPECT_EQ(start.at("1001").at("lines").size(), 15u);
    // Without a target there are no combos to list.
    EXPECT_TRUE(start.at("1009").at("lines").empty());
    EXPECT_EQ(start.at("1019").at("text").get<std::string>(), "50");
    EXPECT_EQ(start.at("1006").at("kind").get<std::string>(), "button");
    EXPECT_EQ(start.at("1006").at("text").get<std::string>(), "NEUTRAL");
    EXPECT_EQ(start.at("1120").at("text").get<std::string>(), "0");

    const Json& target = dumps[1];
    EXPECT_EQ(target.at("1024").at("text").get<std::string>(), "LV44 妖魔    ジン");
    EXPECT_EQ(target.at("1001").at("lines").size(), 11u);
    EXPECT_EQ(target.at("1001").at("selected").get<int>(), -1);
    // A combo takes three lines, its two materials and an empty one, so 267 lines are 89 combos.
    EXPECT_EQ(target.at("1009").at("lines").size(), 267u);
    EXPECT_EQ(target.at("1127").at("text").get<std::string>(), "1");

    const Json& pair = dumps[2];
    EXPECT_EQ(pair.at("1003").at("lines").size(), 5u);
    EXPECT_EQ(pair.at("1004").at("lines").size(), 9u);
    EXPECT_EQ(pair.at("1010").at("text").get<std::string>(), "地母神");
    EXPECT_EQ(pair.at("1011").at("text").get<std::string>(), "妖精   ");
    // Choosing the pair narrows the 89 combos to 11, and 11 x 3 = 33 lines.
    EXPECT_EQ(pair.at("1009").at("lines").size(), 33u);

    const Json& combo = dumps[3];
    EXPECT_EQ(combo.at("1062").at("text").get<std::string>(), "スカディ");
    EXPECT_EQ(combo.at("1092").at("text").get<std::string>(), "ハイピクシー");
    EXPECT_EQ(combo.at("1003").at("selected").get<int>(), 0);
    // Choosing a combo also selects its two demons in the member lists. Rows count from 0: row 6
    // is ハイピクシー, which the fuse command calls 8.7 because its numbers count from 1.
    EXPECT_EQ(combo.at("1004").at("selected").get<int>(), 6);
    EXPECT_EQ(combo.at("1126").at("text").get<std::string>(), "1");

    const Json& reversed = dumps[4];
    EXPECT_EQ(reversed.at("1015").at("text").get<std::string>(), "戻す");
    EXPECT_EQ(reversed.at("1016").at("text").get<std::string>(), "反");
    // The pair list now holds the reversed pairs and has no selected line, yet the pair itself
    // stays: the lists below still show its two races, exchanged.
    EXPECT_EQ(reversed.at("1001").at("selected").get<int>(), -1);
    EXPECT_EQ(reversed.at("1001").at("lines").get<Lines>().at(0), "幻魔    x 妖獣   ");
    EXPECT_EQ(reversed.at("1003").at("lines").get<Lines>().at(0), "LV57 ティターニア");
    EXPECT_EQ(reversed.at("1004").at("lines").get<Lines>().at(0), "LV74 スカディ");
    // Still 33 lines, the same 11 combos as before the switch. The size is asserted because the
    // comparison below takes the first three lines by iterator.
    const Lines results = reversed.at("1009").at("lines").get<Lines>();
    ASSERT_EQ(results.size(), 33u);
    // The second argument stands in parentheses because the preprocessor would otherwise split it
    // at the commas inside its braces.
    EXPECT_EQ(Lines(results.begin(), results.begin() + 3),
        (Lines {"LV57 妖精    ティターニア", "LV24 地母神 キクリヒメ", ""}));
}

TEST(DriveCommand, ScriptFileWithWindowsLineEnds)
{
    // The blank line holds just a CR before its line feed and must still count as blank. A CR left
    // on the last line would become part of the id 1001.
    const std::string script = WriteScratchFile("script.txt", "# 魔王\r\nselect 1005 17\r\n\r\ndump 1001\r\n");
    const Outcome run = RunCli({"drive", script});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.OutLines().size(), 1u);
    EXPECT_EQ(Json::parse(run.OutLines()[0]).at("1001").at("lines").get<Lines>(),
        (Lines {"魔神    x 凶鳥   ", "女神    x 凶鳥   ", "破壊神 x 邪神   ", "破壊神 x 凶鳥   ", "鬼神    x 凶鳥   "}));
}

TEST(DriveCommand, TypedTextComesBackExactly)
{
    struct Case {
        std::string typed; // the rest of the line after "type 1019 "
        std::string raw; // how the dump writes it
    };
    const Case cases[] = {
        {"a\"b\\c\td", R"("a\"b\\c\td")"},
        {"", R"("")"},
        {"  two  spaces ", R"("  two  spaces ")"},
        {"ジン\x01", "\"ジン\\u0001\""},
    };
    for (const Case& c : cases) {
        // One space separates the id from the text, and the rest of the line is taken as it
        // stands. The empty case therefore ends in that space and clears the field, and "  two
        // spaces " keeps both its leading spaces.
        const Outcome run = RunCli({"drive"}, "type 1019 " + c.typed + "\ndump 1019\n");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("\"text\":" + c.raw), std::string::npos) << run.out;
        EXPECT_EQ(Json::parse(run.out).at("1019").at("text").get<std::string>(), c.typed);
    }
}

TEST(DriveCommand, ControlZIsInputLikeAnyOtherByte)
{
    // A text-mode standard input on Windows would end at the Ctrl-Z.
    const std::vector<Json> dumps = Drive("select 1005 17\ntype 1019 a\032b\ndump 1019 1005\n");
    ASSERT_EQ(dumps.size(), 1u);
    // An octal escape ends after three digits, so \032 is byte 26 followed by a b; written as
    // \x1ab, the escape would take in the b too.
    EXPECT_EQ(dumps[0].at("1019").at("text").get<std::string>(), "a\032b");
    EXPECT_EQ(dumps[0].at("1005").at("text").get<std::string>(), "魔王   ");
}

TEST(DriveCommand, TypingIntoComboIsUndone)
{
    const std::vector<Json> dumps = Drive("select 1005 17\ntype 1005 ジン\ndump 1005 1001\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].at("1005").at("text").get<std::string>(), "魔王   ");
    // Five pairs, as for 魔王 in the script file test: the typed name changed neither the combo's
    // text nor the list that depends on it.
    EXPECT_EQ(dumps[0].at("1001").at("lines").size(), 5u);
}

TEST(DriveCommand, SelectingTheSelectedLineAgainReportsIt)
{
    // ジン's first combo, another member of its first race, then the combo's line again.
    const std::vector<Json> dumps = Drive("select 1005 6\nselect 1002 2\nselect 1009 0\nselect 1003 1\ndump 1062\n"
                                          "select 1009 0\ndump 1062 1003\n");
    ASSERT_EQ(dumps.size(), 2u);
    // Selecting in 1003 moved the name in 1062 away from the combo, while the combo's own line was
    // not touched.
    EXPECT_EQ(dumps[0].at("1062").at("text").get<std::string>(), "カーリー");
    EXPECT_EQ(dumps[1].at("1062").at("text").get<std::string>(), "スカディ");
    EXPECT_EQ(dumps[1].at("1003").at("selected").get<int>(), 0);
}

TEST(DriveCommand, NewDocumentChoosesTheFirstRaceAndKeepsTheSwitches)
{
    // The second new runs on an already fresh document. It must leave the same state and not, for
    // instance, turn the reverse switch back.
    const std::vector<Json> dumps = Drive("select 1005 6\nselect 1002 2\nselect 1000 8\nclick 1015\nnew\nnew\n"
                                          "dump 1005 1000 1001 1015 1016 1034 1123\n");
    ASSERT_EQ(dumps.size(), 1u);
    const Json& d = dumps[0];
    EXPECT_EQ(d.at("1005").at("selected").get<int>(), 0);
    EXPECT_EQ(d.at("1005").at("lines").size(), 31u);
    EXPECT_EQ(d.at("1000").at("text").get<std::string>(), "指定なし");
    EXPECT_EQ(d.at("1000").at("lines").size(), 30u);
    EXPECT_EQ(d.at("1123").at("text").get<std::string>(), "0");
    EXPECT_EQ(d.at("1001").at("lines").size(), 15u);
    EXPECT_EQ(d.at("1015").at("text").get<std::string>(), "戻す");
    EXPECT_EQ(d.at("1016").at("text").get<std::string>(), "反");
    // This text still names the target chosen before the new document.
    EXPECT_EQ(d.at("1034").at("text").get<std::string>(), "ジン");
    // new takes no argument, so an extra word is refused instead of being ignored.
    const Outcome extra = RunCli({"drive"}, "new 1\n");
    EXPECT_EQ(extra.status, 2);
    EXPECT_NE(extra.err.find("line 1"), std::string::npos) << extra.err;
}

TEST(DriveCommand, SpinAndManualCap)
{
    // At 50 the manual cap leaves 37 of ジン's combos; two steps down make it 48.
    const std::vector<Json> dumps = Drive("select 1024 77\nclick 1028\ndump 1018 1009\nspin 1023 down\nspin 1023 down\ndump 1019\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(dumps[0].at("1018").at("checked").get<bool>());
    // 37 combos at three lines each make 111 lines, against 267 for the same target without the
    // cap.
    EXPECT_EQ(dumps[0].at("1009").at("lines").size(), 3u * 37u);
    EXPECT_EQ(dumps[1].at("1019").at("text").get<std::string>(), "48");
}

TEST(DriveCommand, DumpWithoutIdsDescribesEveryControl)
{
    const std::vector<Json> dumps = Drive("dump\n");
    ASSERT_EQ(dumps.size(), 1u);
    const Json& all = dumps[0];
    // Seven kinds of control with one id each, and a second edit.
    const std::pair<const char*, const char*> kinds[] = {
        {"1000", "combo"}, {"1001", "list"}, {"1006", "button"}, {"1017", "checkbox"}, {"1019", "edit"},
        {"1023", "updown"}, {"1025", "label"}, {"1130", "edit"}};
    for (const auto& [id, kind] : kinds)
        EXPECT_EQ(all.at(id).at("kind").get<std::string>(), kind) << id;
    // The ids have gaps, and a full dump must not fill them with made-up entries.
    EXPECT_FALSE(all.contains("1026")) << "no control has this id";
    EXPECT_EQ(all.at("1008").at("lines").get<Lines>(), Lines {"特殊合体情報　なし"});
    EXPECT_FALSE(all.at("1008").at("enabled").get<bool>());
}

} // namespace
} // namespace zephalon::cli_test
