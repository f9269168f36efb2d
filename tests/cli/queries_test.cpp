// The queries, run through the real program: what a player at a terminal reads.
#include "cli_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace zephalon::cli_test {
namespace {

using Json = nlohmann::json;

// Expects a clean run and gives its lines.
Lines Query(const std::vector<std::string>& args)
{
    // A fatal ASSERT cannot be used in a function that returns a value. A failed run is therefore
    // recorded and its lines still returned, so a caller must check the size before indexing them.
    const Outcome run = RunCli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    // Any text on the error stream counts as a failure, even with status 0.
    EXPECT_EQ(run.err, "");
    return run.OutLines();
}

Json QueryJson(std::vector<std::string> args)
{
    args.push_back("--json");
    const Lines lines = Query(args);
    EXPECT_EQ(lines.size(), 1u) << "one document on one line";
    // Without output this parses "null" instead of calling front() on an empty list. The at()
    // calls of the tests then throw, which fails the test.
    return Json::parse(lines.empty() ? "null" : lines.front());
}

// The blanks are part of the expected text: a two-character race name is followed by three of
// them, even at the end of a line. Trimming trailing blanks here breaks the tests that use this
// list.
const Lines kDemonKingPairs = {"魔神    x 凶鳥   ", "女神    x 凶鳥   ", "破壊神 x 邪神   ", "破壊神 x 凶鳥   ",
    "鬼神    x 凶鳥   "};

TEST(Output, TheSameBytesOnEveryPlatform)
{
    // A Japanese argument in, UTF-8 lines ending in LF alone out, on Windows too.
    const Outcome run = RunCli({"pairs", "魔王"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::string expected;
    for (const std::string& line : kDemonKingPairs)
        expected += line + "\n";
    // Compares the raw output instead of split lines, so a carriage return or a missing last
    // newline shows up.
    EXPECT_EQ(run.out, expected);
}

TEST(PairsCommand, ListsTheRacePairListExactly)
{
    struct Case {
        std::vector<std::string> args;
        Lines lines;
    };
    // The argument can be a race or a demon, each by name or by number. An empty list is a valid
    // answer and differs from the one-line notice 通常合体不能, which 大天使 gets as a race that the races
    // command marks with "no".
    const Case cases[] = {
        {{"pairs", "魔王"}, kDemonKingPairs},
        // Reversed, the larger race index leads and 破壊神 x 邪神 moves to the end.
        {{"pairs", "18", "--reverse"},
            {"凶鳥    x 鬼神   ", "凶鳥    x 破壊神", "凶鳥    x 女神   ", "凶鳥    x 魔神   ", "邪神    x 破壊神"}},
        {{"pairs", "魔王", "--neutral"}, {}},
        {{"pairs", "地霊", "--neutral"}, {"妖魔    x 堕天使", "夜魔    x 鬼女   ", "堕天使 x 妖鬼   "}},
        {{"pairs", "魔神", "--material", "27"}, {"女神    x 霊鳥   ", "霊鳥    x 威霊   "}},
        // A demon adds the level test: 破壊神 x 凶鳥 cannot reach ロキ.
        {{"pairs", "ロキ"}, {"魔神    x 凶鳥   ", "女神    x 凶鳥   ", "破壊神 x 邪神   ", "鬼神    x 凶鳥   "}},
        {{"pairs", "7.9"}, {"妖精    x 地霊   ", "妖精    x 妖獣   ", "夜魔    x 幽鬼   "}},
        {{"pairs", "大天使"}, {"通常合体不能"}},
        {{"pairs", "ミカエル"}, {"通常合体不能"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Query(c.args), c.lines) << c.args[1];
}

TEST(PairsCommand, JsonKeepsEveryLineExact)
{
    // The JSON lines must carry the same trailing blanks as the plain ones.
    EXPECT_EQ(QueryJson({"pairs", "魔王"}).at("lines").get<Lines>(), kDemonKingPairs);
}

TEST(CombosCommand, ListsThreeLinesPerCombo)
{
    struct Case {
        std::vector<std::string> args;
        // Counts combos, not lines: 89 combos are 267 lines, two materials and an empty line for
        // each.
        std::size_t combos;
        std::optional<Lines> firstEntry;
    };
    // Both spellings of an option value, "--cap 40" and "--cap=50", are covered. The caps also
    // show the filter at work: ジン has 89 combos without a cap, 37 with 50 and 4 with 40.
    const Case cases[] = {
        {{"combos", "ジン"}, 89, Lines {"LV74 地母神 スカディ", "LV10 妖精    ハイピクシー", ""}},
        {{"combos", "7.3", "--auto-cap"}, 17, Lines {"LV41 地母神 クシナダヒメ", "LV43 妖精    セタンタ", ""}},
        {{"combos", "ジン", "--cap", "40"}, 4, std::nullopt},
        {{"combos", "ジン", "--cap=50"}, 37, std::nullopt},
        {{"combos", "ジン", "--reverse"}, 89, Lines {"LV52 幻魔    クー・フーリン", "LV31 妖獣    ヌエ", ""}},
        {{"combos", "ジン", "--pair", "0"}, 11, Lines {"LV74 地母神 スカディ", "LV10 妖精    ハイピクシー", ""}},
        // Reversed, entry 0 is 幻魔 x 妖獣.
        {{"combos", "ジン", "--pair", "0", "--reverse"}, 4, Lines {"LV52 幻魔    クー・フーリン", "LV31 妖獣    ヌエ", ""}},
        {{"combos", "アプサラス"}, 8, std::nullopt},
        {{"combos", "ピクシー"}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const Lines lines = Query(c.args);
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // Must be fatal, since the checks below index by groups of three.
        ASSERT_EQ(lines.size(), 3 * c.combos);
        for (std::size_t i = 2; i < lines.size(); i += 3)
            EXPECT_EQ(lines[i], "") << i;
        // A case with no combos has to leave firstEntry unset, because begin() + 3 would then run
        // past the end.
        if (c.firstEntry) {
            EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3), *c.firstEntry);
        }
    }
}

TEST(CombosCommand, JinnInJsonAndTheSpecialCase)
{
    const Lines lines = QueryJson({"combos", "ジン"}).at("lines").get<Lines>();
    // Three lines for each of the 89 combos that the table above expects for ジン.
    ASSERT_EQ(lines.size(), 267u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6),
        (Lines {"LV74 地母神 スカディ", "LV10 妖精    ハイピクシー", "", "LV74 地母神 スカディ", "LV 7 妖精    ジャックフロスト", ""}));
    // The last pair of アプサラス is 夜魔 x 幽鬼 with a single combo.
    const Lines lowest = Query({"combos", "アプサラス"});
    ASSERT_GE(lowest.size(), 3u);
    EXPECT_EQ(Lines(lowest.end() - 3, lowest.end()), (Lines {"LV 8 夜魔    リリム", "LV 4 幽鬼    ガキ", ""}));
    EXPECT_EQ(Query({"combos", "ミカエル"}), Lines {"通常合体不能"});
}

// Names are compared composed: a decomposed ジン (シ, U+3099, ン), or a race name
// with a decomposed mark, is the name itself.
TEST(ShowCommand, DecomposedNamesAreTheComposedOnes)
{
    // Keep the left side as escapes. Typed as composed text, both sides would be the same argument
    // and the comparison would prove nothing.
    EXPECT_EQ(Query({"show", "\u30B7\u3099\u30F3"}), Query({"show", "ジン"}));
    EXPECT_EQ(Query({"combos", "\u30B7\u3099\u30F3"}), Query({"combos", "ジン"}));
    EXPECT_EQ(Query({"pairs", "\u30B7\u3099\u30F3"}), Query({"pairs", "ジン"}));
}

TEST(ShowCommand, SpecialDemonShowsItsRecipeAndLinkedDemon)
{
    const Lines lines = Query({"show", "セイテンタイセイ"});
    // The label, 32 cells, the kind, six recipe lines and the link. Cell n stands on line n + 1,
    // so NEXT, cell 24, is lines[25], and the last eight lines are the kind, the recipe and the
    // link.
    ASSERT_EQ(lines.size(), 1u + 32u + 1u + 6u + 1u);
    EXPECT_EQ(lines[0], "LV54 破壊神 セイテンタイセイ");
    EXPECT_EQ(lines[1], "0\tLV\t54");
    EXPECT_EQ(lines[2], "1\t\t破壊神");
    EXPECT_EQ(lines[3], "2\t\tセイテンタイセイ");
    EXPECT_EQ(lines[25], "24\tNEXT\t22549");
    EXPECT_EQ(Lines(lines.end() - 8, lines.end()),
        (Lines {"kind\tx", "recipe\t変化", "recipe\tLV46 幻魔ハヌマーン", "recipe\t", "recipe\t", "recipe\t", "recipe\t",
            "link\t24.2\tLV46 幻魔    ハヌマーン"}));
    // Demon numbers are the race number and the place within the race, both counted from 1.
    EXPECT_EQ(Query({"show", "3.3"}), lines);
}

TEST(ShowCommand, JsonHoldsAllCellsUnderThePaneCaptions)
{
    const Json sheet = QueryJson({"show", "ヴィシュヌ"});
    EXPECT_EQ(sheet.at("demon").get<std::string>(), "1.1");
    EXPECT_EQ(sheet.at("label").get<std::string>(), "LV93 魔神    ヴィシュヌ");
    // The summary (10) and the note (31) stand in no pane, race and name have no caption.
    EXPECT_EQ(sheet.at("captions").get<Lines>(),
        (Lines {"LV", "", "", "HP", "MP", "力", "魔力", "体力", "速さ", "運", "", "物理", "火炎", "氷結", "電撃", "衝撃",
            "破魔", "呪殺", "魔力", "神経", "精神", "特技", "特技", "特技", "NEXT", "特技", "特技", "特技", "特技", "特技",
            "特技", ""}));
    // Captions and cells run in parallel, so index 24 is NEXT in both. Look cells up by index: 魔力
    // and 特技 each caption more than one cell.
    const Lines cells = sheet.at("cells").get<Lines>();
    ASSERT_EQ(cells.size(), 32u);
    EXPECT_EQ(cells[0], "93");
    EXPECT_EQ(cells[1], "魔神");
    EXPECT_EQ(cells[2], "ヴィシュヌ");
    EXPECT_EQ(cells[24], "41674");
}

TEST(ShowCommand, FusionKindRecipeAndLink)
{
    struct Case {
        std::string demon;
        std::string level, race, kind;
        Lines recipe;
        std::optional<std::string> link, linkLabel;
    };
    // In these cases kind 0 has no recipe, kind 1 has a recipe but no link, and kind x has both. A
    // recipe that exists always fills six entries, with empty ones kept in place. The level cell
    // of ピクシー keeps its leading blank.
    const Case cases[] = {
        {"ヴィシュヌ", "93", "魔神", "0", {}, std::nullopt, std::nullopt},
        {"ミカエル", "90", "大天使", "1",
            {"特殊合体", "LV87 大天使ガブリエル", "LV84 大天使ラファエル", "LV73 大天使ウリエル", "", ""}, std::nullopt,
            std::nullopt},
        // Only the direct link counts, although ハイピクシー is linked in turn.
        {"クイーンメイプ", "56", "夜魔", "x", {"変化", "LV10 妖精ハイピクシー", "", "", "", ""}, "8.7",
            "LV10 妖精    ハイピクシー"},
        // The recipe spells the demon differently from its record; both stay as they are.
        {"23.1", "58", "軍神", "x", {"変化", "LV48 妖魔プルシキ", "", "", "", ""}, "7.2", "LV48 妖魔    プルキシ"},
        // The record's race text differs from the race's display name.
        {"サキミタマ", "35", "御魂", "1",
            {"造御霊合体", "LV20 精霊フレイミーズ", " x LV15 精霊アクアンズ", "", "LV15 アクアンズ", " x LV11 エアロス"},
            std::nullopt, std::nullopt},
        {"ピクシー", " 2", "妖精", "0", {}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.demon);
        const Json sheet = QueryJson({"show", c.demon});
        EXPECT_EQ(sheet.at("cells").get<Lines>().at(0), c.level);
        EXPECT_EQ(sheet.at("cells").get<Lines>().at(1), c.race);
        EXPECT_EQ(sheet.at("kind").get<std::string>(), c.kind);
        EXPECT_EQ(sheet.at("recipe").get<Lines>(), c.recipe);
        // A case that sets link must set linkLabel too, since both are dereferenced here.
        if (c.link) {
            EXPECT_EQ(sheet.at("link").at("demon").get<std::string>(), *c.link);
            EXPECT_EQ(sheet.at("link").at("label").get<std::string>(), *c.linkLabel);
        } else {
            // The key must be present and hold null, as at() throws on a missing key.
            EXPECT_TRUE(sheet.at("link").is_null());
        }
    }
}

TEST(ListCommands, RacesInRaceIndexOrder)
{
    const Lines races = Query({"races"});
    // The list index is one less than the race number, so races[21] is race 22. 精霊 and 御霊 are
    // padded with an ideographic space and one plain blank, where 神獣 has three plain blanks. An
    // editor that normalizes spaces would break these lines.
    ASSERT_EQ(races.size(), 31u);
    EXPECT_EQ(races[0], "1\t魔神   \t6\tyes");
    EXPECT_EQ(races[2], "3\t破壊神\t4\tyes");
    EXPECT_EQ(races[21], "22\t大天使\t4\tno");
    EXPECT_EQ(races[25], "26\t神獣   \t4\tyes");
    EXPECT_EQ(races[29], "30\t精霊　 \t4\tno");
    EXPECT_EQ(races[30], "31\t御霊　 \t4\tno");

    const Json json = QueryJson({"races"});
    const Json& last = json.at("races").at(30);
    EXPECT_EQ(last.at("number").get<int>(), 31);
    EXPECT_EQ(last.at("name").get<std::string>(), "御霊　 ");
    EXPECT_EQ(last.at("members").get<int>(), 4);
    EXPECT_FALSE(last.at("normalFusion").get<bool>());
}

TEST(ListCommands, DemonsAsLevelLabels)
{
    const Lines all = Query({"demons"});
    ASSERT_EQ(all.size(), 168u);
    EXPECT_EQ(all[0], "LV95 破壊神 シヴァ");
    EXPECT_EQ(all[1], "LV93 魔神    ヴィシュヌ");
    EXPECT_EQ(all[133], "LV20 精霊　  フレイミーズ");
    EXPECT_EQ(all[167], "LV 1 外道    ウィルオウィスプ");

    const Json json = QueryJson({"demons"});
    EXPECT_EQ(json.at("lines").get<Lines>(), all);
    // 8.9 is the ninth 妖精, which the list below shows to be ピクシー at LV 2, next to last before the
    // only demon after it.
    EXPECT_EQ(json.at("demons").get<Lines>().at(166), "8.9");

    EXPECT_EQ(Query({"demons", "妖精"}),
        (Lines {"LV57 妖精    ティターニア", "LV46 妖精    オベロン", "LV43 妖精    セタンタ", "LV38 妖精    トロール",
            "LV26 妖精    ケルピー", "LV19 妖精    ジャックランタン", "LV10 妖精    ハイピクシー",
            "LV 7 妖精    ジャックフロスト", "LV 2 妖精    ピクシー"}));
    // Race 31 is named by its display name or by its records' race text.
    EXPECT_EQ(Query({"demons", "御魂"}), Query({"demons", "31"}));
    const Lines spirits = Query({"demons", "御霊"});
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(spirits.empty());
    EXPECT_EQ(spirits.front(), "LV35 御霊　  サキミタマ");
}

} // namespace
} // namespace zephalon::cli_test
