/*
 * Turns an argument, either digits such as 7 or 7.3 or a name, into a race or demon, and throws
 * BadInput with a reason when it cannot. The text is checked as UTF-8 and composed first; then a
 * leading digit sends it to the number parser, and anything else is searched for in the tables. A
 * name found nowhere ends in a message that offers the closest candidates by edit distance.
 * Arguments and messages count from 1, while the indexes returned count from 0.
 */
#include "cli/names.h"

#include "cli/bad_input.h"

#include "data/compendium.h"
#include "data/races.h"
#include "text/kana_fold.h"
#include "text/nfc.h"
#include "text/printable.h"
#include "text/utf8.h"

#include <algorithm>
#include <optional>
#include <charconv>
#include <numeric>

namespace zephalon::cli {

namespace {

constexpr std::size_t kSuggestions = 3;

// A number as typed, not yet checked against the tables. hasSlot tells "7" from "7.0", which both
// have slot 0.
struct NumericRef {
    int race; // race number as given
    int slot; // slot number as given, 0 when only a race number is given
    bool hasSlot;
};

// ASCII digits only; a full-width digit begins with another byte and is looked up as a name.
bool StartsWithDigit(std::string_view arg)
{
    return !arg.empty() && arg.front() >= '0' && arg.front() <= '9';
}

// "7" or "7.3"; any other text that starts with a digit is a malformed number.
NumericRef ParseRef(std::string_view arg)
{
    // Splits at the first dot only. "7.3.1" leaves "3.1" as the slot, which fails the digit test,
    // as does the empty slot of "7.".
    const std::size_t dot = arg.find('.');
    const std::string_view race = arg.substr(0, dot);
    const std::string_view slot = dot == std::string_view::npos ? std::string_view() : arg.substr(dot + 1);
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(race) || (dot != std::string_view::npos && !digits(slot)))
        throw BadInput("malformed number " + Quoted(arg));
    if (dot == std::string_view::npos)
        return {ParseNumber(race), 0, false};
    return {ParseNumber(race), ParseNumber(slot), true};
}

// The name an argument gives, composed as the tables are: a decomposed ジン (シ,
// U+3099, ン) is ジン.
std::string NameOf(std::string_view arg)
{
    if (!IsValidUtf8(arg))
        throw BadInput("not valid UTF-8: " + Quoted(arg));
    return NormalizeNfc(arg);
}

// The record's race text differs from the display name for one race ("御魂" for
// "御霊"); both name it.
int FindRace(std::string_view name)
{
    for (int r = 0; r < kRaceCount; ++r) {
        if (name == BareRaceName(r) || name == Cell(r, 0, DF_RACE))
            return r;
    }
    return -1;
}

// An exact comparison, without the kana folding that ClosestNames applies; if two records shared a
// name, the first in table order would be returned.
std::optional<Demon> FindDemon(std::string_view name)
{
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 0; s < g_RaceCount[r]; ++s) {
            if (Cell(r, s, DF_NAME) == name)
                return Demon(r, s);
        }
    }
    return std::nullopt;
}

std::vector<std::string> RaceNameList()
{
    std::vector<std::string> names;
    for (int r = 0; r < kRaceCount; ++r)
        names.emplace_back(BareRaceName(r));
    return names;
}

std::vector<std::string> DemonNameList()
{
    std::vector<std::string> names;
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 0; s < g_RaceCount[r]; ++s)
            names.emplace_back(Cell(r, s, DF_NAME));
    }
    return names;
}

// The argument as given is quoted; its composed form finds the closest names.
[[noreturn]] void NoSuchName(std::string_view what, std::string_view arg, std::string_view name,
    const std::vector<std::string>& candidates)
{
    std::string message = "no " + std::string(what) + " named " + Quoted(arg);
    const std::vector<std::string> closest = ClosestNames(name, candidates, kSuggestions);
    if (!closest.empty()) {
        message += " (closest: ";
        for (std::size_t i = 0; i < closest.size(); ++i)
            message += (i ? ", " : "") + closest[i];
        message += ')';
    }
    throw BadInput(message);
}

int CheckedRace(int raceNumber, std::string_view arg)
{
    // Runs before the number is used as a table index; race 1 becomes index 0.
    if (raceNumber < 1 || raceNumber > kRaceCount)
        throw BadInput("no race " + Quoted(arg) + ": races are numbered 1 to " + std::to_string(kRaceCount));
    return raceNumber - 1;
}

// The race number an argument names or gives, whether or not a race has it.
int GivenRaceNumber(std::string_view arg)
{
    const std::string name = NameOf(arg);
    if (StartsWithDigit(arg)) {
        const NumericRef ref = ParseRef(arg);
        if (ref.hasSlot)
            throw BadInput(Quoted(arg) + " is a demon, not a race");
        // Left unchecked because the callers have different limits: ResolveRace allows every race,
        // ResolveMaterialRace only those offered.
        return ref.race;
    }
    if (const int race = FindRace(name); race >= 0)
        return race + 1;
    // Searched only to give a clearer message than "no race named".
    if (FindDemon(name))
        throw BadInput(Quoted(arg) + " is a demon, not a race");
    NoSuchName("race", arg, name, RaceNameList());
}

