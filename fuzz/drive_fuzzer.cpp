// The input is a drive script for zephalon-cli, run line by line with a dump of
// every control after each line. The reader must end with 0 or, for a bad line,
// the bad-input status and one message naming the line; every dump must be well
// formed JSON, what it shows must keep the invariants of the random sessions, and
// after each action the form must show what the model of effects says it shows.
#include "cli/bad_input.h"
#include "effect_oracle.h"
#include "headless/headless_navigator.h"
#include "form/control_ids.h"
#include "cli/drive.h"
#include "form/form_template.h"
#include "invariants.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zephalon;
using Json = nlohmann::json;

[[noreturn]] void Fault(const std::string& what, std::string_view context)
{
    std::fprintf(stderr, "%s\n%.*s\n", what.c_str(), static_cast<int>(context.size()), context.data());
    std::abort();
}

std::vector<int> TemplateIds()
{
    std::vector<int> ids;
    for (const ControlDescriptor& c : NavigatorTemplate()) {
        if (c.id != -1)
            ids.push_back(c.id);
    }
    return ids;
}

// The controls of a dump of every control, or nothing for a dump of a few.
std::optional<SnapshotProbe> Controls(const Json& dump, std::string_view line)
{
    static const std::vector<int> all = TemplateIds();
    if (!dump.is_object())
        Fault("a dump is not an object", line);
    if (dump.size() != all.size())
        return std::nullopt;
    SnapshotProbe probe;
    for (const int id : all) {
        const std::string key = std::to_string(id);
        if (!dump.contains(key))
            Fault("control " + key + " is missing from the dump", line);
        const Json& c = dump.at(key);
        ControlState& state = probe[id];
        try {
            state.descriptor = FindControl(id);
            state.text = c.at("text").get<std::string>();
            state.lines = c.at("lines").get<std::vector<std::string>>();
            state.selected = c.at("selected").get<int>();
            state.checked = c.at("checked").get<bool>();
            state.enabled = c.at("enabled").get<bool>();
        } catch (const std::exception& e) {
            Fault("control " + key + " is malformed in the dump: " + e.what(), line);
        }
    }
    return probe;
}

// The user may type into any shown edit, the switch markers and the panes
// included; such an edit shows the user's text until the program next writes it,
// so from there on the dumps no longer tell the switches and the current pair.
// Only the level-cap edit and the combo boxes' text fields are read back.
bool TypesIntoADisplayEdit(std::string_view line)
{
    constexpr std::string_view blanks = " \t";
    auto word = [&line, blanks] {
        line.remove_prefix(std::min(line.find_first_not_of(blanks), line.size()));
        const std::string_view w = line.substr(0, std::min(line.find_first_of(blanks), line.size()));
        line.remove_prefix(w.size());
        return w;
    };
    if (word() != "type")
        return false;
    const std::string_view id = word();
    return id != "1019" && id != "1000" && id != "1005" && id != "1024";
}

// A dump of the up-down control alone marks where the checks of what the dumps
// show stop. A script's own dump of it stops them earlier, which is only safer.
bool IsStopMark(const Json& dump)
{
    return dump.is_object() && dump.size() == 1 && dump.contains(std::to_string(IDC_LEVEL_CAP_SPIN));
}

SnapshotProbe CopyOf(const HeadlessForm& form)
{
    SnapshotProbe copy;
    for (const int id : TemplateIds())
        copy[id] = *form.Control(id);
    return copy;
}

// A line of the script as drive reads it: no action (blank, a comment), a dump,
// a user action, or a line the model cannot follow.
struct ScriptLine {
    enum class Kind {
        None,
        Dump,
        Action,
        Unread
    } kind = Kind::Unread;
    UserAction action;
};

