/*
 * Answers the command line's listing, sheet and search queries by driving a headless form and
 * copying out the texts its controls hold. Each query builds its own FormUser, so no selection,
 * switch or cap carries over from one query to the next. Within a query the order of actions
 * matters: search options go in first, then the race, then the member, then caps and a race pair,
 * and only then is a list read. An action the form does not report as done becomes BadInput, so a
 * query never returns lines read after a refused step.
 */
#include "cli/queries.h"

#include "cli/bad_input.h"

#include "form/control_ids.h"
#include "headless/headless_navigator.h"
#include "data/level_index.h"
#include "data/special.h"
#include "form/status_panes.h"
#include "text/printable.h"

namespace zephalon::cli {

namespace {

// The captions the status panes show beside each field; none for the fields no pane shows.
std::array<std::string, DF_COUNT> PaneCaptions()
{
    // Indexed by DemonField. The strings start out empty, so a field without a row in PaneFields()
    // keeps an empty caption.
    std::array<std::string, DF_COUNT> captions;
    for (const PaneField& row : PaneFields())
        captions[row.field] = std::string(row.caption);
    return captions;
}

// A started navigator and the user's actions on it.
class FormUser {
public:
    // Dereferences the lookup unchecked, so the id must belong to a control the form has. The
    // reference points into this object's navigator: it shows what the control holds now, not a
    // snapshot, and must not outlive the FormUser.
    const ControlState& At(int id) const { return *m_nav.Form().Control(id); }
    const Lines& LinesOf(int id) const { return At(id).lines; }
    HeadlessForm& Form() { return m_nav.Form(); }

    // The index counts from 0. Pick, Click and Type all pass their status through Require, with a
    // text naming the action and the control id for the error message.
    void Pick(int id, int index) { Require(Form().Pick(id, index), "pick " + std::to_string(index) + " of " + std::to_string(id)); }
    void Click(int id) { Require(Form().Click(id), "click " + std::to_string(id)); }
    void Type(int id, const std::string& text) { Require(Form().Type(id, text), "type into " + std::to_string(id)); }

    // Takes the 0-based race index, which is also the entry's position in the race selector; race
    // number 7 is index 6.
    void ChooseRace(int race) { Pick(IDC_RACE, race); }

    // The race has to be picked first because the member list holds the members of the chosen
    // race; the slot is then a position in that list. For "7.3", race index 6 is picked and then
    // entry 2.
    void ChooseDemon(Demon demon)
    {
        ChooseRace(demon.race);
        Pick(IDC_RACE_MEMBERS, demon.slot);
    }

    // A race target carries slot -1, which is no list position, so it must not reach ChooseDemon.
    void ChooseTarget(Target target)
    {
        if (target.IsDemon())
            ChooseDemon({target.race, target.slot});
        else
            ChooseRace(target.race);
    }

    // Sets the switches and the material filter by clicking and picking, at most once each. It
    // expects a newly started navigator, since nothing here reads a switch's present state before
    // clicking it. A material race that cannot be resolved throws BadInput before the filter is
    // picked.
    void Apply(const SearchOptions& options)
    {
        if (options.neutral)
            Click(IDC_NEUTRAL);
        if (options.reverse)
            Click(IDC_REVERSE);
        // The list has one entry more than it has races, because entry 0 stands for no race
        // number; hence the size less 1. The resolved race is a 0-based index, so 1 is added to
        // get its entry: race number 3 is index 2 and entry 3.
        if (options.materialRace) {
            // Entry n of the material-race selector stands for race number n.
            const int offered = static_cast<int>(LinesOf(IDC_MATERIAL_RACE).size()) - 1;
            Pick(IDC_MATERIAL_RACE, ResolveMaterialRace(*options.materialRace, offered) + 1);
        }
    }

private:
    // Turns any status but Done into BadInput, worded as the action, a colon and the description
    // of the status. Without this check a refused action would go unnoticed and the caller would
    // read the lists of the previous selection.
    static void Require(ActionStatus status, const std::string& action)
    {
        if (status != ActionStatus::Done)
            throw BadInput(action + ": " + std::string(Describe(status)));
    }

