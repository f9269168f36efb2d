// The input is a drive script for zephalon-cli, run line by line with a dump of
// every control after each line. The reader must end with 0 or, for a bad line,
// the bad-input status and one message naming the line; every dump must be well
// formed JSON, and what it shows must keep the invariants of the random sessions.
#include "cli/bad_input.h"
#include "form/control_ids.h"
#include "cli/drive.h"
#include "form/form_template.h"
#include "invariants.h"
#include "json_reader.h"

#include <algorithm>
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
std::optional<SnapshotProbe> Controls(const cli_test::Json& dump, std::string_view line)
{
    using cli_test::Json;
    static const std::vector<int> all = TemplateIds();
    if (!std::holds_alternative<Json::Object>(dump.value))
        Fault("a dump is not an object", line);
    if (dump.Members().size() != all.size())
        return std::nullopt;
    SnapshotProbe probe;
    for (const int id : all) {
        const std::string key = std::to_string(id);
        if (!dump.Has(key))
            Fault("control " + key + " is missing from the dump", line);
        const Json& c = dump[key];
        ControlState& state = probe[id];
        try {
            state.descriptor = FindControl(id);
            state.text = c["text"].Str();
            state.lines = c["lines"].Strings();
            state.selected = static_cast<int>(c["selected"].Number());
            state.checked = c["checked"].Bool();
            state.enabled = c["enabled"].Bool();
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
bool IsStopMark(const cli_test::Json& dump)
{
    return std::holds_alternative<cli_test::Json::Object>(dump.value) && dump.Members().size() == 1
        && dump.Has(std::to_string(IDC_LEVEL_CAP_SPIN));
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

    std::istringstream dumps(out.str());
    bool checkShown = true;
    for (std::string line; std::getline(dumps, line);) {
        cli_test::Json dump;
        try {
            dump = cli_test::ParseJson(line);
        } catch (const std::exception& e) {
            Fault(std::string("a dump is not well-formed JSON: ") + e.what(), line);
        }
        checkShown = checkShown && !IsStopMark(dump);
        if (const std::optional<SnapshotProbe> probe = Controls(dump, line); probe && checkShown) {
            Violations violations;
            CheckShownResults(*probe, violations);
            if (!violations.empty())
                Fault(violations.front(), script);
        }
    }
    return 0;
}