ScriptLine ReadScriptLine(std::string_view line, bool first)
{
    constexpr std::string_view blanks = " \t";
    if (first && line.starts_with("\xEF\xBB\xBF"))
        line.remove_prefix(3);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    auto word = [&line, blanks] {
        line.remove_prefix(std::min(line.find_first_not_of(blanks), line.size()));
        const std::string_view w = line.substr(0, std::min(line.find_first_of(blanks), line.size()));
        line.remove_prefix(w.size());
        return w;
    };
    auto number = [](std::string_view w, int& value) {
        return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; })
            && std::from_chars(w.data(), w.data() + w.size(), value).ec == std::errc();
    };
    ScriptLine read;
    const std::string_view action = word();
    if (action.empty() || action.front() == '#') {
        read.kind = ScriptLine::Kind::None;
        return read;
    }
    if (action == "dump") {
        read.kind = ScriptLine::Kind::Dump;
        return read;
    }
    UserAction& a = read.action;
    if (action == "type") {
        a.kind = UserAction::Kind::Type;
        if (!number(word(), a.id))
            return read;
        a.text = std::string(line.empty() ? line : line.substr(1));
        read.kind = ScriptLine::Kind::Action;
        return read;
    }
    std::vector<std::string_view> args;
    for (std::string_view w = word(); !w.empty(); w = word())
        args.push_back(w);
    if (action == "select" && args.size() == 2 && number(args[0], a.id) && number(args[1], a.index)) {
        a.kind = UserAction::Kind::Pick;
    } else if (action == "click" && args.size() == 1 && number(args[0], a.id)) {
        a.kind = UserAction::Kind::Click;
    } else if (action == "spin" && args.size() == 2 && number(args[0], a.id) && (args[1] == "up" || args[1] == "down")) {
        a.kind = UserAction::Kind::Spin;
        a.up = args[1] == "up";
    } else if (action == "new" && args.empty()) {
        a.kind = UserAction::Kind::NewDocument;
    } else {
        return read;
    }
    read.kind = ScriptLine::Kind::Action;
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A dump of every control after each line of the script.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string script;
    for (std::size_t start = 0; start < input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        const std::string_view line = input.substr(start, end - start);
        script.append(line).append("\n");
        if (TypesIntoADisplayEdit(line))
            script.append("dump ").append(std::to_string(IDC_LEVEL_CAP_SPIN)).append("\n");
        script.append("dump\n");
        start = end + 1;
    }
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::RunDrive(in, out, err);

    const std::string error = err.str();
    if (status == 0 && !error.empty())
        Fault("a script that ran reported an error", error);
    if (status == cli::kBadInputStatus) {
        if (!error.starts_with("zephalon-cli: drive: line ") || error.find('\n') != error.size() - 1)
            Fault("a bad line is not reported as one message naming it", error);
    } else if (status != 0) {
        Fault("the drive ended with status " + std::to_string(status), error);
    }

    // The dumps in the order of the commands that printed them: a line's own dump,
    // the stop mark, then the dump of every control. A bad line ends them.
    std::istringstream dumps(out.str());
    bool checkShown = true;
    const auto nextDump = [&](std::optional<SnapshotProbe>& probe) {
        std::string line;
        if (!std::getline(dumps, line))
            return false;
        Json dump;
        try {
            dump = Json::parse(line);
        } catch (const std::exception& e) {
            Fault(std::string("a dump is not well-formed JSON: ") + e.what(), line);
        }
        checkShown = checkShown && !IsStopMark(dump);
        probe = Controls(dump, line);
        if (probe && checkShown) {
            Violations violations;
            CheckShownResults(*probe, violations);
            if (!violations.empty())
                Fault(violations.front(), script);
        }
        return true;
    };

    // What each action must show, by the model of effects, until a line comes
    // that it cannot read as drive does.
    EffectOracle effects;
    bool modelled = true;
    const HeadlessNavigator started;
    std::optional<SnapshotProbe> before = CopyOf(started.Form());
    std::optional<SnapshotProbe> probe;
    bool first = true;
    for (std::size_t start = 0; start < input.size(); first = false) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        const std::string_view line = input.substr(start, end - start);
        start = end + 1;
        const ScriptLine read = ReadScriptLine(line, first);
        if ((read.kind == ScriptLine::Kind::Dump && !nextDump(probe))
            || (TypesIntoADisplayEdit(line) && !nextDump(probe)) || !nextDump(probe))
            break;
        if (!probe)
            Fault("the dump after a line does not describe every control", line);
        if (read.kind == ScriptLine::Kind::Unread)
            modelled = false;
        if (modelled) {
            if (read.kind == ScriptLine::Kind::Action) {
                effects.Prepare(read.action, *before);
                effects.Apply(read.action, true);
            }
            Violations violations;
            effects.Check(*probe, violations);
            if (!violations.empty())
                Fault(violations.front() + " (after line " + std::string(line) + ")", script);
        }
        before = std::move(probe);
    }
    return 0;
}
