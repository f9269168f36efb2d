// The scripted navigator, run through the real program.
#include "cli_run.h"
#include "json_reader.h"

#include <gtest/gtest.h>

namespace zephalon::cli_test {
namespace {

// Runs a script that must succeed and gives one parsed document per dump.
std::vector<Json> Drive(const std::string& script)
{
    const Outcome run = RunCli({"drive"}, script);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::vector<Json> dumps;
    for (const std::string& line : run.OutLines())
        dumps.push_back(ParseJson(line));
    return dumps;
}

TEST(DriveCommand, WalksStartUpTargetPairComboAndReverse)
{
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
    EXPECT_EQ(start["1005"]["kind"].Str(), "combo");
    EXPECT_EQ(start["1005"]["text"].Str(), "魔神   ");
    EXPECT_EQ(start["1005"]["selected"].Number(), 0);
    EXPECT_EQ(start["1005"]["lines"].Items().size(), 31u);
    EXPECT_EQ(start["1001"]["lines"].Strings().at(0), "女神    x 破壊神");
    EXPECT_EQ(start["1001"]["lines"].Items().size(), 15u);
    EXPECT_TRUE(start["1009"]["lines"].Items().empty());
    EXPECT_EQ(start["1019"]["text"].Str(), "50");
    EXPECT_EQ(start["1006"]["kind"].Str(), "button");
    EXPECT_EQ(start["1006"]["text"].Str(), "NEUTRAL");
    EXPECT_EQ(start["1120"]["text"].Str(), "0");

    const Json& target = dumps[1];
    EXPECT_EQ(target["1024"]["text"].Str(), "LV44 妖魔    ジン");
    EXPECT_EQ(target["1001"]["lines"].Items().size(), 11u);
    EXPECT_EQ(target["1001"]["selected"].Number(), -1);
    EXPECT_EQ(target["1009"]["lines"].Items().size(), 267u);
    EXPECT_EQ(target["1127"]["text"].Str(), "1");

    const Json& pair = dumps[2];
    EXPECT_EQ(pair["1003"]["lines"].Items().size(), 5u);
    EXPECT_EQ(pair["1004"]["lines"].Items().size(), 9u);
    EXPECT_EQ(pair["1010"]["text"].Str(), "地母神");
    EXPECT_EQ(pair["1011"]["text"].Str(), "妖精   ");
    EXPECT_EQ(pair["1009"]["lines"].Items().size(), 33u);

    const Json& combo = dumps[3];
    EXPECT_EQ(combo["1062"]["text"].Str(), "スカディ");
    EXPECT_EQ(combo["1092"]["text"].Str(), "ハイピクシー");
    EXPECT_EQ(combo["1003"]["selected"].Number(), 0);
    EXPECT_EQ(combo["1004"]["selected"].Number(), 6);
    EXPECT_EQ(combo["1126"]["text"].Str(), "1");

    const Json& reversed = dumps[4];
    EXPECT_EQ(reversed["1015"]["text"].Str(), "戻す");
    EXPECT_EQ(reversed["1016"]["text"].Str(), "反");
    EXPECT_EQ(reversed["1001"]["selected"].Number(), -1);
    EXPECT_EQ(reversed["1001"]["lines"].Strings().at(0), "幻魔    x 妖獣   ");
    EXPECT_EQ(reversed["1003"]["lines"].Strings().at(0), "LV57 ティターニア");
    EXPECT_EQ(reversed["1004"]["lines"].Strings().at(0), "LV74 スカディ");
    const Lines results = reversed["1009"]["lines"].Strings();
    ASSERT_EQ(results.size(), 33u);
    EXPECT_EQ(Lines(results.begin(), results.begin() + 3),
        (Lines {"LV57 妖精    ティターニア", "LV24 地母神 キクリヒメ", ""}));
}

TEST(DriveCommand, ScriptFileWithWindowsLineEnds)
{
    const std::string script = WriteScratchFile("script.txt", "# 魔王\r\nselect 1005 17\r\n\r\ndump 1001\r\n");
    const Outcome run = RunCli({"drive", script});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.OutLines().size(), 1u);
    EXPECT_EQ(ParseJson(run.OutLines()[0])["1001"]["lines"].Strings(),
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
        const Outcome run = RunCli({"drive"}, "type 1019 " + c.typed + "\ndump 1019\n");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("\"text\":" + c.raw), std::string::npos) << run.out;
        EXPECT_EQ(ParseJson(run.out)["1019"]["text"].Str(), c.typed);
    }
}

