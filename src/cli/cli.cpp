/*
 * Turns a list of command-line arguments into printed output and an exit status. RunCli calls
 * RunCommandLine, which builds a CLI11 program; eight Add functions each register one command and
 * return its App with a Run callback. The callbacks hold pointers to options that the program
 * owns, so they work only while that program lives and give useful answers only after it has
 * parsed the arguments. Parsing is kept lenient on purpose: leftovers, repeats and missing values
 * pass through the library and are refused afterwards by CheckNothingLeft and CheckOptions, which
 * must run before the callback. Bad input travels as BadInput and becomes one line on err with
 * status 2, while output that cannot be written gives status 1.
 */
#include "cli/cli.h"

#include "cli/bad_input.h"
#include "cli/drive.h"
#include "cli/fusion_commands.h"
#include "cli/json_document.h"
#include "cli/names.h"
#include "cli/queries.h"

#include "plan/fusion_planner.h"
#include "zephalon/version.h"
#include "text/printable.h"
#include "text/utf8.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <sstream>

namespace zephalon::cli {

namespace {

constexpr std::string_view kProgram = "zephalon-cli";

// Shown at the end of the program's own help only, since AddCommand gives each command a footer of
// its own. It is a raw string, so its line breaks are printed exactly as they stand here.
constexpr std::string_view kNaming = R"(A DEMON is its exact name (ジン) or race number.slot number (7.3), numbered as in
the level index; a RACE is its name (妖魔) or its race number (7).

Every command but drive takes --json: one JSON document instead of text.

Exit status: 0 on success, 2 on bad input, 1 when the output cannot be written
or memory runs out; either failure prints one line on standard error.)";

// Help in the order a reader wants it: how to call, what it does, the arguments
// and options, then the details; a command in the list of commands shows its
// arguments beside its name.
class HelpFormatter : public CLI::Formatter {
public:
    HelpFormatter()
    {
        column_width(24);
        label("Positionals", "Arguments");
        label("SUBCOMMAND", "COMMAND");
    }

    // Puts the usage line ahead of the description, where the library starts with the description.
    // The Sub mode is how the library asks for a command expanded inside another help text, and
    // that layout is left to the base class.
    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override
    {
        if (mode == CLI::AppFormatMode::Sub)
            return make_expanded(app);
        return make_usage(app, name) + '\n' + make_description(app) + make_positionals(app) + make_groups(app, mode)
            + make_subcommands(app, mode) + '\n' + make_footer(app);
    }

    // Builds the left column of the command list from the command's registered options, so it
    // follows any change made in the Add functions. An optional argument comes out in brackets, as
    // in "demons [RACE]", and a required option is written with its value, as in "plan DEMON
    // --have DEMON,...". Options that are not required are left out.
    std::string make_subcommand(const CLI::App* command) const override
    {
        std::string synopsis = command->get_name();
        for (const CLI::Option* option : command->get_options()) {
            if (option->get_positional())
                synopsis += ' ' + make_option_usage(option);
            else if (option->get_required())
                synopsis += ' ' + option->get_name() + ' ' + option->get_type_name();
        }
        std::ostringstream out;
        // A synopsis wider than the column pushes its description to the next line. The one for
        // plan, 27 characters against a width of 24, is such a case.
        CLI::detail::format_help(out, synopsis, command->get_description(), get_column_width());
        return out.str();
    }

