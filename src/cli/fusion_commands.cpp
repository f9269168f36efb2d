/*
 * Resolves demon arguments, runs forward fusion or the chain planner on them, and writes the
 * result to a stream as text or as one JSON document on one line. Arguments are resolved before
 * the first write, so a BadInput thrown for one of them leaves the stream untouched. The sentence
 * for a pair's outcome or a missing plan comes from one helper that both formats call, so text and
 * JSON word it alike. Where JSON has no result to give, it holds null beside that sentence.
 */
#include "cli/fusion_commands.h"

#include "cli/bad_input.h"
#include "cli/json_document.h"
#include "cli/names.h"

#include "plan/forward_fusion.h"
#include "plan/fusion_planner.h"
#include "data/level_index.h"
#include "data/races.h"
#include "data/special.h"
#include "text/printable.h"

#include <ostream>
#include <span>
#include <string_view>

namespace zephalon::cli {

namespace {

std::string Label(Demon demon)
{
    return LevelLabel(demon);
}

std::string Bare(int race)
{
    return std::string(BareRaceName(race));
}

std::string LevelText(Demon demon)
{
    return std::to_string(LevelOf(demon));
}

// The line for what a pair makes: the result's level-list entry, or why nothing.
std::string OutcomeLine(Demon a, Demon b, const FusionOutcome& outcome)
{
    // The verdict decides which fields of the outcome are read: demon is dereferenced for Made and
    // SpecialResult alone, outsideRace is read for RaceOutsideChart and chartRace for
    // LevelsTooHigh.
    switch (outcome.verdict) {
    case FusionVerdict::Made:
        return Label(*outcome.demon);
    case FusionVerdict::RaceOutsideChart:
        return "nothing: " + Bare(outcome.outsideRace) + " takes no part in race fusion";
    case FusionVerdict::RacesDoNotFuse:
        return "nothing: " + Bare(a.race) + " and " + Bare(b.race) + " do not fuse";
    case FusionVerdict::LevelsTooHigh:
        return "nothing: levels " + LevelText(a) + " + " + LevelText(b) + " are above every "
            + Bare(outcome.chartRace) + " that " + Bare(a.race) + " x " + Bare(b.race) + " makes";
    case FusionVerdict::SpecialResult:
        return "nothing: levels " + LevelText(a) + " + " + LevelText(b) + " fall to " + Label(*outcome.demon)
            + ", which normal fusion cannot make";
    }
    // Every case above returns, so this is reached only by a value outside them. Without a default
    // label, compilers can warn when a new verdict is not handled.
    return {};
}

// Null unless the pair makes something. A SpecialResult outcome holds a demon too, but only the
// one the levels fall to, so it shows up in the line and not as the result.
Json ResultJson(const FusionOutcome& outcome)
{
    return outcome.verdict == FusionVerdict::Made ? DemonJson(*outcome.demon) : Json();
}

void PrintPair(Demon a, Demon b, bool json, std::ostream& out)
{
    const FusionOutcome outcome = Fuse(a, b);
    const std::string line = OutcomeLine(a, b, outcome);
    if (json) {
        // The inner braces become a JSON array: nlohmann reads a braced list as an object only
        // when each element is a two-element array that starts with a string, and the two demons
        // are objects.
        out << Json {{"materials", {DemonJson(a), DemonJson(b)}}, {"result", ResultJson(outcome)}, {"line", line}}.dump()
            << '\n';
    } else {
        out << line << '\n';
    }
}

// Prints each row the fusion returns, in its order. A partner that makes nothing keeps its row,
// with the reason in place of a result.
void PrintTable(Demon a, bool json, std::ostream& out)
{
    const std::vector<FusionRow> rows = FuseWithEvery(a);
    if (!json) {
        for (const FusionRow& row : rows)
            out << Label(row.partner) << '\t' << OutcomeLine(a, row.partner, row.outcome) << '\n';
        return;
    }
    Json table = Json::array();
    for (const FusionRow& row : rows) {
        table.push_back({{"partner", DemonJson(row.partner)}, {"result", ResultJson(row.outcome)},
            {"line", OutcomeLine(a, row.partner, row.outcome)}});
    }
    out << Json {{"demon", DemonJson(a)}, {"rows", table}}.dump() << '\n';
}

// The separators and spaces of a list of names, the Japanese ones (、，and the
// ideographic space) too, as typed through an input method.
constexpr std::string_view kCommas[] = {",", "\u3001", "\uFF0C"};
constexpr std::string_view kSpaces[] = {" ", "\t", "\u3000"};

// The length of the one of `words` that `text` begins (or ends) with, 0 for none.
std::size_t Leading(std::string_view text, std::span<const std::string_view> words)
{
    // No entry of either list is the beginning of another, so at most one can match and their
    // order does not matter.
    for (const std::string_view word : words) {
        if (text.starts_with(word))
            return word.size();
    }
    return 0;
}

// Compares whole UTF-8 sequences, so a match cannot begin in the middle of a character: no entry
// starts with a continuation byte.
std::size_t Trailing(std::string_view text, std::span<const std::string_view> words)
{
    for (const std::string_view word : words) {
        if (text.ends_with(word))
            return word.size();
    }
    return 0;
}

// Splits the list at its commas, trims each name and resolves it. Order and repeated demons are
// kept. An empty list, two commas in a row or a comma at the end leaves an empty name, which is
// bad input.
std::vector<Demon> ResolveHave(const std::string& have)
{
    std::vector<Demon> owned;
    std::string_view rest = have;
    while (true) {
        std::size_t end = 0;
        std::size_t comma = 0;
        // Moves one byte at a time to the next separator and keeps its length, since that varies.
        // In "7.3、ジン" end stops at 3 and comma is 3, so 6 bytes are dropped before the next name.
        while (end < rest.size() && (comma = Leading(rest.substr(end), kCommas)) == 0)
            ++end;
        std::string_view name = rest.substr(0, end);
        // Ends on an empty name as well, because nothing matches there; a name of blanks alone
        // therefore becomes empty and is refused below.
        while (const std::size_t space = Leading(name, kSpaces))
            name.remove_prefix(space);
        while (const std::size_t space = Trailing(name, kSpaces))
            name.remove_suffix(space);
        if (name.empty())
            throw BadInput("empty demon name in --have " + Quoted(have));
        owned.push_back(ResolveDemon(name));
        // The last name has no separator behind it. After a final comma this test fails once more,
        // and the next pass meets the empty rest.
        if (end == rest.size())
            return owned;
        rest.remove_prefix(end + comma);
    }
}

std::string WhyNoPlan(const Plan& plan, const PlanRequest& request)
{
    const std::string target = Label(request.target);
    // The 0 for a request without a limit is a filler; only the two verdicts about a cap put this
    // text in their message.
    const std::string cap = std::to_string(request.maxLevel.value_or(0));
    switch (plan.verdict) {
    case PlanVerdict::TargetAboveCap:
        return "no plan: " + target + " is above level " + cap;
    // The closing colon leads into the recipe lines, which PrintPlan prints after this one.
    case PlanVerdict::SpecialTarget:
        return "no plan: normal fusion cannot make " + target + "; its recipe:";
    case PlanVerdict::Unreachable:
        return "no plan: no fusions make " + target + " from the demons given";
    case PlanVerdict::UnreachableUnderCap:
        return "no plan: every way to make " + target + " holds a demon above level " + cap;
    case PlanVerdict::Found:
        break;
    }
    return {};
}

// number is the step's position counted from 1. Json::array is spelled out so that a step with a
// single material still gives an array, of one element.
Json StepJson(const PlanStep& step, int number)
{
    Json materials = Json::array({DemonJson(step.materialA)});
    if (step.materialB)
        materials.push_back(DemonJson(*step.materialB));
    return {{"materials", materials}, {"result", DemonJson(step.result)}, {"change", step.IsChange()},
        {"line", StepLine(step, number)}};
}

// Said when the search stopped at its bound before it could rule out a shorter plan.
std::string NotProvenLine()
{
    return "not proven the fewest: the search stopped after trying " + std::to_string(kPlanSearchBound) + " recipes";
}

} // namespace

// Needs at least one demon, since at(0) throws std::out_of_range on an empty list; entries after
// the second are not read.
void PrintFuse(const std::vector<std::string>& demons, bool json, std::ostream& out)
{
    const Demon a = ResolveDemon(demons.at(0));
    if (demons.size() == 1)
        PrintTable(a, json, out);
    else
        PrintPair(a, ResolveDemon(demons.at(1)), json, out);
}

void PrintPlan(const std::string& target, const std::string& have, const std::optional<std::string>& maxLevel, bool json,
    std::ostream& out)
{
    // Target, owned demons and level limit are resolved in this order, so when several are wrong
    // the message is about the first of them.
    PlanRequest request {ResolveDemon(target), {}, std::nullopt};
    request.owned = ResolveHave(have);
    if (maxLevel)
        request.maxLevel = ParseNumber(*maxLevel);
    const Plan plan = PlanFusions(request);
    std::vector<std::string> recipe;
    if (plan.verdict == PlanVerdict::SpecialTarget) {
        for (const std::string_view line : SpecialRecipe(request.target))
            recipe.emplace_back(line);
    }
    const bool found = plan.verdict == PlanVerdict::Found;
    if (!json) {
        if (found) {
            // A found plan without steps has nothing to fuse, so the target itself is printed as
            // owned.
            if (plan.steps.empty())
                out << Label(request.target) << " (owned)\n";
            out << StepsText(plan) << "fusions: " << plan.Fusions() << '\n';
            if (!plan.proven)
                out << NotProvenLine() << '\n';
            return;
        }
        out << WhyNoPlan(plan, request) << '\n';
        for (const std::string& line : recipe)
            out << "recipe\t" << line << '\n';
        return;
    }
    // A default-constructed Json is null. Both arms of each conditional below must have one type,
    // hence the Json(...) around the plain values.
    const Json none;
    Json steps = Json::array();
    for (std::size_t i = 0; i < plan.steps.size(); ++i)
        steps.push_back(StepJson(plan.steps[i], static_cast<int>(i) + 1));
    // The members are the same whatever the verdict, so a reader can rely on each key: fusions and
    // proven are null without a plan, why is null with one, and recipe is an empty array unless
    // the target is special.
    out << Json {{"target", DemonJson(request.target)}, {"maxLevel", request.maxLevel ? Json(*request.maxLevel) : none},
        {"found", found}, {"fusions", found ? Json(plan.Fusions()) : none}, {"steps", steps},
        {"proven", found ? Json(plan.proven) : none}, {"why", found ? none : Json(WhyNoPlan(plan, request))},
        {"recipe", recipe}}
               .dump()
        << '\n';
}

} // namespace zephalon::cli
