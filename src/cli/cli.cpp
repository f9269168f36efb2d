#include "cli/cli.h"

#include "cli/bad_input.h"
#include "cli/drive.h"
#include "cli/fusion_commands.h"
#include "cli/json_writer.h"
#include "cli/names.h"
#include "cli/queries.h"
#include "cli/utf8.h"

#include "zephalon/version.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <optional>
#include <ostream>
#include <sstream>

namespace zephalon::cli {

namespace {

constexpr std::string_view kProgramHelp = R"(Usage: zephalon-cli COMMAND [ARGUMENTS] [OPTIONS]

Prints the lines that the navigator window shows.

Commands:
  races                 the 31 races: number, name, members, normal fusion (yes/no)
  demons [RACE]         every demon in level order, or one race's members
  show DEMON            a demon's record, fusion kind, recipe and linked demon
  pairs RACE|DEMON      the race pairs that fuse into a race or a demon
  combos DEMON          the material pairs that fuse into a demon
  fuse DEMON [DEMON]    what two demons fuse into, or one with every other demon
  plan DEMON --have DEMON,...
                        the fewest fusions that make a demon from those you have
  drive [FILE]          applies user actions from FILE or standard input

A DEMON is its exact name (ジン) or race number.slot number (7.3), numbered as in
the level index; a RACE is its name (妖魔) or its race number (7).

Every command but drive takes --json: one JSON document instead of text.
  --help                this help, or a command's own after the command
  --version             the version

Exit status: 0 on success, 2 on bad input, 1 when the output cannot be written
or memory runs out; either failure prints one line on standard error.
)";

struct Parsed {
    std::vector<std::string> positional;
    std::map<std::string, std::optional<std::string>, std::less<>> options;