Demon CheckedDemon(const NumericRef& ref, std::string_view arg)
{
    // The race comes first, since its index is needed to look up how many members the slot may
    // count to.
    const int race = CheckedRace(ref.race, arg);
    if (ref.slot < 1 || ref.slot > g_RaceCount[race]) {
        throw BadInput("no demon " + Quoted(arg) + ": race " + std::to_string(ref.race) + " ("
            + std::string(BareRaceName(race)) + ") has " + std::to_string(g_RaceCount[race]) + " members");
    }
    return Demon::FromNumbers(ref.race, ref.slot);
}

} // namespace

std::string DemonRefText(Demon demon)
{
    return std::to_string(demon.RaceNumber()) + "." + std::to_string(demon.SlotNumber());
}

int ParseNumber(std::string_view text)
{
    // from_chars alone would accept "-3" and would read "12x" as 12, so anything but digits is
    // refused first. What is left to fail below is a value too large for int.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw BadInput("malformed number " + Quoted(text));
    int value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        throw BadInput("number out of range: " + Quoted(text));
    return value;
}

Demon ResolveDemon(std::string_view arg)
{
    const std::string name = NameOf(arg);
    if (StartsWithDigit(arg)) {
        const NumericRef ref = ParseRef(arg);
        if (!ref.hasSlot)
            throw BadInput(Quoted(arg) + " is a race number, not a demon (a demon is race.slot, such as 7.3)");
        return CheckedDemon(ref, arg);
    }
    // The wanted kind is searched first, so a text that named both a demon and a race would
    // resolve here as the demon.
    if (const std::optional<Demon> demon = FindDemon(name))
        return *demon;
    if (FindRace(name) >= 0)
        throw BadInput(Quoted(arg) + " is a race, not a demon");
    NoSuchName("demon", arg, name, DemonNameList());
}

int ResolveRace(std::string_view arg)
{
    return CheckedRace(GivenRaceNumber(arg), arg);
}

// offered is the length of the selector's list, so a race that exists but lies beyond it is
// refused with a message of its own.
int ResolveMaterialRace(std::string_view arg, int offered)
{
    const int number = GivenRaceNumber(arg);
    if (number < 1 || number > offered) {
        throw BadInput("no material race " + Quoted(arg) + ": the material-race selector lists races 1 to "
            + std::to_string(offered));
    }
    return number - 1;
}

// Accepts a race or a demon; slot -1 means the race as a whole. Race names are tried before demon
// names.
Target ResolveTarget(std::string_view arg)
{
    const std::string name = NameOf(arg);
    if (StartsWithDigit(arg)) {
        const NumericRef ref = ParseRef(arg);
        if (!ref.hasSlot)
            return {CheckedRace(ref.race, arg), -1};
        const Demon demon = CheckedDemon(ref, arg);
        return {demon.race, demon.slot};
    }
    if (const int race = FindRace(name); race >= 0)
        return {race, -1};
    if (const std::optional<Demon> demon = FindDemon(name))
        return {demon->race, demon->slot};
    // Races go in front, so at equal distance they are suggested before demons.
    std::vector<std::string> names = RaceNameList();
    const std::vector<std::string> demons = DemonNameList();
    names.insert(names.end(), demons.begin(), demons.end());
    NoSuchName("race or demon", arg, name, names);
}

// Counts the insertions, deletions and substitutions of code points that turn a into b. For "ab"
// and "b" the row goes from 0 1 to 1 1 to 2 1, and the result is 1.
int EditDistance(std::u32string_view a, std::u32string_view b)
{
    // One row of the Levenshtein table at a time.
    std::vector<int> row(b.size() + 1);
    // The distances from an empty a to each beginning of b; with a empty, the last of them is the
    // answer.
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, because it is the diagonal neighbour of the next
            // column.
            const int above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::vector<std::string> ClosestNames(std::string_view text, const std::vector<std::string>& candidates, std::size_t most)
{
    // Compared as the windows' filters compare names: ｼﾞﾝ and じん are ジン.
    const std::u32string points = CodePoints(FoldKana(text));
    std::vector<std::pair<int, std::size_t>> ranked; // distance, candidate position
    for (std::size_t i = 0; i < candidates.size(); ++i)
        ranked.emplace_back(EditDistance(points, CodePoints(FoldKana(candidates[i]))), i);
    // Stable, so equal distances keep the candidates' order. No distance is too great: even a poor
    // match is offered if nothing nearer fills the list.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::string> closest;
    for (std::size_t i = 0; i < ranked.size() && i < most; ++i)
        closest.push_back(candidates[ranked[i].second]);
    return closest;
}

} // namespace zephalon::cli
