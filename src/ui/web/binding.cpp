// What the page's script calls: the navigator over the page's form, the form
// template, and the three tools over the core's tables. Demons are named by
// their level-list position; texts come back as JSON, valid until the next call.
#include "ui/web/json_text.h"
#include "ui/web/web_form.h"

#include "data/compendium.h"
#include "data/level_index.h"
#include "data/races.h"
#include "data/special.h"
#include "form/control_ids.h"
#include "form/form_template.h"
#include "form/status_panes.h"
#include "form/up_down.h"
#include "plan/demon_filter.h"
#include "plan/demon_record.h"
#include "plan/forward_fusion.h"
#include "plan/fusion_planner.h"
#include "plan/typed_names.h"
#include "search/event_map.h"
#include "search/navigator.h"
#include "ui/texts/tool_texts.h"
#include "zephalon/version.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace zephalon;
using web::AppendArray;
using web::AppendQuoted;

namespace {

std::string g_reply;

const char* Reply()
{
    return g_reply.c_str();
}

struct Navigator {
    WebForm form;
    CKorvoView view {form};
};

std::unique_ptr<Navigator> g_navigator;

Demon DemonAt(int position)
{
    return g_LevelIndex[static_cast<std::size_t>(position)];
}

bool IsPosition(int position)
{
    return position >= 0 && position < kLevelEntryCount;
}

// The nine skill fields, in the order the compendium shows them.
constexpr DemonField kSkillFields[] = {DF_SKILL1, DF_SKILL2, DF_SKILL3, DF_SKILL4, DF_SKILL5, DF_SKILL6, DF_SKILL7,
    DF_SKILL8, DF_SKILL9};

void AppendNumber(std::string& out, int value)
{
    out += std::to_string(value);
}

// A plan's steps as the tree the page draws: each node [demon, material A,
// material B or -1 for a "変化"], a made demon's materials below it wherever it is used.
void AppendPlanTree(std::vector<std::string>& nodes, const Plan& plan, Demon demon)
{
    const auto step = std::find_if(plan.steps.begin(), plan.steps.end(), [demon](const PlanStep& s) { return s.result == demon; });
    const std::size_t index = nodes.size();
    nodes.emplace_back();
    int a = -1;
    int b = -1;
    if (step != plan.steps.end()) {
        a = static_cast<int>(nodes.size());
        AppendPlanTree(nodes, plan, step->materialA);
        if (step->materialB) {
            b = static_cast<int>(nodes.size());
            AppendPlanTree(nodes, plan, *step->materialB);
        }
    }
    nodes[index] = "[" + std::to_string(LevelPosition(demon)) + "," + std::to_string(a) + "," + std::to_string(b) + "]";
}

// The texts the page's tools share with the window's, by the names the page uses.
struct NamedText {
    const char* name;
    std::string_view text;
};
constexpr NamedText kToolTexts[] = {
    {"anyRace", tool_texts::kAnyRace},
    {"anyAffinity", tool_texts::kAnyAffinity},
    {"anyMark", tool_texts::kAnyMark},
    {"shownCount", tool_texts::kShownCount},
    {"shownRows", tool_texts::kShownRows},
    {"noDemonMatches", tool_texts::kNoDemonMatches},
    {"noPartnerMatches", tool_texts::kNoPartnerMatches},
    {"level", tool_texts::kHeaderLevel},
    {"race", tool_texts::kHeaderRace},
    {"name", tool_texts::kHeaderName},
    {"skill", tool_texts::kHeaderSkill},
    {"fusion", tool_texts::kHeaderFusion},
    {"groupParameters", tool_texts::kGroupParameters},
    {"groupAffinities", tool_texts::kGroupAffinities},
    {"groupSkills", tool_texts::kGroupSkills},
    {"normalFusion", tool_texts::kNormalFusion},
    {"partner", tool_texts::kHeaderPartner},
    {"result", tool_texts::kHeaderResult},
    {"why", tool_texts::kHeaderWhy},
    {"demon", tool_texts::kHeaderDemon},
    {"how", tool_texts::kHeaderHow},
    {"whyOutsideChart", tool_texts::kWhyOutsideChart},
    {"whyRacesDoNotFuse", tool_texts::kWhyRacesDoNotFuse},
    {"whyLevelsTooHigh", tool_texts::kWhyLevelsTooHigh},
    {"whySpecialResult", tool_texts::kWhySpecialResult},
    {"ownedCount", tool_texts::kOwnedCount},
    {"howOwned", tool_texts::kHowOwned},
    {"howStep", tool_texts::kHowStep},
    {"howMadeAt", tool_texts::kHowMadeAt},
    {"planFound", tool_texts::kPlanFound},
    {"planFoundWithChanges", tool_texts::kPlanFoundWithChanges},
    {"planNotProven", tool_texts::kPlanNotProven},
    {"planNothingOwned", tool_texts::kPlanNothingOwned},
    {"planOwnedTarget", tool_texts::kPlanOwnedTarget},
    {"planAboveCap", tool_texts::kPlanAboveCap},
    {"planSpecial", tool_texts::kPlanSpecial},
    {"planUnreachable", tool_texts::kPlanUnreachable},
    {"planUnderCap", tool_texts::kPlanUnderCap},
    {"askClearOwned", tool_texts::kAskClearOwned}};

} // namespace

