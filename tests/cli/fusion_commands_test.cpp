// zephalon-cli fuse and plan, run as the program runs them: what a player at a
// terminal reads, and the one error line for bad input.
#include "cli/cli.h"

#include "plan/forward_fusion.h"
#include "plan/fusion_planner.h"
#include "data/level_index.h"

#include "manual_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zephalon {
namespace {

using Lines = std::vector<std::string>;

// What one run left behind. The command runs inside the test process, so there is no program start
// that could fail.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Calls the command line's entry function directly, with string streams in place of the standard
// ones. Many runs are therefore cheap, which the test of one demon with every other relies on.
Outcome RunProgram(const std::vector<std::string>& args)
{
    // Left empty: the runs in these tests pass everything as arguments.
    std::istringstream in;
    std::ostringstream out, err;
    const int status = cli::RunCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

// The line feed at the end adds no extra line, while an empty line in between is kept: "a\n\nb\n"
// gives "a", "" and "b", and empty text gives no lines.
Lines SplitLines(const std::string& text)
{
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Expects a clean run and gives its lines.
Lines Query(const std::vector<std::string>& args)
{
    // Expectations do not stop the run, so after a failure the caller still gets whatever was
    // printed and its own comparison adds to the report.
    const Outcome run = RunProgram(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return SplitLines(run.out);
}

// Race and slot count from 0 in the code and from 1 on the command line: Demon {6, 2}, which is
// ジン, becomes "7.3".
std::string RefOf(Demon demon)
{
    return std::to_string(demon.race + 1) + "." + std::to_string(demon.slot + 1);
}

TEST(FuseCommand, TwoDemonsInEitherOrder)
{
    struct Case {
        std::string a, b;
        std::string line;
    };
    // The refusals cover different reasons: a level sum that lands on a demon normal fusion cannot
    // make, levels above every possible result, races that do not fuse, and a race outside race
    // fusion. All are answers and not errors, since Query expects status 0 for them.
    const Case cases[] = {
        {"スカディ", "ハイピクシー", "LV44 妖魔    ジン"},
        {"9.9", "20.7", "LV 8 妖魔    アプサラス"}, // リリム and ガキ by race number.slot number
        {"スカディ", "ケルピー", "nothing: levels 74 + 26 fall to LV52 妖魔    イフリート, which normal fusion cannot make"},
        {"スカディ", "ティターニア", "nothing: levels 74 + 57 are above every 妖魔 that 地母神 x 妖精 makes"},
        {"ピクシー", "ピクシー", "nothing: 妖精 and 妖精 do not fuse"},
        {"ヴィシュヌ", "スカアハ", "nothing: 魔神 and 女神 do not fuse"},
        {"フレイミーズ", "ピクシー", "nothing: 精霊 takes no part in race fusion"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Query({"fuse", c.a, c.b}), Lines {c.line}) << c.a << " x " << c.b;
        // A refusal can name the two in the order given, as in "levels 74 + 26" with スカディ typed
        // first. Just the line of a demon made is expected to be the same with the materials
        // exchanged.
        if (c.line.starts_with("LV")) {
            EXPECT_EQ(Query({"fuse", c.b, c.a}), Lines {c.line}) << c.b << " x " << c.a;
        }
    }
    // The adjacent raw strings join into one line without a break. The materials keep the order
    // typed, and "line" repeats what the plain output prints.
    EXPECT_EQ(Query({"fuse", "スカディ", "ハイピクシー", "--json"}),
        Lines {R"({"materials":[{"demon":"4.1","label":"LV74 地母神 スカディ"},{"demon":"8.7","label":"LV10 妖精    ハイピクシー"}],)"
               R"("result":{"demon":"7.3","label":"LV44 妖魔    ジン"},"line":"LV44 妖魔    ジン"})"});
    // The same demon may be named twice. Where nothing is made, "result" is null and "line" holds
    // the reason.
    EXPECT_EQ(Query({"fuse", "ピクシー", "ピクシー", "--json"}),
        Lines {R"({"materials":[{"demon":"8.9","label":"LV 2 妖精    ピクシー"},{"demon":"8.9","label":"LV 2 妖精    ピクシー"}],)"
               R"("result":null,"line":"nothing: 妖精 and 妖精 do not fuse"})"});
}

// One row per other demon, in the order of the demons command, each the same as
// fusing the two alone; and every result made is a combo that the window lists.
TEST(FuseCommand, OneDemonWithEveryOtherAgreesWithTheResultList)
{
    // Leads from a printed label back to its demon, so that output lines can be turned into
    // references for further runs.
    std::map<std::string, Demon> byLabel;
    for (const Demon d : g_LevelIndex)
        byLabel.emplace(LevelLabel(d), d);
    for (const Demon demon : {Demon {6, 2}, Demon {7, 8}}) { // ジン, ピクシー
        const std::string label = LevelLabel(demon);
        const Lines rows = Query({"fuse", RefOf(demon)});
        Lines others;
        // The demons command sets the expected order of partners; the demon itself is left out.
        for (const std::string& line : Query({"demons"})) {
            if (line != label)
                others.push_back(line);
        }
        // Asserted and not just expected, because the loop below uses one index for both lists.
        ASSERT_EQ(rows.size(), others.size()) << label;
        int made = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A row is the partner's label, a tab, and then the same text that fusing the two
            // alone prints.
            const std::size_t tab = rows[i].find('\t');
            ASSERT_NE(tab, std::string::npos) << rows[i];
            const std::string partner = rows[i].substr(0, tab);
            const std::string result = rows[i].substr(tab + 1);
            EXPECT_EQ(partner, others[i]);
            // Runs the pair by itself through references. A partner label that is not in the level
            // index makes at() throw, which fails the test.
            EXPECT_EQ(Query({"fuse", RefOf(demon), RefOf(byLabel.at(partner))}), Lines {result}) << rows[i];
            if (result.starts_with("nothing: "))
                continue;
            ++made;
            // Goes the other way round: the demon made becomes the target, and its combos must
            // hold the two materials.
            const Lines combos = Query({"combos", RefOf(byLabel.at(result))});
            bool listed = false;
            // A combo starts at every third line with its two materials. Testing line + 1 < size
            // keeps the second one in range and, unlike size() - 1, cannot wrap around on an empty
            // list.
            for (std::size_t line = 0; line + 1 < combos.size(); line += 3) {
                // The list may show the two materials in either order.
                listed = listed || (combos[line] == label && combos[line + 1] == partner)
                    || (combos[line] == partner && combos[line + 1] == label);
            }
            EXPECT_TRUE(listed) << label << " x " << partner << " -> " << result;
        }
        // Without this the test would pass even if every row said that nothing is made.
        EXPECT_GT(made, 0) << label;
    }
}

// The steps stand in the order they can be carried out: step 4 joins the results of steps 3 and 2.
// Demons already had are not used up, as ウィルオウィスプ serves in both steps 2 and 3.
const Lines kNekomataUpTo20 = {
    "1. ピクシー × シキガミ → リリム",
    "2. リリム × ウィルオウィスプ → モムノフ",
    "3. コダマ × ウィルオウィスプ → ダツエバ",
    "4. モムノフ × ダツエバ → ネコマタ",
    "fusions: 4",
};

TEST(PlanCommand, PrintsNumberedStepsEachDemonMadeOnce)
{
    const std::string party = "ピクシー,コダマ,ウィルオウィスプ,シキガミ";
    EXPECT_EQ(Query({"plan", "ネコマタ", "--have", party}), kNekomataUpTo20);
    // The target can be given by number too, and the level limit is inclusive: モムノフ is LV20, so a
    // limit of 20 leaves the plan as it is and 19 rules him out.
    EXPECT_EQ(Query({"plan", "13.5", "--have", party, "--max-level", "20"}), kNekomataUpTo20);
    // Below モムノフ's level one more step; the least tree would make アプサラス twice.
    EXPECT_EQ(Query({"plan", "ネコマタ", "--have", party, "--max-level", "19"}),
        (Lines {
            "1. ピクシー × コダマ → アプサラス",
            "2. アプサラス × ピクシー → シーサー",
            "3. ピクシー × ウィルオウィスプ → ガキ",
            "4. アプサラス × ガキ → スダマ",
            "5. シーサー × スダマ → ネコマタ",
            "fusions: 5",
        }));
    // A change step has a single material and counts as a fusion, hence 2.
    EXPECT_EQ(Query({"plan", "イフリート", "--have", "スカディ,ハイピクシー"}),
        (Lines {"1. スカディ × ハイピクシー → ジン", "2. ジン を 変化 → イフリート", "fusions: 2"}));
    // A demon already had needs no steps; its label is printed with "(owned)" and the count is 0.
    EXPECT_EQ(Query({"plan", "ピクシー", "--have", "ピクシー"}), (Lines {"LV 2 妖精    ピクシー (owned)", "fusions: 0"}));
}

// The demons as typed through an input method: between Japanese commas, with
// spaces around them, the ideographic one too.
TEST(PlanCommand, HaveTakesTheNamesAsTypedThroughAnInputMethod)
{
    const Lines expected = Query({"plan", "ネコマタ", "--have", "ピクシー,コダマ,ウィルオウィスプ,シキガミ"});
    // Settles the plain spelling first, so that the others cannot all agree with a wrong plan.
    ASSERT_EQ(expected.back(), "fusions: 4");
    // The separators are U+3001 in the first list, the ASCII comma with stray spaces and U+3000 in
    // the second, and the full-width comma U+FF0C in the third.
    for (const char* have : {"ピクシー、コダマ、ウィルオウィスプ、シキガミ", "ピクシー, コダマ ,ウィルオウィスプ,\u3000シキガミ ",
             "ピクシー，コダマ，ウィルオウィスプ，シキガミ"})
        EXPECT_EQ(Query({"plan", "ネコマタ", "--have", have}), expected) << have;
}

TEST(PlanCommand, SaysWhenTheSearchStoppedBeforeProvingTheFewest)
{
    // This target and party need more recipes than the search bound allows. If the bound grows far
    // enough for the search to finish, the last line goes away and the test needs a harder case.
    const Lines lines = Query({"plan", "アバドン", "--have", "ピクシー,ウィルオウィスプ,コダマ,シキガミ,ガキ"});
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(),
        "not proven the fewest: the search stopped after trying " + std::to_string(kPlanSearchBound) + " recipes");
    // A stopped search still prints the plan it found with its count; the remark about proof comes
    // after it.
    EXPECT_TRUE(lines[lines.size() - 2].starts_with("fusions: ")) << lines[lines.size() - 2];
}

TEST(PlanCommand, JsonListsTheSameSteps)
{
    // Without --max-level, "maxLevel" is null. A plan that was found has "why" null and "recipe"
    // empty, and a step's "line" is the numbered line of the plain output.
    EXPECT_EQ(Query({"plan", "モムノフ", "--have", "ピクシー,シキガミ,ウィルオウィスプ", "--json"}),
        Lines {R"({"target":{"demon":"15.8","label":"LV20 妖鬼    モムノフ"},"maxLevel":null,"found":true,"fusions":2,)"
               R"("steps":[{"materials":[{"demon":"8.9","label":"LV 2 妖精    ピクシー"},)"
               R"({"demon":"15.9","label":"LV 4 妖鬼    シキガミ"}],"result":{"demon":"9.9","label":"LV 8 夜魔    リリム"},)"
               R"("change":false,"line":"1. ピクシー × シキガミ → リリム"},)"
               R"({"materials":[{"demon":"9.9","label":"LV 8 夜魔    リリム"},)"
               R"({"demon":"21.7","label":"LV 1 外道    ウィルオウィスプ"}],"result":{"demon":"15.8","label":"LV20 妖鬼    モムノフ"},)"
               R"("change":false,"line":"2. リリム × ウィルオウィスプ → モムノフ"}],)"
               R"("proven":true,"why":null,"recipe":[]})"});
    // A change is marked by "change":true and has one entry in "materials".
    EXPECT_EQ(Query({"plan", "イフリート", "--have", "ジン", "--json"}),
        Lines {R"({"target":{"demon":"7.1","label":"LV52 妖魔    イフリート"},"maxLevel":null,"found":true,"fusions":1,)"
               R"("steps":[{"materials":[{"demon":"7.3","label":"LV44 妖魔    ジン"}],)"
               R"("result":{"demon":"7.1","label":"LV52 妖魔    イフリート"},"change":true,"line":"1. ジン を 変化 → イフリート"}],)"
               R"("proven":true,"why":null,"recipe":[]})"});
    // With no plan, "fusions" and "proven" are null, "steps" is empty, and "why" carries the line
    // that the plain output would print.
    EXPECT_EQ(Query({"plan", "ジン", "--have", "ピクシー", "--max-level", "40", "--json"}),
        Lines {R"({"target":{"demon":"7.3","label":"LV44 妖魔    ジン"},"maxLevel":40,"found":false,"fusions":null,)"
               R"("steps":[],"proven":null,"why":"no plan: LV44 妖魔    ジン is above level 40","recipe":[]})"});
}

TEST(PlanCommand, SaysWhyThereIsNoPlan)
{
    struct Case {
        std::vector<std::string> args;
        Lines lines;
    };
    // The limit of 40 is below the target's own level, 44. The limit of 50 admits the target but
    // not what makes it. The third has no limit and just too few demons. The last cannot come from
    // normal fusion, so its recipe follows line by line, with an empty recipe line kept.
    const Case cases[] = {
        {{"plan", "ジン", "--have", "スカディ,ハイピクシー", "--max-level", "40"},
            {"no plan: LV44 妖魔    ジン is above level 40"}},
        {{"plan", "ジン", "--have", "スカディ,ハイピクシー", "--max-level", "50"},
            {"no plan: every way to make LV44 妖魔    ジン holds a demon above level 50"}},
        {{"plan", "ジン", "--have", "ウィルオウィスプ"},
            {"no plan: no fusions make LV44 妖魔    ジン from the demons given"}},
        {{"plan", "アマテラス", "--have", "ピクシー"},
            {"no plan: normal fusion cannot make LV56 魔神    アマテラス; its recipe:", "recipe\t特殊合体",
                "recipe\tLV45 鬼神タケミカヅチ", "recipe\tLV46 神獣ヤタガラス", "recipe\t", "recipe\tイケニエ",
                "recipe\tLV18 女神アメノウズメ"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Query(c.args), c.lines) << c.args[1] << " " << c.args.back();
}

TEST(FuseAndPlanCommands, BadInputGetsOneLineAndStatusTwo)
{
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> mentions; // what the message must name
    };
    // An empty item is refused wherever it stands in the list, at the end too, and one that holds
    // just a space counts as empty. The message then quotes the whole list, while an unknown name
    // is quoted alone. --cap belongs to combos, and plan does not take it.
    const Case cases[] = {
        {{"fuse"}, {"fuse needs an argument"}},
        {{"fuse", "ジン", "ピクシー", "ジン"}, {"unexpected argument \"ジン\""}},
        {{"fuse", "ジソ"}, {"\"ジソ\"", "ジン"}},
        {{"fuse", "妖魔", "ジン"}, {"\"妖魔\"", "race"}},
        {{"fuse", "ジン", "7.10"}, {"\"7.10\"", "9 members"}},
        {{"plan", "ジン"}, {"--have"}},
        {{"plan", "ジン", "--have"}, {"--have needs a value"}},
        {{"plan", "ジン", "--have", "ピクシー,,コダマ"}, {"\"ピクシー,,コダマ\""}},
        {{"plan", "ジン", "--have", "ピクシー、 、コダマ"}, {"empty demon name", "\"ピクシー、 、コダマ\""}},
        {{"plan", "ジン", "--have", "ピクシー,"}, {"\"ピクシー,\""}},
        {{"plan", "ジン", "--have", "ピクシー,ジソ"}, {"\"ジソ\"", "ジン"}},
        {{"plan", "ジン", "--have", "ピクシー", "--max-level", "4O"}, {"\"4O\""}},
        {{"plan", "ジン", "--have", "ピクシー", "--max-level", "-1"}, {"\"-1\""}},
        {{"plan", "ジン", "--have", "ピクシー", "--cap", "40"}, {"\"--cap\""}},
        {{"plan", "妖魔", "--have", "ピクシー"}, {"\"妖魔\"", "race"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome run = RunProgram(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // Asserted so that a message of several lines, or none, is reported as such before its
        // words are searched.
        ASSERT_EQ(SplitLines(run.err).size(), 1u) << run.err;
        EXPECT_TRUE(run.err.starts_with("zephalon-cli: ")) << run.err;
        for (const std::string& mention : c.mentions)
            EXPECT_NE(run.err.find(mention), std::string::npos) << run.err;
    }
}

TEST(FuseAndPlanCommands, HelpNamesTheirArgumentsAndOptions)
{
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> mentions;
    };
    // "plan ジン --help" lacks the --have that plan otherwise demands: help is given before that
    // check can refuse the run.
    const Case cases[] = {
        {{"--help"}, {"fuse DEMON [DEMON]", "plan DEMON --have DEMON,..."}},
        {{"fuse", "--help"}, {"nothing:", "level-list order"}},
        {{"plan", "ジン", "--help"}, {"--have DEMON,...", "--max-level N", "no plan:", "(owned)", "--json", "\"steps\"", "not proven the fewest:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome run = RunProgram(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        for (const std::string& mention : c.mentions)
            EXPECT_NE(run.out.find(mention), std::string::npos) << mention;
    }
}

// The manual's entry for a command: from its heading to the next entry.
std::string ManualEntry(const std::string& heading)
{
    const std::string_view manual(kManualText);
    // The line feed in front makes the heading match at the start of a line, and the space after
    // it keeps a longer word from matching.
    const std::size_t start = manual.find("\n" + heading + ' ');
    // An empty result means that the heading was not found; the caller asserts against it.
    if (start == std::string_view::npos)
        return {};
    // The search starts one character on, past the line feed matched above. For the last entry it
    // finds nothing, and substr then cuts the oversized length at the end of the manual.
    return std::string(manual.substr(start, manual.find("\n.TP", start + 1) - start));
}

// What a line of fuse or plan starts with, the manual names in the command's entry.
TEST(FuseAndPlanCommands, TheManualNamesWhatTheirLinesStartWith)
{
    struct Case {
        std::string heading; // the entry's first roff line
        std::vector<std::string> args;
        // Used twice: to find a line in the command's output, and to find the same words in the
        // manual's entry.
        std::string starts; // a line the command prints starts with this
    };
    // One row for each kind of line, with arguments that bring that line about; the slowest is the
    // one that has to exhaust the search bound.
    const Case cases[] = {
        {".BR fuse", {"fuse", "ピクシー", "ピクシー"}, "nothing:"},
        {".BI plan", {"plan", "ネコマタ", "--have", "ピクシー,コダマ,ウィルオウィスプ,シキガミ"}, "fusions:"},
        {".BI plan", {"plan", "ピクシー", "--have", "ピクシー"}, "(owned)"},
        {".BI plan", {"plan", "ジン", "--have", "ウィルオウィスプ"}, "no plan:"},
        {".BI plan", {"plan", "アマテラス", "--have", "ピクシー"}, "recipe"},
        {".BI plan", {"plan", "アバドン", "--have", "ピクシー,ウィルオウィスプ,コダマ,シキガミ,ガキ"}, "not proven the fewest:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Lines lines = Query(c.args);
        // "(owned)" ends the one line of a demon already had.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&c](const std::string& line) {
            return line.starts_with(c.starts) || line.ends_with(' ' + c.starts);
        })) << c.starts;
        const std::string entry = ManualEntry(c.heading);
        // Tells a missing or renamed entry apart from an entry that lacks the words.
        ASSERT_FALSE(entry.empty()) << c.heading;
        // The manual is searched as raw roff, so the words must stand there unbroken, without a
        // font change or an escape inside them.
        EXPECT_NE(entry.find(c.starts), std::string::npos) << entry;
    }
}

} // namespace
} // namespace zephalon