    HeadlessNavigator m_nav;
};

} // namespace

// Picks the races one after another on a single form, since the member list and the fusion echo
// speak only for the race currently chosen. The reported number is the loop index plus 1, matching
// the numbers the command line accepts.
std::vector<RaceRow> ListRaces()
{
    FormUser user;
    std::vector<RaceRow> rows;
    const int count = static_cast<int>(user.LinesOf(IDC_RACE).size());
    for (int r = 0; r < count; ++r) {
        user.ChooseRace(r);
        // The control's text is the selected entry, so it must be read after the pick. The echo
        // control holds a negative: "0" there means the race does have a normal fusion.
        rows.push_back({r + 1, user.At(IDC_RACE).text, static_cast<int>(user.LinesOf(IDC_RACE_MEMBERS).size()),
            user.At(IDC_ECHO_NO_NORMAL_FUSION).text == "0"});
    }
    return rows;
}

// Works in two ways. Without a race it reads the whole level list at once and needs no pick; with
// a race, given as a 0-based index, it picks the members one by one and reads the label each one
// brings up.
std::vector<DemonRow> ListDemons(std::optional<int> race)
{
    FormUser user;
    std::vector<DemonRow> rows;
    if (!race) {
        // The labels carry no demon identity, so entry p is paired with g_LevelIndex[p]. This
        // holds only while the level list and the index have the same order and the index is at
        // least as long.
        const Lines& labels = user.LinesOf(IDC_LEVEL_LIST);
        for (std::size_t p = 0; p < labels.size(); ++p)
            rows.push_back({g_LevelIndex[p], labels[p]});
        return rows;
    }
    // The level list follows the member chosen, which gives the member's level label.
    user.ChooseRace(*race);
    // Counted after the race is picked, as the list belongs to the chosen race. Only occupied
    // slots are listed, so the loop never reaches a vacant one.
    const int members = static_cast<int>(user.LinesOf(IDC_RACE_MEMBERS).size());
    for (int s = 0; s < members; ++s) {
        user.Pick(IDC_RACE_MEMBERS, s);
        rows.push_back({Demon(*race, s), user.At(IDC_LEVEL_LIST).text});
    }
    return rows;
}

// Combines three sources: the status panes for the visible cells, the compendium for the two
// hidden ones, and the special-fusion controls for a recipe. The demon must be chosen before any
// of the form's texts are read.
DemonSheet ShowDemon(Demon demon)
{
    FormUser user;
    user.ChooseDemon(demon);
    DemonSheet sheet {.row = {demon, user.At(IDC_LEVEL_LIST).text}};
    sheet.captions = PaneCaptions();
    // PaneFields() ties each field to the control that shows it, so the cells hold the text as
    // displayed rather than the raw record.
    for (const PaneField& row : PaneFields())
        sheet.cells[row.field] = user.At(row.target).text;
    // No pane shows the summary and the note.
    sheet.cells[DF_SUMMARY] = Cell(demon, DF_SUMMARY);
    sheet.cells[DF_NOTE] = Cell(demon, DF_NOTE);
    sheet.kind = FusionKind(demon);
    // For a normal fusion the recipe stays empty, which is how a reader of the sheet tells the two
    // apart.
    if (!IsNormalFusion(demon))
        sheet.recipe = user.LinesOf(IDC_SPECIAL_INFO);
    // Only this kind fills the link; for the others it stays without a value. The pane gives just
    // a name, so the name is resolved back to a race and slot, and its level label is looked up
    // from there.
    if (sheet.kind == "x") {
        // Material pane A shows the linked demon; names are unique.
        for (const PaneField& row : PaneFields()) {
            // The name field's row is searched for because it knows which control of material pane
            // A holds the name.
            if (row.field == DF_NAME) {
                const Demon linked = ResolveDemon(user.At(row.materialA).text);
                sheet.link = DemonRow {linked, LevelLabel(linked)};
            }
        }
    }
    return sheet;
}

// The options are applied before the target is picked, so the switches and the filter are already
// in place when the list is read. The result is returned by value, as the form holding the list
// ends with this function.
Lines RacePairLines(Target target, const SearchOptions& options)
{
    FormUser user;
    user.Apply(options);
    user.ChooseTarget(target);
    return user.LinesOf(IDC_RACE_PAIRS);
}

// The steps follow one another on the same form: options, demon, caps, race pair, then the result
// list. Without a pair no entry of the race-pair list is picked, and the lines are what the result
// list holds after the earlier steps.
Lines ComboLines(Demon demon, const ComboOptions& options)
{
    FormUser user;
    user.Apply(options.search);
    user.ChooseDemon(demon);
    // Automatic and explicit caps are independent here. When both are given, the automatic one is
    // clicked first and the explicit one is entered after it.
    if (options.autoCap)
        user.Click(IDC_AUTO_LEVEL);
    // The value is typed before the cap control is clicked, so that the number is already in the
    // field when the click is handled.
    if (options.cap) {
        user.Type(IDC_LEVEL_CAP_VALUE, std::to_string(*options.cap));
        user.Click(IDC_LEVEL_CAP);
    }
    // Calls the form's Pick directly instead of going through Require, because the two kinds of
    // refusal deserve different messages. Entries count from 0, so with 12 pairs the valid ones
    // are 0 to 11.
    if (options.pair) {
        const int entry = *options.pair;
        const int count = static_cast<int>(user.LinesOf(IDC_RACE_PAIRS).size());
        switch (user.Form().Pick(IDC_RACE_PAIRS, entry)) {
        case ActionStatus::Done:
            break;
        case ActionStatus::Disabled:
            // A disabled list still holds a line of text, and that first line is quoted as the
            // explanation. This relies on the list having at least one line, since front() on an
            // empty list is undefined.
            throw BadInput("no race pair " + std::to_string(entry) + ": the race-pair list of "
                + std::string(Cell(demon, DF_NAME)) + " reads " + Quoted(user.LinesOf(IDC_RACE_PAIRS).front()));
        default:
            throw BadInput("no race pair " + std::to_string(entry) + ": the race-pair list has " + std::to_string(count)
                + " entries, numbered from 0");
        }
    }
    return user.LinesOf(IDC_RESULTS);
}

} // namespace zephalon::cli