extern "C" {

// The navigator form's template: its size in dialog units and every control in tab order.
EMSCRIPTEN_KEEPALIVE const char* zw_template()
{
    g_reply = "{\"width\":" + std::to_string(kFormWidthDlu) + ",\"height\":" + std::to_string(kFormHeightDlu)
        + ",\"version\":";
    AppendQuoted(g_reply, ZEPHALON_VERSION_TEXT);
    // The notification codes the page reports and the style bits it reads.
    g_reply += ",\"codes\":{\"BN_CLICKED\":" + std::to_string(BN_CLICKED) + ",\"STN_CLICKED\":"
        + std::to_string(STN_CLICKED) + ",\"LBN_SELCHANGE\":" + std::to_string(LBN_SELCHANGE)
        + ",\"CBN_SELCHANGE\":" + std::to_string(CBN_SELCHANGE) + ",\"CBN_EDITCHANGE\":"
        + std::to_string(CBN_EDITCHANGE) + ",\"EN_CHANGE\":" + std::to_string(EN_CHANGE) + "}";
    g_reply += ",\"styles\":{\"hidden\":" + std::to_string(kHidden) + ",\"alignCentre\":"
        + std::to_string(kAlignCentre) + ",\"alignRight\":" + std::to_string(kAlignRight) + ",\"noTabStop\":"
        + std::to_string(kNoTabStop) + ",\"notify\":" + std::to_string(kNotify) + ",\"multiLine\":"
        + std::to_string(kMultiLine) + ",\"noScrollBar\":" + std::to_string(kNoScrollBar) + "}";
    g_reply += ",\"controls\":";
    AppendArray(g_reply, NavigatorTemplate(), [](const ControlDescriptor& c) {
        g_reply += "{\"id\":" + std::to_string(c.id) + ",\"kind\":";
        AppendQuoted(g_reply, KindName(c.kind));
        g_reply += ",\"caption\":";
        AppendQuoted(g_reply, c.kind == ControlKind::CheckBox ? CheckBoxCaption(c.id) : std::string(c.caption));
        g_reply += ",\"x\":" + std::to_string(c.place.x) + ",\"y\":" + std::to_string(c.place.y)
            + ",\"cx\":" + std::to_string(c.place.cx) + ",\"cy\":" + std::to_string(c.place.cy)
            + ",\"style\":" + std::to_string(c.style);
        if (c.kind == ControlKind::UpDown)
            g_reply += ",\"buddy\":" + std::to_string(UpDownBuddy(c.id));
        g_reply += '}';
    });
    g_reply += '}';
    return Reply();
}

// Makes the navigator over the page's form and runs the form's first update.
EMSCRIPTEN_KEEPALIVE void zw_start()
{
    g_navigator = std::make_unique<Navigator>();
    RouteNotifications(g_navigator->form, g_navigator->view);
    g_navigator->view.OnInitialUpdate();
}

// The user's action on a control, after the page has carried it out.
EMSCRIPTEN_KEEPALIVE void zw_notify(int id, int code)
{
    g_navigator->form.Report(id, code);
}

EMSCRIPTEN_KEEPALIVE void zw_spin(int id, int up)
{
    g_navigator->form.Spin(id, up != 0);
}

EMSCRIPTEN_KEEPALIVE void zw_new_document()
{
    g_navigator->view.OnInitialUpdate();
}

// Where forward fusion and the planner open: the navigator's target as a level-list
// position, or the first entry while no target is chosen.
EMSCRIPTEN_KEEPALIVE int zw_target_entry()
{
    const SearchState& state = g_navigator->view.State();
    return std::max(0, LevelPosition(state.g_nRace, state.g_nSlot));
}

// The names the page's tools give the core's numbers: record fields, the verdicts
// of forward fusion and of the planner, and the nine skill fields in order; and
// the texts they word them with.
EMSCRIPTEN_KEEPALIVE const char* zw_vocabulary()
{
    const auto number = [](int n) { return std::to_string(n); };
    g_reply = "{\"fields\":{\"LEVEL\":" + number(DF_LEVEL) + ",\"RACE\":" + number(DF_RACE) + ",\"NAME\":"
        + number(DF_NAME) + ",\"HP\":" + number(DF_HP) + ",\"LU\":" + number(DF_LU) + ",\"PHYSICAL\":"
        + number(DF_PHYSICAL) + ",\"MIND\":" + number(DF_MIND) + "}";
    g_reply += ",\"verdicts\":{\"Made\":" + number(static_cast<int>(FusionVerdict::Made)) + ",\"RaceOutsideChart\":"
        + number(static_cast<int>(FusionVerdict::RaceOutsideChart)) + ",\"RacesDoNotFuse\":"
        + number(static_cast<int>(FusionVerdict::RacesDoNotFuse)) + ",\"LevelsTooHigh\":"
        + number(static_cast<int>(FusionVerdict::LevelsTooHigh)) + ",\"SpecialResult\":"
        + number(static_cast<int>(FusionVerdict::SpecialResult)) + "}";
    g_reply += ",\"planVerdicts\":{\"Found\":" + number(static_cast<int>(PlanVerdict::Found)) + ",\"TargetAboveCap\":"
        + number(static_cast<int>(PlanVerdict::TargetAboveCap)) + ",\"SpecialTarget\":"
        + number(static_cast<int>(PlanVerdict::SpecialTarget)) + ",\"Unreachable\":"
        + number(static_cast<int>(PlanVerdict::Unreachable)) + ",\"UnreachableUnderCap\":"
        + number(static_cast<int>(PlanVerdict::UnreachableUnderCap)) + "}";
    g_reply += ",\"skillFields\":";
    AppendArray(g_reply, kSkillFields, [&](DemonField f) { g_reply += number(f); });
    g_reply += ",\"texts\":{";
    for (const NamedText& named : kToolTexts) {
        if (&named != kToolTexts)
            g_reply += ',';
        AppendQuoted(g_reply, named.name);
        g_reply += ':';
        AppendQuoted(g_reply, named.text);
    }
    g_reply += "}}";
    return Reply();
}

// Every race: its padded name as the lists show it and its bare name.
EMSCRIPTEN_KEEPALIVE const char* zw_races()
{
    g_reply.clear();
    g_reply += '[';
    for (int r = 0; r < kRaceCount; ++r) {
        if (r > 0)
            g_reply += ',';
        g_reply += "{\"name\":";
        AppendQuoted(g_reply, RaceName(r));
        g_reply += ",\"bare\":";
        AppendQuoted(g_reply, BareRaceName(r));
        g_reply += '}';
    }
    g_reply += ']';
    return Reply();
}

// The captions the status panes give the record's fields, and each pane's edit of the field.
EMSCRIPTEN_KEEPALIVE const char* zw_pane_fields()
{
    g_reply.clear();
    AppendArray(g_reply, PaneFields(), [](const PaneField& row) {
        g_reply += "{\"field\":" + std::to_string(row.field) + ",\"caption\":";
        AppendQuoted(g_reply, row.caption);
        g_reply += ",\"controls\":[" + std::to_string(row.target) + "," + std::to_string(row.materialA) + ","
            + std::to_string(row.materialB) + "]}";
    });
    return Reply();
}

// Every demon in level-list order: its record's cells (the summary and the note
// left out), the numbers and affinity ranks it is sorted by, its level-list label
// and, for a demon normal fusion cannot make, its recipe.
EMSCRIPTEN_KEEPALIVE const char* zw_demons()
{
    g_reply.clear();
    AppendArray(g_reply, g_LevelIndex, [](Demon d) {
        g_reply += "{\"race\":" + std::to_string(d.race) + ",\"label\":";
        AppendQuoted(g_reply, LevelLabel(d));
        g_reply += ",\"cells\":[";
        for (int f = 0; f < DF_COUNT; ++f) {
            if (f > 0)
                g_reply += ',';
            AppendQuoted(g_reply, f == DF_SUMMARY || f == DF_NOTE ? std::string_view() : Cell(d, DemonField(f)));
        }
        g_reply += "],\"numbers\":[";
        for (int f = 0; f < DF_COUNT; ++f) {
            if (f > 0)
                g_reply += ',';
            AppendNumber(g_reply, ReadNumber(Cell(d, DemonField(f))));
        }
        g_reply += "],\"ranks\":[";
        for (int f = DF_PHYSICAL; f < DF_PHYSICAL + kAffinityFieldCount; ++f) {
            if (f > DF_PHYSICAL)
                g_reply += ',';
            AppendNumber(g_reply, AffinityRank(Cell(d, DemonField(f))));
        }
        g_reply += "],\"recipe\":";
        if (IsNormalFusion(d))
            g_reply += "[]";
        else
            AppendArray(g_reply, SpecialRecipe(d), [](std::string_view line) { AppendQuoted(g_reply, line); });
        g_reply += '}';
    });
    return Reply();
}

// The skills that hold the compendium's filter text, kana folded, as the window marks
// them: [position, [skill field, ...]] for each demon with any.
EMSCRIPTEN_KEEPALIVE const char* zw_matched_skills(const char* text)
{
    DemonCriteria criteria;
    criteria.text = text;
    const DemonFilter filter(criteria);
    std::vector<std::pair<int, std::vector<int>>> matched;
    for (int p = 0; p < kLevelEntryCount; ++p) {
        std::vector<int> fields;
        for (const DemonField f : kSkillFields) {
            if (filter.TextIn(DemonAt(p), f))
                fields.push_back(f);
        }
        if (!fields.empty())
            matched.emplace_back(p, std::move(fields));
    }
    g_reply.clear();
    AppendArray(g_reply, matched, [](const std::pair<int, std::vector<int>>& m) {
        g_reply += '[';
        AppendNumber(g_reply, m.first);
        g_reply += ',';
        AppendArray(g_reply, m.second, [](int f) { AppendNumber(g_reply, f); });
        g_reply += ']';
    });
    return Reply();
}

// The level-list positions a demon choice offers below a typed name, kana and width
// folded, as the window's do: every entry for a text of spaces or none.
EMSCRIPTEN_KEEPALIVE const char* zw_offered_entries(const char* typed)
{
    g_reply.clear();
    AppendArray(g_reply, OfferedEntries(typed), [](int p) { AppendNumber(g_reply, p); });
    return Reply();
}

// The entry Enter on a typed name picks with no offer moved to, -1 for none.
EMSCRIPTEN_KEEPALIVE int zw_entered_entry(const char* typed)
{
    return EnteredEntry(typed);
}

// The record of the demon at `position` as the compendium's detail shows it, in lines.
EMSCRIPTEN_KEEPALIVE const char* zw_record(int position)
{
    const std::vector<std::string> lines
        = IsPosition(position) ? RecordLines(DemonAt(position), tool_texts::kNormalFusion) : std::vector<std::string> {};
    g_reply.clear();
    AppendArray(g_reply, lines, [](const std::string& line) { AppendQuoted(g_reply, line); });
    return Reply();
}

// The five affinity marks in the words the filter offers them by, in its order, as the window's does.
EMSCRIPTEN_KEEPALIVE const char* zw_marks()
{
    g_reply.clear();
    AppendArray(g_reply, kAffinityMarks, [](const AffinityMark& m) { AppendQuoted(g_reply, m.word); });
    return Reply();
}

// The level-list positions of the demons the compendium's filter lets through;
// mark -1 for any mark, else an index into the marks.
EMSCRIPTEN_KEEPALIVE const char* zw_filter_demons(const char* text, int race, int minLevel, int maxLevel, int field,
    int mark)
{
    DemonCriteria criteria;
    criteria.text = text;
    criteria.race = race >= 0 && race < kRaceCount ? race : -1;
    criteria.minLevel = minLevel;
    criteria.maxLevel = maxLevel;
    criteria.affinityField = field >= DF_PHYSICAL && field < DF_PHYSICAL + kAffinityFieldCount ? field : -1;
    if (criteria.affinityField >= 0 && mark >= 0 && mark < static_cast<int>(kAffinityMarks.size()))
        criteria.mark = kAffinityMarks[static_cast<std::size_t>(mark)].mark;
    const DemonFilter filter(criteria);
    std::vector<int> shown;
    for (int p = 0; p < kLevelEntryCount; ++p) {
        if (filter.Accepts(DemonAt(p)))
            shown.push_back(p);
    }
    g_reply.clear();
    AppendArray(g_reply, shown, [](int p) { AppendNumber(g_reply, p); });
    return Reply();
}

// What the demon at `position` makes with every other demon, the rows the filter
// lets through: partner, verdict (the order of FusionVerdict), the result or the
// special demon (-1 for none), the race the chart gives and the race outside the chart (-1 for none).
EMSCRIPTEN_KEEPALIVE const char* zw_forward(int position, const char* text, int partnerRace, int madeOnly)
{
    g_reply = "[]";
    if (!IsPosition(position))
        return Reply();
    const Demon demon = DemonAt(position);
    const ForwardFilter filter({text, partnerRace >= 0 && partnerRace < kRaceCount ? partnerRace : -1, madeOnly != 0});
    std::vector<FusionRow> rows;
    for (const FusionRow& row : FuseWithEvery(demon)) {
        if (filter.Accepts(row))
            rows.push_back(row);
    }
    g_reply.clear();
    AppendArray(g_reply, rows, [](const FusionRow& row) {
        const int result = row.outcome.demon ? LevelPosition(*row.outcome.demon) : -1;
        g_reply += "[" + std::to_string(LevelPosition(row.partner)) + ","
            + std::to_string(static_cast<int>(row.outcome.verdict)) + "," + std::to_string(result) + ","
            + std::to_string(row.outcome.chartRace) + "," + std::to_string(row.outcome.outsideRace) + "]";
    });
    return Reply();
}

// The planner's plan for the target from the owned demons (positions separated by
// commas; others are ignored), under a level cap unless maxLevel < 0: the verdict
// (the order of PlanVerdict), the number of steps, whether no plan has fewer, the
// steps, each [material A, material B or -1 for a "変化", result, line], and the
// nodes of its tree, each [demon, material A, material B].
EMSCRIPTEN_KEEPALIVE const char* zw_plan(int target, const char* owned, int maxLevel)
{
    g_reply = "{\"verdict\":-1,\"nodes\":[]}";
    if (!IsPosition(target))
        return Reply();
    PlanRequest request {DemonAt(target), {}, std::nullopt};
    for (const char* p = owned; *p;) {
        char* end = nullptr;
        const long position = std::strtol(p, &end, 10);
        if (end == p)
            break;
        if (IsPosition(static_cast<int>(position)))
            request.owned.push_back(DemonAt(static_cast<int>(position)));
        p = *end == ',' ? end + 1 : end;
    }
    if (maxLevel >= 0)
        request.maxLevel = maxLevel;
    const Plan plan = PlanFusions(request);
    const bool found = plan.verdict == PlanVerdict::Found;
    g_reply = "{\"verdict\":" + std::to_string(static_cast<int>(plan.verdict)) + ",\"fusions\":"
        + std::to_string(found ? plan.Fusions() : 0) + ",\"proven\":" + (plan.proven ? "true" : "false")
        + ",\"bound\":" + std::to_string(kPlanSearchBound) + ",\"steps\":";
    int number = 0;
    AppendArray(g_reply, plan.steps, [&number](const PlanStep& step) {
        g_reply += "[" + std::to_string(LevelPosition(step.materialA)) + ","
            + std::to_string(step.materialB ? LevelPosition(*step.materialB) : -1) + ","
            + std::to_string(LevelPosition(step.result)) + ",";
        AppendQuoted(g_reply, StepLine(step, ++number));
        g_reply += "]";
    });
    std::vector<std::string> nodes;
    if (found)
        AppendPlanTree(nodes, plan, plan.steps.empty() ? request.target : plan.steps.back().result);
    g_reply += ",\"nodes\":";
    AppendArray(g_reply, nodes, [](const std::string& node) { g_reply += node; });
    g_reply += '}';
    return Reply();
}

} // extern "C"