TEST(DriveCommand, ControlZIsInputLikeAnyOtherByte)
{
    // A text-mode standard input on Windows would end at the Ctrl-Z.
    const std::vector<Json> dumps = Drive("select 1005 17\ntype 1019 a\x1a" "b\ndump 1019 1005\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["1019"]["text"].Str(), "a\x1a" "b");
    EXPECT_EQ(dumps[0]["1005"]["text"].Str(), "魔王   ");
}

TEST(DriveCommand, TypingIntoComboIsUndone)
{
    const std::vector<Json> dumps = Drive("select 1005 17\ntype 1005 ジン\ndump 1005 1001\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["1005"]["text"].Str(), "魔王   ");
    EXPECT_EQ(dumps[0]["1001"]["lines"].Items().size(), 5u);
}

TEST(DriveCommand, SelectingTheSelectedLineAgainReportsIt)
{
    // ジン's first combo, another member of its first race, then the combo's line again.
    const std::vector<Json> dumps = Drive("select 1005 6\nselect 1002 2\nselect 1009 0\nselect 1003 1\ndump 1062\n"
                                          "select 1009 0\ndump 1062 1003\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["1062"]["text"].Str(), "カーリー");
    EXPECT_EQ(dumps[1]["1062"]["text"].Str(), "スカディ");
    EXPECT_EQ(dumps[1]["1003"]["selected"].Number(), 0);
}

TEST(DriveCommand, NewDocumentChoosesTheFirstRaceAndKeepsTheSwitches)
{
    const std::vector<Json> dumps = Drive("select 1005 6\nselect 1002 2\nselect 1000 8\nclick 1015\nnew\nnew\n"
                                          "dump 1005 1000 1001 1015 1016 1034 1123\n");
    ASSERT_EQ(dumps.size(), 1u);
    const Json& d = dumps[0];
    EXPECT_EQ(d["1005"]["selected"].Number(), 0);
    EXPECT_EQ(d["1005"]["lines"].Items().size(), 31u);
    EXPECT_EQ(d["1000"]["text"].Str(), "指定なし");
    EXPECT_EQ(d["1000"]["lines"].Items().size(), 30u);
    EXPECT_EQ(d["1123"]["text"].Str(), "0");
    EXPECT_EQ(d["1001"]["lines"].Items().size(), 15u);
    EXPECT_EQ(d["1015"]["text"].Str(), "戻す");
    EXPECT_EQ(d["1016"]["text"].Str(), "反");
    EXPECT_EQ(d["1034"]["text"].Str(), "ジン");
    const Outcome extra = RunCli({"drive"}, "new 1\n");
    EXPECT_EQ(extra.status, 2);
    EXPECT_NE(extra.err.find("line 1"), std::string::npos) << extra.err;
}

TEST(DriveCommand, SpinAndManualCap)
{
    // At 50 the manual cap leaves 37 of ジン's combos; two steps down make it 48.
    const std::vector<Json> dumps = Drive("select 1024 77\nclick 1028\ndump 1018 1009\nspin 1023 down\nspin 1023 down\ndump 1019\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(dumps[0]["1018"]["checked"].Bool());
    EXPECT_EQ(dumps[0]["1009"]["lines"].Items().size(), 3u * 37u);
    EXPECT_EQ(dumps[1]["1019"]["text"].Str(), "48");
}

TEST(DriveCommand, DumpWithoutIdsDescribesEveryControl)
{
    const std::vector<Json> dumps = Drive("dump\n");
    ASSERT_EQ(dumps.size(), 1u);
    const Json& all = dumps[0];
    const std::pair<const char*, const char*> kinds[] = {
        {"1000", "combo"}, {"1001", "list"}, {"1006", "button"}, {"1017", "checkbox"}, {"1019", "edit"},
        {"1023", "updown"}, {"1025", "label"}, {"1130", "edit"},
    };
    for (const auto& [id, kind] : kinds)
        EXPECT_EQ(all[id]["kind"].Str(), kind) << id;
    EXPECT_FALSE(all.Has("1026")) << "no control has this id";
    EXPECT_EQ(all["1008"]["lines"].Strings(), Lines {"特殊合体情報　なし"});
    EXPECT_FALSE(all["1008"]["enabled"].Bool());
}

} // namespace
} // namespace zephalon::cli_test