    bool Has(std::string_view option) const { return options.contains(option); }
    std::optional<std::string> Value(std::string_view option) const
    {
        const auto it = options.find(option);
        return it == options.end() ? std::nullopt : it->second;
    }
};

// A command's option names; unused places stay empty and match no option.
using OptionNames = std::array<std::string_view, 4>;

struct Command {
    std::string_view name;
    std::string_view help;
    OptionNames flags;
    OptionNames valued; // options that take a value
    std::size_t minArgs, maxArgs;
    bool streams; // prints as it goes instead of all at the end
    int (*run)(const Parsed& args, std::istream& in, std::ostream& out, std::ostream& err);
};

std::string Join(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

void PrintLines(const Parsed& args, const Lines& lines, std::ostream& out)
{
    if (args.Has("--json")) {
        JsonWriter json;
        json.BeginObject().Key("lines").Strings(lines).EndObject();
        out << json.Text() << '\n';
    } else {
        out << Join(lines);
    }
}

SearchOptions SearchOptionsOf(const Parsed& args)
{
    SearchOptions options;
    options.neutral = args.Has("--neutral");
    options.reverse = args.Has("--reverse");
    if (const auto race = args.Value("--material"))
        options.materialRace = ResolveRace(*race);
    return options;
}

int RunRaces(const Parsed& args, std::istream&, std::ostream& out, std::ostream&)
{
    const std::vector<RaceRow> rows = ListRaces();
    if (args.Has("--json")) {
        JsonWriter json;
        json.BeginObject().Key("races").BeginArray();
        for (const RaceRow& row : rows) {
            json.BeginObject();
            json.Key("number").Number(row.number);
            json.Key("name").String(row.name);
            json.Key("members").Number(row.members);
            json.Key("normalFusion").Bool(row.normalFusion);
            json.EndObject();
        }
        json.EndArray().EndObject();
        out << json.Text() << '\n';
        return 0;
    }
    for (const RaceRow& row : rows)
        out << row.number << '\t' << row.name << '\t' << row.members << '\t' << (row.normalFusion ? "yes" : "no") << '\n';
    return 0;
}

int RunDemons(const Parsed& args, std::istream&, std::ostream& out, std::ostream&)
{
    std::optional<int> race;
    if (!args.positional.empty())
        race = ResolveRace(args.positional[0]);
    const std::vector<DemonRow> rows = ListDemons(race);
    Lines labels;
    for (const DemonRow& row : rows)
        labels.push_back(row.label);
    if (!args.Has("--json")) {
        out << Join(labels);
        return 0;
    }
    JsonWriter json;
    json.BeginObject().Key("lines").Strings(labels).Key("demons").BeginArray();
    for (const DemonRow& row : rows)
        json.String(DemonRefText(row.demon));
    json.EndArray().EndObject();
    out << json.Text() << '\n';
    return 0;
}

int RunShow(const Parsed& args, std::istream&, std::ostream& out, std::ostream&)
{
    const DemonSheet sheet = ShowDemon(ResolveDemon(args.positional[0]));
    if (args.Has("--json")) {
        JsonWriter json;
        json.BeginObject();
        json.Key("demon").String(DemonRefText(sheet.row.demon));
        json.Key("label").String(sheet.row.label);
        json.Key("captions").Strings({sheet.captions.begin(), sheet.captions.end()});
        json.Key("cells").Strings({sheet.cells.begin(), sheet.cells.end()});
        json.Key("kind").String(sheet.kind);
        json.Key("recipe").Strings(sheet.recipe);
        json.Key("link");
        if (sheet.link)
            json.BeginObject().Key("demon").String(DemonRefText(sheet.link->demon)).Key("label").String(sheet.link->label).EndObject();
        else
            json.Null();
        json.EndObject();
        out << json.Text() << '\n';
        return 0;
    }
    out << sheet.row.label << '\n';
    for (int f = 0; f < DF_COUNT; ++f)
        out << f << '\t' << sheet.captions[f] << '\t' << sheet.cells[f] << '\n';
    out << "kind\t" << sheet.kind << '\n';
    for (const std::string& line : sheet.recipe)
        out << "recipe\t" << line << '\n';
    if (sheet.link)
        out << "link\t" << DemonRefText(sheet.link->demon) << '\t' << sheet.link->label << '\n';
    return 0;
}

int RunPairs(const Parsed& args, std::istream&, std::ostream& out, std::ostream&)
{
    const Target target = ResolveTarget(args.positional[0]);
    PrintLines(args, RacePairLines(target, SearchOptionsOf(args)), out);
    return 0;
}

int RunCombos(const Parsed& args, std::istream&, std::ostream& out, std::ostream&)
{
    const Demon demon = ResolveDemon(args.positional[0]);
    ComboOptions options;
    options.search = SearchOptionsOf(args);
    options.autoCap = args.Has("--auto-cap");
    if (const auto cap = args.Value("--cap"))
        options.cap = ParseNumber(*cap);
    if (options.autoCap && options.cap)
        throw BadInput("--auto-cap and --cap exclude each other");
    if (const auto pair = args.Value("--pair"))
        options.pair = ParseNumber(*pair);
    PrintLines(args, ComboLines(demon, options), out);
    return 0;
}

int RunFuse(const Parsed& args, std::istream&, std::ostream& out, std::ostream&)
{
    PrintFuse(args.positional, args.Has("--json"), out);
    return 0;
}

int RunPlan(const Parsed& args, std::istream&, std::ostream& out, std::ostream&)
{
    PrintPlan(args.positional[0], args.Value("--have"), args.Value("--max-level"), args.Has("--json"), out);
    return 0;
}

// The script named on the command line, open for reading: a regular file or a
// pipe, never a folder or a device.
std::ifstream OpenScript(const std::string& name)
{
    const std::u8string utf8(name.begin(), name.end());
    const std::filesystem::path path(utf8);
    std::error_code error;
    switch (std::filesystem::status(path, error).type()) {
    case std::filesystem::file_type::not_found:
        throw BadInput("no file named " + Quoted(name, kQuotedFileNameCharacters));
    case std::filesystem::file_type::directory:
        throw BadInput(Quoted(name, kQuotedFileNameCharacters) + " is a folder, not a script");
    case std::filesystem::file_type::regular:
    case std::filesystem::file_type::fifo:
        break;
    case std::filesystem::file_type::none:
    case std::filesystem::file_type::unknown:
        throw BadInput("cannot read " + Quoted(name, kQuotedFileNameCharacters) + ": " + error.message());
    default:
        throw BadInput(Quoted(name, kQuotedFileNameCharacters) + " is not a regular file");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw BadInput("cannot read " + Quoted(name, kQuotedFileNameCharacters));
    return file;
}

int RunDriveCommand(const Parsed& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (args.positional.empty())
        return RunDrive(in, out, err);
    std::ifstream file = OpenScript(args.positional[0]);
    return RunDrive(file, out, err);
}

constexpr Command kCommands[] = {
    {"races", R"(Usage: zephalon-cli races [--json]

The 31 races in race-index order, one a line: race number, display name with its
padding, number of members, and whether normal fusion can make the race (yes/no),
separated by tabs.
)",
        {"--json"}, {}, 0, 0, false, RunRaces},
    {"demons", R"(Usage: zephalon-cli demons [RACE] [--json]

Every demon as its level-list entry, in level-list order; with RACE, that race's
members in slot order. --json adds each demon's race number.slot number.
)",
        {"--json"}, {}, 0, 1, false, RunDemons},
    {"show", R"(Usage: zephalon-cli show DEMON [--json]

The demon's level-list entry, then its 32 cells, one a line as field number,
caption and cell (the caption the status pane shows beside it, empty where it
shows none), then "kind" and its fusion kind (0, 1 or x), for a special demon
its six recipe lines after "recipe", and for a kind x demon the linked demon
after "link".
)",
        {"--json"}, {}, 1, 1, false, RunShow},
    {"pairs", R"(Usage: zephalon-cli pairs RACE|DEMON [--neutral] [--reverse] [--material RACE] [--json]

The lines of the race-pair list: for a RACE every pair of races that fuses into
it, for a DEMON the pairs that can reach its level.
  --neutral             NEUTRAL races only
  --reverse             the reversed order
  --material RACE       one material must be of this race (1 to 29)
)",
        {"--json", "--neutral", "--reverse"}, {"--material"}, 1, 1, false, RunPairs},
    {"combos", R"(Usage: zephalon-cli combos DEMON [--pair N] [--auto-cap | --cap N] [--neutral] [--reverse] [--material RACE] [--json]

The lines of the result list for the demon, three per combo: the two materials
and an empty line.
  --pair N              only entry N of its race-pair list (counted from 0)
  --auto-cap            no material above the demon's own level
  --cap N               no material above level N
  --neutral             NEUTRAL races only
  --reverse             the reversed order
  --material RACE       one material must be of this race (1 to 29)
)",
        {"--json", "--neutral", "--reverse", "--auto-cap"}, {"--material", "--pair", "--cap"}, 1, 1, false, RunCombos},
    {"fuse", R"(Usage: zephalon-cli fuse DEMON [DEMON] [--json]

What the two demons fuse into by normal fusion: the result's level-list entry,
or a line starting with "nothing:" that says why they make nothing. The result
is the demon whose result list, with no switch, filter or cap, holds the pair.
With one DEMON, a line for every other demon in level-list order: its entry,
a tab, and what the two make.
)",
        {"--json"}, {}, 1, 2, false, RunFuse},
    {"plan", R"(Usage: zephalon-cli plan DEMON --have DEMON,... [--max-level N] [--json]

A tree with the fewest fusions that makes DEMON from the demons you have. Every
fusion is one that the result list shows, and a demon you have may be used any
number of times. One level-list entry a line, each fusion's two materials below
it indented by two more spaces, the demons you have marked (owned). Of equal
trees, each fusion takes the pair that its result list shows first. With no
tree, one line starting with "no tree:" says why; a special demon's six recipe
lines follow, each after "recipe" and a tab.
  --have DEMON,...      the demons you have, separated by commas
  --max-level N         no demon of the tree, DEMON included, above level N
--json nests the tree: each node's demon, label, owned and materials.
)",
        {"--json"}, {"--have", "--max-level"}, 1, 1, false, RunPlan},
    {"drive", R"(Usage: zephalon-cli drive [FILE]

Applies user actions, one a line, from FILE or standard input to a navigator
that has just started, as the window would receive them:
  select ID N           pick entry N (counted from 0) of list or combo ID, as a
                        click on it: reported also when N is selected already
  click ID              a button, check box or clickable caption
  type ID TEXT          an edit's new text, or typing into a combo's text field;
                        TEXT is the rest of the line after one space
  spin ID up|down       an arrow of the up-down control
  new                   a new document (Ctrl+N): the first race is chosen afresh;
                        the switches, the caps and the panes stay as they are
  dump [ID ...]         one line of JSON describing the named controls (all when
                        none is named): kind, text, lines, selected, checked, enabled
Blank lines and lines starting with # are skipped; a UTF-8 byte-order mark may
open the script. A script has at most 100000 lines of at most 4096 bytes. FILE
is a regular file or a pipe. The first bad line stops the run with its line
number on standard error.
)",
        {}, {}, 0, 1, true, RunDriveCommand},
};

