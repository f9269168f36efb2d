// The input is a drive script for zephalon-cli, run line by line with a dump of
// every control after each line. The reader must end with 0 or, for a bad line,
// the bad-input status and one message naming the line; every dump must be well
// formed JSON, and what it shows must keep the invariants of the random sessions.
#include "bad_input.h"
#include "drive.h"
#include "form_template.h"
#include "invariants.h"
#include "json_reader.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A dump of every control after each line of the script.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string script;
    for (std::size_t start = 0; start < input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        script.append(input.substr(start, end - start)).append("\ndump\n");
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
    for (std::string line; std::getline(dumps, line);) {
        cli_test::Json dump;
        try {
            dump = cli_test::ParseJson(line);
        } catch (const std::exception& e) {
            Fault(std::string("a dump is not well-formed JSON: ") + e.what(), line);
        }
        if (const std::optional<SnapshotProbe> probe = Controls(dump, line)) {
            Violations violations;
            CheckShownResults(*probe, violations);
            if (!violations.empty())
                Fault(violations.front(), script);
        }
    }
    return 0;
}
