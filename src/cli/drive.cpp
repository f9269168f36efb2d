#include "cli/drive.h"

#include "cli/bad_input.h"
#include "cli/json_document.h"
#include "cli/names.h"

#include "headless/headless_navigator.h"
#include "text/printable.h"
#include "text/utf8.h"

#include <algorithm>
#include <ios>
#include <istream>
#include <ostream>

namespace zephalon::cli {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The next byte of the script, or eof at its end. A file's stream reports a read
// error (standard input redirected from a folder, a failing disk) by throwing,
// which must not pass for the end of a shorter script.
int NextByte(std::streambuf& buffer)
{
    try {
        return buffer.sbumpc();
    } catch (const std::ios_base::failure&) {
        throw BadInput("the script cannot be read");
    }
}

// Reads the next line without its line end (LF or CR LF) into line; false at the
// end of the input. A line longer than kMaxLineBytes is bad input, found without
// reading more of it, so that an endless line ends at once.
bool ReadLine(std::istream& in, std::string& line)
{
    line.clear();
    std::streambuf& buffer = *in.rdbuf();
    for (int c = NextByte(buffer); c != std::char_traits<char>::eof(); c = NextByte(buffer)) {
        if (c == '\n') {
            if (line.ends_with('\r'))
                line.pop_back();
            return true;
        }
        // One byte more than the limit is held for the CR of a CR LF line end.
        if (line.size() == kMaxLineBytes + 1 || (line.size() == kMaxLineBytes && c != '\r'))
            throw BadInput("longer than " + std::to_string(kMaxLineBytes) + " bytes");
        line += static_cast<char>(c);
    }
    in.setstate(std::ios::eofbit);
    // A last line without a line end; a lone CR there is an empty line.
    if (line.ends_with('\r'))
        line.pop_back();
    return !line.empty();
}

// Splits off the word at the front of rest, skipping blanks before it.
std::string_view NextWord(std::string_view& rest)
{
    const std::size_t start = std::min(rest.find_first_not_of(kBlanks), rest.size());
    rest.remove_prefix(start);
    const std::size_t end = std::min(rest.find_first_of(kBlanks), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

std::vector<std::string_view> Words(std::string_view rest)
{
    std::vector<std::string_view> words;
    for (std::string_view word = NextWord(rest); !word.empty(); word = NextWord(rest))
        words.push_back(word);
    return words;
}

void Expect(const std::vector<std::string_view>& args, std::size_t count, std::string_view usage)
{
    if (args.size() != count)
        throw BadInput("expected \"" + std::string(usage) + "\"");
}

void Require(ActionStatus status, std::string_view line)
{
    if (status != ActionStatus::Done)
        throw BadInput(Quoted(line) + ": " + std::string(Describe(status)));
}

// Applies one line; writes a dump to out.
void ApplyLine(HeadlessNavigator& nav, std::string_view line, std::ostream& out)
{
    std::string_view rest = line;
    const std::string_view action = NextWord(rest);
    HeadlessForm& form = nav.Form();
    if (action == "type") {
        // The text is the rest of the line after the one space behind the id.
        const std::string_view idWord = NextWord(rest);
        if (idWord.empty())
            throw BadInput("expected \"type ID TEXT\"");
        const int id = ParseNumber(idWord);
        const std::string_view text = rest.empty() ? rest : rest.substr(1);
        Require(form.Type(id, text), line);
        return;
    }
    const std::vector<std::string_view> args = Words(rest);
    if (action == "select") {
        Expect(args, 2, "select ID N");
        Require(form.Pick(ParseNumber(args[0]), ParseNumber(args[1])), line);
    } else if (action == "click") {
        Expect(args, 1, "click ID");
        Require(form.Click(ParseNumber(args[0])), line);
    } else if (action == "spin") {
        Expect(args, 2, "spin ID up|down");
        const int id = ParseNumber(args[0]);
        if (args[1] != "up" && args[1] != "down")
            throw BadInput("expected up or down, not " + Quoted(args[1]));
        Require(form.Spin(id, args[1] == "up"), line);
    } else if (action == "new") {
        Expect(args, 0, "new");
        nav.NewDocument();
    } else if (action == "dump") {
        std::vector<int> ids;
        for (const std::string_view arg : args) {
            const int id = ParseNumber(arg);
            if (!form.Control(id))
                throw BadInput("no control has id " + std::string(arg));
            ids.push_back(id);
        }
        out << DumpControls(form, ids) << std::endl;
    } else {
        throw BadInput("unknown action " + Quoted(action) + " (select, click, type, spin, new or dump)");
    }
}

} // namespace

std::string DumpControls(const HeadlessForm& form, const std::vector<int>& ids)
{
    std::vector<int> named;
    if (ids.empty()) {
        for (const ControlDescriptor& c : NavigatorTemplate()) {
            if (form.Control(c.id))
                named.push_back(c.id);
        }
        std::sort(named.begin(), named.end());
    } else {
        for (const int id : ids) {
            if (std::find(named.begin(), named.end(), id) == named.end())
                named.push_back(id);
        }
    }
    // The ids are distinct: each control is appended, with no search for its key.
    Json dump = Json::object();
    Json::object_t& members = dump.get_ref<Json::object_t&>();
    members.reserve(named.size());
    for (const int id : named) {
        const ControlState& c = *form.Control(id);
        members.emplace_back(std::to_string(id),
            Json {{"kind", KindName(c.kind())}, {"text", c.text}, {"lines", c.lines}, {"selected", c.selected},
                {"checked", c.checked}, {"enabled", c.enabled}});
    }
    return dump.dump();
}

int RunDrive(std::istream& in, std::ostream& out, std::ostream& err)
{
    HeadlessNavigator nav;
    std::string line;
    for (int number = 1;; ++number) {
        try {
            if (!ReadLine(in, line))
                break;
            if (number > kMaxScriptLines)
                throw BadInput("a script has at most " + std::to_string(kMaxScriptLines) + " lines");
            // A byte-order mark, as some editors write one, opens the first line.
            if (number == 1 && line.starts_with(kByteOrderMark))
                line.erase(0, kByteOrderMark.size());
            if (!IsValidUtf8(line))
                throw BadInput("not valid UTF-8: " + Quoted(line));
            const std::size_t first = line.find_first_not_of(kBlanks);
            if (first == std::string::npos || line[first] == '#')
                continue;
            ApplyLine(nav, line, out);
            if (!out)
                throw OutputFailure();
        } catch (const BadInput& bad) {
            ReportBadInput(err, "drive: line " + std::to_string(number) + ": " + bad.what());
            return kBadInputStatus;
        }
    }
    return 0;
}

} // namespace zephalon::cli
