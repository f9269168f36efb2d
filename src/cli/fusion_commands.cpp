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
    switch (outcome.verdict) {
    case FusionVerdict::Made:
        return Label(*outcome.demon);
    case FusionVerdict::RaceOutsideChart:
        return "nothing: " + Bare(outcome.outsideRace) + " takes no part in race fusion";
    case FusionVerdict::RacesDoNotFuse:
        return "nothing: " + Bare(a.race) + " and " + Bare(b.race) + " do not fuse";
    case FusionVerdict::LevelsTooHigh:
        return "nothing: levels " + LevelText(a) + " + " + LevelText(b) + " are above every " +
            Bare(outcome.chartRace) + " that " + Bare(a.race) + " x " + Bare(b.race) + " makes";
    case FusionVerdict::SpecialResult:
        return "nothing: levels " + LevelText(a) + " + " + LevelText(b) + " fall to " + Label(*outcome.demon) +
            ", which normal fusion cannot make";
    }
    return {};
}

Json ResultJson(const FusionOutcome& outcome)
{
    return outcome.verdict == FusionVerdict::Made ? DemonJson(*outcome.demon) : Json();
}

void PrintPair(Demon a, Demon b, bool json, std::ostream& out)
{
    const FusionOutcome outcome = Fuse(a, b);
    const std::string line = OutcomeLine(a, b, outcome);
    if (json) {
        out << Json {{"materials", {DemonJson(a), DemonJson(b)}}, {"result", ResultJson(outcome)}, {"line", line}}.dump()
            << '\n';
    } else {
        out << line << '\n';
    }
}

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

std::vector<Demon> ResolveHave(const std::string& have)
{
    std::vector<Demon> owned;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = have.find(',', start);
        const std::string name = have.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (name.empty())
            throw BadInput("empty demon name in --have " + Quoted(have));
        owned.push_back(ResolveDemon(name));
        if (comma == std::string::npos)
            return owned;
        start = comma + 1;
    }
}

std::string WhyNoTree(const Plan& plan, const PlanRequest& request)
{
    const std::string target = Label(request.target);
    const std::string cap = std::to_string(request.maxLevel.value_or(0));
    switch (plan.verdict) {
    case PlanVerdict::TargetAboveCap:
        return "no tree: " + target + " is above level " + cap;
    case PlanVerdict::SpecialTarget:
        return "no tree: normal fusion cannot make " + target + "; its recipe:";
    case PlanVerdict::Unreachable:
        return "no tree: no normal fusions make " + target + " from the demons given";
    case PlanVerdict::UnreachableUnderCap:
        return "no tree: every tree that makes " + target + " holds a demon above level " + cap;
    case PlanVerdict::Found:
        break;
    }
    return {};
}

void PrintTree(const Plan& plan, int node, int depth, std::ostream& out)
{
    const PlanNode& n = plan.nodes[node];
    out << std::string(2 * depth, ' ') << Label(n.demon) << (n.Owned() ? " (owned)" : "") << '\n';
    if (!n.Owned()) {
        PrintTree(plan, n.materialA, depth + 1, out);
        PrintTree(plan, n.materialB, depth + 1, out);
    }
}

Json TreeJson(const Plan& plan, int node)
{
    const PlanNode& n = plan.nodes[node];
    Json tree = DemonJson(n.demon);
    tree["owned"] = n.Owned();
    tree["materials"] = Json::array();
    if (!n.Owned())
        tree["materials"] = {TreeJson(plan, n.materialA), TreeJson(plan, n.materialB)};
    return tree;
}

} // namespace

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
            PrintTree(plan, 0, 0, out);
            return;
        }
        out << WhyNoTree(plan, request) << '\n';
        for (const std::string& line : recipe)
            out << "recipe\t" << line << '\n';
        return;
    }
    const Json none;
    out << Json {{"target", DemonJson(request.target)}, {"maxLevel", request.maxLevel ? Json(*request.maxLevel) : none},
                   {"found", found}, {"fusions", found ? Json(plan.Fusions()) : none},
                   {"tree", found ? TreeJson(plan, 0) : none}, {"why", found ? none : Json(WhyNoTree(plan, request))},
                   {"recipe", recipe}}
               .dump()
        << '\n';
}

} // namespace zephalon::cli