    // Arguments go by the names the help gives them, with no type or mark.
    std::string make_option_name(const CLI::Option* option, bool positional) const override
    {
        // Relies on AddArgument having set the option text; the id registered with the library,
        // such as "demon", is not what the reader should see.
        if (positional)
            return option->get_option_text();
        return CLI::Formatter::make_option_name(option, positional);
    }
    std::string make_option_opts(const CLI::Option* option) const override
    {
        // A flag has an expected maximum of 0 and shows nothing after its name; a valued option
        // shows its type name, as in "--cap N". The library's version would add marks such as
        // REQUIRED or Excludes, which the help strings here word themselves.
        return option->get_positional() || option->get_expected_max() == 0 ? std::string() : ' ' + option->get_type_name();
    }
};

// Counts the results the parser stored, not usable values: "--cap" with nothing after it stores
// one empty result and so counts as given. ValueOf tells the two cases apart.
bool Given(const CLI::Option* option)
{
    return option->count() > 0;
}

// Tells the two kinds of option apart by how they were registered: AddFlag leaves the expected
// maximum at 0, AddValued sets it to 1. Positional arguments are not flags by this test either, so
// callers that mean options must rule them out separately.
bool IsFlag(const CLI::Option* option)
{
    return option->get_expected_max() == 0;
}

// An argument or an option's value, if one was given; an option with nothing
// after it has an empty one.
std::optional<std::string> ValueOf(const CLI::Option* option)
{
    // Given must be tested first, because front() on an empty result list is undefined. An empty
    // argument still counts as a value: show "" passes an empty name on to ResolveDemon, while an
    // option with an empty value is treated as having none.
    if (!Given(option) || (!option->get_positional() && option->results().front().empty()))
        return std::nullopt;
    return option->results().front();
}

// An argument of a command; name is what its help calls it.
CLI::Option* AddArgument(CLI::App& command, const std::string& id, const std::string& name, const std::string& help)
{
    // The id has no leading dash, which is what makes the library treat it as positional.
    // Arguments are filled in the order they are added, so the order of these calls is part of a
    // command's syntax.
    return command.add_option(id, help)->option_text(name);
}

// An option with one value. The value is declared optional so that an option
// with nothing after it, or with another option such as --help where its value
// belongs, is read as an option without a value; CheckOptions refuses it.
CLI::Option* AddValued(CLI::App& command, const std::string& name, const std::string& value, const std::string& help)
{
    // TakeAll keeps every occurrence instead of letting the library reject a repeat during
    // parsing. "--cap 5 --cap 6" then reaches CheckOptions with a count of 2 and gets the message
    // worded there.
    return command.add_option(name, help)->type_name(value)->expected(0, 1)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

CLI::Option* AddFlag(CLI::App& command, const std::string& name, const std::string& help)
{
    return command.add_flag(name, help);
}

CLI::Option* AddJson(CLI::App& command)
{
    return AddFlag(command, "--json", "one JSON document instead of text");
}

// Every option of the command given once, flags with no value and the others
// with one.
void CheckOptions(const CLI::App& command)
{
    for (const CLI::Option* option : command.get_options()) {
        // Arguments are skipped because surplus ones never pile up on an option; they land in
        // remaining() and CheckNothingLeft refuses them.
        if (option->get_positional() || option == command.get_help_ptr() || !Given(option))
            continue;
        const std::string name = option->get_name();
        // Tested before the value, since ValueOf looks at the first result only and would miss
        // what a repeat holds.
        if (option->count() > 1)
            throw BadInput("option " + name + " given more than once");
        // A bare flag is stored by the library as the single result "true". Something like
        // "--json=no" stores "no" instead and is refused here, so the callbacks can rely on Given
        // alone to read a flag.
        if (IsFlag(option) && option->results() != std::vector<std::string> {"true"})
            throw BadInput("option " + name + " takes no value");
        if (!IsFlag(option) && !ValueOf(option))
            throw BadInput("option " + name + " needs a value");
    }
}

// The part of CheckOptions that also applies when help was asked for: "combos --cap --help" is
// reported as --cap lacking its value rather than answered with the help text. Repeats and unknown
// words do not stop the help from being shown.
void CheckValuesGiven(const CLI::App& command)
{
    for (const CLI::Option* option : command.get_options()) {
        if (!option->get_positional() && !IsFlag(option) && Given(option) && !ValueOf(option))
            throw BadInput("option " + option->get_name() + " needs a value");
    }
}

// What was typed that no command, argument or option takes.
void CheckNothingLeft(const CLI::App& program, const CLI::App* command)
{
    const std::string see = " (see " + std::string(kProgram) + " --help)";
    // Each of the two loops throws on its first element, so only the first leftover is named. A
    // lone "-" is not taken for an option because of the size test, and is reported as a command
    // or an argument.
    for (const std::string& arg : program.remaining()) {
        if (arg.size() > 1 && arg[0] == '-')
            throw BadInput("unknown option " + Quoted(arg) + see);
        throw BadInput("unknown command " + Quoted(arg) + see);
    }
    // Comes after the program's leftovers so that a mistyped command is named as unknown instead
    // of being reported as no command at all. Past this point command is not null, which the rest
    // of this function and the caller depend on.
    if (!command)
        throw BadInput("no command given" + see);
    for (const std::string& arg : command->remaining()) {
        if (arg.size() > 1 && arg[0] == '-')
            throw BadInput("unknown option " + Quoted(arg) + " for " + command->get_name());
        throw BadInput("unexpected argument " + Quoted(arg) + " for " + command->get_name());
    }
}

// Words the error for a missing required argument or option. Options are searched in the order
// they were added, so "plan" alone reports the missing argument, and once DEMON is there it
// reports "plan needs --have DEMON,...". The last return is reached only when every required
// option was given.
std::string MissingText(const CLI::App& command)
{
    const std::string see = " (see " + std::string(kProgram) + ' ' + command.get_name() + " --help)";
    for (const CLI::Option* option : command.get_options()) {
        if (option->get_required() && !Given(option)) {
            if (option->get_positional())
                return command.get_name() + " needs an argument" + see;
            return command.get_name() + " needs " + option->get_name() + ' ' + option->get_type_name() + see;
        }
    }
    return command.get_name() + " needs more" + see;
}

// Ends each line with a newline, the last one included, so an empty list gives an empty string and
// prints nothing.
std::string Join(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

// Prints one result in either form from the same lines, so text and JSON cannot drift apart for
// the commands that use it.
void PrintLines(bool json, const Lines& lines, std::ostream& out)
{
    if (json)
        out << Json {{"lines", lines}}.dump() << '\n';
    else
        out << Join(lines);
}

// The switches and the filter that pairs and combos share.
struct SearchSwitches {
    // The pointers are set in declaration order, which is also the order in which the help lists
    // these options. The struct is copied into the callbacks; copying is harmless because the
    // options themselves belong to the App.
    CLI::Option* neutral;
    CLI::Option* reverse;
    CLI::Option* material;

    explicit SearchSwitches(CLI::App& command)
        : neutral(AddFlag(command, "--neutral", "NEUTRAL races only"))
        , reverse(AddFlag(command, "--reverse", "the reversed order"))
        , material(AddValued(command, "--material", "RACE", "one material must be of this race (1 to 29)"))
    {
    }

    // Reads the parsed state, so it must be called from a callback, not while the command is being
    // registered. The race is passed on as typed; nothing here checks that it names a race.
    SearchOptions Options() const
    {
        SearchOptions options;
        options.neutral = Given(neutral);
        options.reverse = Given(reverse);
        options.materialRace = ValueOf(material);
        return options;
    }
};

// A command once the command line has been read: it prints its lines to out and
// returns the exit status.
using Run = std::function<int(std::istream& in, std::ostream& out, std::ostream& err)>;

// Ties a registered command to its action. app points into the program that created it, and run
// captures pointers to options of the same App, so a Command must not outlive the program.
struct Command {
    CLI::App* app;
    Run run;
    bool streams = false; // prints as it goes instead of all at the end
};

// Registers what all commands have in common. The returned reference belongs to program. Allowing
// extras makes unknown words collect in remaining() instead of raising a library error, which is
// what lets CheckNothingLeft name the command they were typed for.
CLI::App& AddCommand(CLI::App& program, const std::string& name, const std::string& summary, const std::string& details)
{
    CLI::App& command = *program.add_subcommand(name, summary);
    command.group("Commands");
    command.set_help_flag("--help", "this help");
    command.footer(details);
    command.allow_extras();
    return command;
}

Command AddRaces(CLI::App& program)
{
    CLI::App& command = AddCommand(program, "races", "the 31 races: number, name, members, normal fusion (yes/no)",
        R"(The 31 races in race-index order, one a line: race number, display name with its
padding, number of members, and whether normal fusion can make the race (yes/no),
separated by tabs.)");
    const CLI::Option* json = AddJson(command);
    return {&command, [=](std::istream&, std::ostream& out, std::ostream&) {
                const std::vector<RaceRow> rows = ListRaces();
                if (Given(json)) {
                    Json races = Json::array();
                    for (const RaceRow& row : rows) {
                        races.push_back(
                            {{"number", row.number}, {"name", row.name}, {"members", row.members}, {"normalFusion", row.normalFusion}});
                    }
                    out << Json {{"races", races}}.dump() << '\n';
                    return 0;
                }
                for (const RaceRow& row : rows)
                    out << row.number << '\t' << row.name << '\t' << row.members << '\t' << (row.normalFusion ? "yes" : "no") << '\n';
                return 0;
            }};
}

Command AddDemons(CLI::App& program)
{
    CLI::App& command = AddCommand(program, "demons", "every demon in level order, or one race's members",
        R"(Every demon as its level-list entry, in level-list order; with RACE, that race's
members in slot order. --json adds each demon's race number.slot number.)");
    const CLI::Option* race = AddArgument(command, "race", "RACE", "a race: its name or race number");
    const CLI::Option* json = AddJson(command);
    return {&command, [=](std::istream&, std::ostream& out, std::ostream&) {
                std::optional<int> only;
                // Without RACE, only stays empty and ListDemons is asked for every demon.
                if (const auto name = ValueOf(race))
                    only = ResolveRace(*name);
                const std::vector<DemonRow> rows = ListDemons(only);
                Lines labels;
                Json demons = Json::array();
                // labels and demons grow together, so entry i of "lines" and entry i of "demons"
                // describe the same demon. A change that filters one must filter the other.
                for (const DemonRow& row : rows) {
                    labels.push_back(row.label);
                    demons.push_back(DemonRefText(row.demon));
                }
                if (Given(json))
                    out << Json {{"lines", labels}, {"demons", demons}}.dump() << '\n';
                else
                    out << Join(labels);
                return 0;
            }};
}

Command AddShow(CLI::App& program)
{
    CLI::App& command = AddCommand(program, "show", "a demon's record, fusion kind, recipe and linked demon",
        R"(The demon's level-list entry, then its 32 cells, one a line as field number,
caption and cell (the caption the status pane shows beside it, empty where it
shows none), then "kind" and its fusion kind (0, 1 or x), for a special demon
its six recipe lines after "recipe", and for a kind x demon the linked demon
after "link".)");
    const CLI::Option* demon = AddArgument(command, "demon", "DEMON", "a demon: its name or race number.slot number")->required();
    const CLI::Option* json = AddJson(command);
    return {&command, [=](std::istream&, std::ostream& out, std::ostream&) {
                // Dereferencing ValueOf needs no test here: the argument is required, so a command
                // line without it ends in RequiredError before any callback runs. The same holds
                // for the other required arguments.
                const DemonSheet sheet = ShowDemon(ResolveDemon(*ValueOf(demon)));
                if (Given(json)) {
                    Json doc = DemonJson(sheet.row.demon);
                    doc["captions"] = sheet.captions;
                    doc["cells"] = sheet.cells;
                    doc["kind"] = sheet.kind;
                    doc["recipe"] = sheet.recipe;
                    // The key is written even when there is no linked demon, with an empty Json()
                    // as its value, whereas the text form leaves the link row out.
                    doc["link"] = sheet.link ? DemonJson(sheet.link->demon) : Json();
                    out << doc.dump() << '\n';
                    return 0;
                }
                out << sheet.row.label << '\n';
                // f indexes captions and cells alike, so both must hold at least DF_COUNT entries.
                for (int f = 0; f < DF_COUNT; ++f)
                    out << f << '\t' << sheet.captions[f] << '\t' << sheet.cells[f] << '\n';
                out << "kind\t" << sheet.kind << '\n';
                for (const std::string& line : sheet.recipe)
                    out << "recipe\t" << line << '\n';
                if (sheet.link)
                    out << "link\t" << DemonRefText(sheet.link->demon) << '\t' << sheet.link->label << '\n';
                return 0;
            }};
}

Command AddPairs(CLI::App& program)
{
    CLI::App& command = AddCommand(program, "pairs", "the race pairs that fuse into a race or a demon",
        R"(The lines of the race-pair list: for a RACE every pair of races that fuses into
it, for a DEMON the pairs that can reach its level.)");
    const CLI::Option* target = AddArgument(command, "target", "RACE|DEMON", "a race or a demon")->required();
    const SearchSwitches switches(command);
    const CLI::Option* json = AddJson(command);
    return {&command, [=](std::istream&, std::ostream& out, std::ostream&) {
                // RACE|DEMON is one argument; ResolveTarget settles which of the two was typed,
                // and RacePairLines gets its result.
                PrintLines(Given(json), RacePairLines(ResolveTarget(*ValueOf(target)), switches.Options()), out);
                return 0;
            }};
}

Command AddCombos(CLI::App& program)
{
    CLI::App& command = AddCommand(program, "combos", "the material pairs that fuse into a demon",
        R"(The lines of the result list for the demon, three per combo: the two materials
and an empty line.)");
    const CLI::Option* demon = AddArgument(command, "demon", "DEMON", "a demon: its name or race number.slot number")->required();
    const CLI::Option* pair = AddValued(command, "--pair", "N", "only entry N of its race-pair list (counted from 0)");
    CLI::Option* autoCap = AddFlag(command, "--auto-cap", "no material above the demon's own level (not with --cap)");
    CLI::Option* cap = AddValued(command, "--cap", "N", "no material above level N (not with --auto-cap)");
    // The library enforces the exclusion in both directions while parsing. The clash arrives in
    // RunCommandLine as a ParseError and is reported with the library's own wording, so the
    // callback never sees both options set.
    autoCap->excludes(cap);
    const SearchSwitches switches(command);
    const CLI::Option* json = AddJson(command);
    return {&command, [=](std::istream&, std::ostream& out, std::ostream&) {
                ComboOptions options;
                options.search = switches.Options();
                options.autoCap = Given(autoCap);
                // cap and pair are assigned only when their option was given, so "--pair 0" stays
                // distinct from no --pair at all.
                if (const auto level = ValueOf(cap))
                    options.cap = ParseNumber(*level);
                if (const auto entry = ValueOf(pair))
                    options.pair = ParseNumber(*entry);
                PrintLines(Given(json), ComboLines(ResolveDemon(*ValueOf(demon)), options), out);
                return 0;
            }};
}

Command AddFuse(CLI::App& program)
{
    CLI::App& command = AddCommand(program, "fuse", "what two demons fuse into, or one with every other demon",
        R"(What the two demons fuse into by normal fusion: the result's level-list entry,
or a line starting with "nothing:" that says why they make nothing. The result
is the demon whose result list, with no switch, filter or cap, holds the pair.
With one DEMON, a line for every other demon in level-list order: its entry,
a tab, and what the two make.)");
    const CLI::Option* first = AddArgument(command, "demon", "DEMON", "a demon: its name or race number.slot number")->required();
    const CLI::Option* second = AddArgument(command, "partner", "DEMON", "the demon to fuse it with");
    const CLI::Option* json = AddJson(command);
    return {&command, [=](std::istream&, std::ostream& out, std::ostream&) {
                // Holds one name or two, and PrintFuse is told which form was asked for by the
                // number of entries alone.
                std::vector<std::string> demons {*ValueOf(first)};
                if (const auto partner = ValueOf(second))
                    demons.push_back(*partner);
                PrintFuse(demons, Given(json), out);
                return 0;
            }};
}

Command AddPlan(CLI::App& program)
{
    // The search limit in the help is taken from kPlanSearchBound, so the text follows the
    // constant when it changes.
    CLI::App& command = AddCommand(program, "plan", "the fewest fusions that make a demon from those you have",
        R"(The fewest steps that make DEMON from the demons you have. A step is a fusion
that the result list shows, or the change (変化) of a special demon from the one
demon its recipe names; a demon you have, or one made by an earlier step, may be
used any number of times, so each demon is made once. One numbered step a line,
in an order in which they can be done ("1. ピクシー × シキガミ → リリム",
"2. ジン を 変化 → イフリート"), then "fusions:" and their number; a DEMON you
have is one line marked (owned). Of equal plans, each demon takes the pair that
its result list shows first. The search tries at most )"
            + std::to_string(kPlanSearchBound) + R"( recipes; when it
stops there, a last line starting with "not proven the fewest:" says so. With
no plan, one line starting with "no plan:" says why; a special demon's six
recipe lines follow, each after "recipe" and a tab.
--json gives "steps" in order, each with its "materials" (one for a change),
"result", "change" and "line"; "fusions" is their number and "proven" whether
no plan has fewer.)");
    const CLI::Option* target = AddArgument(command, "demon", "DEMON", "the demon to make")->required();
    // Being required only means that the option must appear. "plan ジン --have" stores one empty
    // result and passes that check, and CheckOptions then refuses it for lacking a value. Only the
    // two together make the dereference in the callback valid.
    const CLI::Option* have = AddValued(command, "--have", "DEMON,...", "the demons you have, separated by commas (, 、 or ，)")->required();
    const CLI::Option* maxLevel = AddValued(command, "--max-level", "N", "no demon of the plan, DEMON included, above level N");
    const CLI::Option* json = AddJson(command);
    return {&command, [=](std::istream&, std::ostream& out, std::ostream&) {
                // The list of demons and the level go on as typed text; splitting and number
                // parsing are left to PrintPlan.
                PrintPlan(*ValueOf(target), *ValueOf(have), ValueOf(maxLevel), Given(json), out);
                return 0;
            }};
}

// The script named on the command line, open for reading: a regular file or a
// pipe, never a folder or a device.
std::ifstream OpenScript(const std::string& name)
{
    // Going through u8string makes the path read the bytes as UTF-8. Built from a plain
    // std::string it would use the platform's narrow encoding, which on Windows need not be UTF-8.
    const std::u8string utf8(name.begin(), name.end());
    const std::filesystem::path path(utf8);
    std::error_code error;
    // The kind of file is settled before opening, because some platforms let a folder be opened as
    // a stream and fail only on reading, and a device might never end. The overload with an error
    // code reports trouble through the file type instead of throwing filesystem_error, and links
    // are followed to what they point at.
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
    // Binary mode keeps line endings as they are in the file, so RunDrive gets the script's bytes
    // untranslated on every platform.
    std::ifstream file(path, std::ios::binary);
    // A file can exist with an accepted type and still refuse to open, for example for lack of
    // permission.
    if (!file)
        throw BadInput("cannot read " + Quoted(name, kQuotedFileNameCharacters));
    return file;
}

Command AddDrive(CLI::App& program)
{
    CLI::App& command = AddCommand(program, "drive", "applies user actions from FILE or standard input",
        R"(Applies user actions, one a line, from FILE or standard input to a navigator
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
number on standard error.)");
    const CLI::Option* script = AddArgument(command, "file", "FILE", "the script; standard input when none is given");
    return {&command,
        [=](std::istream& in, std::ostream& out, std::ostream& err) {
            const auto name = ValueOf(script);
            if (!name)
                return RunDrive(in, out, err);
            // The stream is a local that lives until RunDrive returns; RunDrive gets the file in
            // place of in, and standard input is then not read.
            std::ifstream file = OpenScript(*name);
            return RunDrive(file, out, err);
        },
        true};
}

// As the about box shows it.
constexpr std::string_view kVersionText = "Version " ZEPHALON_VERSION_TEXT;

int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    CLI::App program("Prints the lines that the navigator window shows.", std::string(kProgram));
    // Must come before the commands are added: a subcommand copies its parent's formatter when it
    // is created, so one set later would shape the program's help only.
    program.formatter(std::make_shared<HelpFormatter>());
    program.set_help_flag("--help", "this help, or a command's own after the command");
    program.set_version_flag("--version", std::string(kVersionText), "the version");
    program.footer(std::string(kNaming));
    // Zero commands are allowed so that parsing succeeds without one and CheckNothingLeft can
    // choose between an unknown command and none given.
    program.require_subcommand(0, 1);
    program.allow_extras();
    const Command commands[] = {AddRaces(program), AddDemons(program), AddShow(program), AddPairs(program),
        AddCombos(program), AddFuse(program), AddPlan(program), AddDrive(program)};

    // Finds the command the parser entered, or null. It also works after parse has thrown, because
    // a command is marked as parsed when its name is read; the handlers below use this to name the
    // command in their messages.
    auto chosen = [&]() -> const Command* {
        for (const Command& command : commands) {
            if (command.app->parsed())
                return &command;
        }
        return nullptr;
    };
    try {
        // Checked before parsing, so every later step, from the messages to the file name in
        // OpenScript, can assume valid UTF-8.
        for (const std::string& arg : args) {
            if (!IsValidUtf8(arg))
                throw BadInput("argument not valid UTF-8: " + Quoted(arg));
        }
        // The order of the handlers matters: help, version and missing requirements all derive
        // from ParseError, so the general handler must stay last. A BadInput thrown inside a
        // handler leaves this inner try and is caught by the outer one.
        try {
            // The library takes the arguments last first.
            program.parse(std::vector<std::string>(args.rbegin(), args.rend()));
        } catch (const CLI::CallForHelp&) {
            if (const Command* command = chosen())
                CheckValuesGiven(*command->app);
            // help() passes on to the command that was parsed, so this one call prints either the
            // program's help or the command's.
            out << program.help();
            return 0;
        } catch (const CLI::CallForVersion& version) {
            out << version.what() << '\n';
            return 0;
        } catch (const CLI::RequiredError&) {
            const Command* command = chosen();
            throw BadInput(command ? MissingText(*command->app) : "no command given");
        } catch (const CLI::ParseError& error) {
            throw BadInput(error.what());
        }
        const Command* command = chosen();
        CheckNothingLeft(program, command ? command->app : nullptr);
        // command is not null here, because CheckNothingLeft has thrown otherwise.
        CheckOptions(*command->app);
        // A query's lines are held back until it has succeeded, so bad input prints
        // nothing on standard output; drive prints each dump as it comes.
        std::ostringstream held;
        // If the callback throws BadInput, held is dropped unprinted. For a streaming command held
        // stays empty and the later write of it adds nothing.
        const int status = command->run(in, command->streams ? out : held, err);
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

// Adds the check that output really arrived. BadInput has already become a status inside
// RunCommandLine, and OutputFailure is handled here; other exceptions, std::bad_alloc among them,
// pass on to the caller.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    try {
        const int status = RunCommandLine(args, in, out, err);
        // What the command printed must have reached standard output.
        out.flush();
        // A failed write leaves its mark on the stream, so one test after the flush covers
        // everything written before. Without the flush, text still in the buffer could be lost
        // after success had been returned.
        if (!out)
            throw OutputFailure();
        return status;
    } catch (const OutputFailure& failure) {
        ReportFailure(err, failure.what());
        return kFailureStatus;
    }
}

} // namespace zephalon::cli
