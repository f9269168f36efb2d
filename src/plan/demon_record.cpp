/*
 * Builds the record by sorting the pane fields into three growing strings, then adding the
 * non-empty ones between the label and the summary. The closing line comes from the caller's text
 * or from the special recipe, depending on whether normal fusion makes the demon.
 */
#include "plan/demon_record.h"

#include "data/level_index.h"
#include "data/special.h"
#include "form/status_panes.h"

#include <algorithm>

namespace zephalon {

namespace {

constexpr std::string_view kApart = "\u3000";

// The separator goes in only before a second or later part, so a line never starts with it.
void Append(std::string& line, std::string_view part)
{
    if (!line.empty())
        line += kApart;
    line += part;
}

} // namespace

std::vector<std::string> RecordLines(Demon demon, std::string_view normalFusion)
{
    // In the panes' order: HP to 運 and NEXT, the affinities, the skills.
    std::string parameters;
    std::string affinities;
    std::string skills;
    for (const PaneField& row : PaneFields()) {
        const std::string_view cell = Cell(demon, row.field);
        if (row.field < DF_HP || cell.empty())
            continue;
        // Skills go in without a caption. NEXT is excluded by name, so it reaches the captioned
        // parameters wherever its number falls.
        if (row.field >= DF_SKILL1 && row.field <= DF_SKILL9 && row.field != DF_NEXT) {
            Append(skills, cell);
            continue;
        }
        std::string part(row.caption);
        part += ' ';
        part += cell;
        Append(row.field >= DF_PHYSICAL && row.field <= DF_MIND ? affinities : parameters, part);
    }
    std::vector<std::string> lines {std::string(LevelLabelText(demon))};
    for (std::string* group : {&parameters, &affinities, &skills}) {
        if (!group->empty())
            lines.push_back(std::move(*group));
    }
    if (const std::string_view summary = Cell(demon, DF_SUMMARY); !summary.empty())
        lines.emplace_back(summary);
    if (IsNormalFusion(demon)) {
        lines.emplace_back(normalFusion);
    } else {
        std::string recipe;
        for (std::string_view recipeLine : SpecialRecipe(demon)) {
            // A second material's line begins " x " below the first one's; on one
            // line the ideographic space alone stands between them.
            recipeLine.remove_prefix(std::min(recipeLine.find_first_not_of(' '), recipeLine.size()));
            if (!recipeLine.empty())
                Append(recipe, recipeLine);
        }
        // Added even when the recipe is empty, so the last line is always the one on how the demon
        // is made.
        lines.push_back(std::move(recipe));
    }
    return lines;
}

} // namespace zephalon