const Command* FindCommand(std::string_view name)
{
    for (const Command& command : kCommands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

bool Contains(const OptionNames& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

Parsed Parse(const Command& command, const std::vector<std::string>& args)
{
    Parsed parsed;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.size() < 2 || arg[0] != '-') {
            if (parsed.positional.size() == command.maxArgs)
                throw BadInput("unexpected argument " + Quoted(arg) + " for " + std::string(command.name));
            parsed.positional.push_back(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        if (Contains(command.flags, name)) {
            if (equals != std::string::npos)
                throw BadInput("option " + name + " takes no value");
            parsed.options[name] = std::nullopt;
        } else if (Contains(command.valued, name)) {
            if (equals != std::string::npos)
                parsed.options[name] = arg.substr(equals + 1);
            else if (i + 1 < args.size())
                parsed.options[name] = args[++i];
            else
                throw BadInput("option " + name + " needs a value");
        } else {
            throw BadInput("unknown option " + Quoted(name) + " for " + std::string(command.name));
        }
    }
    if (parsed.positional.size() < command.minArgs) {
        throw BadInput(std::string(command.name) + " needs an argument (see zephalon-cli " + std::string(command.name) +
            " --help)");
    }
    return parsed;
}

// As the about box shows it.
constexpr std::string_view kVersionText = "Version " ZEPHALON_VERSION_TEXT;

} // namespace

namespace {

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    try {
        for (const std::string& arg : args) {
            if (!IsValidUtf8(arg))
                throw BadInput("argument not valid UTF-8: " + Quoted(arg));
        }
        if (args.empty())
            throw BadInput("no command given (see zephalon-cli --help)");
        if (args[0] == "--help") {
            out << kProgramHelp;
            return 0;
        }
        if (args[0] == "--version") {
            out << kVersionText << '\n';
            return 0;
        }
        const Command* command = FindCommand(args[0]);
        if (!command)
            throw BadInput("unknown command " + Quoted(args[0]) + " (see zephalon-cli --help)");
        if (std::find(args.begin() + 1, args.end(), "--help") != args.end()) {
            out << command->help;
            return 0;
        }
        const Parsed parsed = Parse(*command, args);
        // A query's lines are held back until it has succeeded, so bad input prints
        // nothing on standard output; drive prints each dump as it comes.
        std::ostringstream held;
        const int status = command->run(parsed, in, command->streams ? out : held, err);
        // A string stream that cannot grow drops the rest silently.
        if (!held)
            throw std::bad_alloc();
        out << held.str();
        return status;
    } catch (const BadInput& bad) {
        ReportBadInput(err, bad.what());
        return kBadInputStatus;
    }
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    try {
        const int status = Run(args, in, out, err);
        // What the command printed must have reached standard output.
        out.flush();
        if (!out)
            throw OutputFailure();
        return status;
    } catch (const OutputFailure& failure) {
        ReportFailure(err, failure.what());
        return kFailureStatus;
    }
}

} // namespace zephalon::cli
