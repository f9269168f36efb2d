/*
 * Matches typed text against the level list, with kana folded on both sides. OfferedEntries gives
 * the positions whose label contains the text, and EnteredEntry settles on one of them.
 */
#include "plan/typed_names.h"

#include "data/compendium.h"
#include "data/level_index.h"
#include "text/kana_fold.h"

#include <array>
#include <string>

namespace zephalon {

namespace {

struct FoldedEntry {
    std::string label;
    std::string name;
};

const std::array<FoldedEntry, kLevelEntryCount>& FoldedEntries()
{
    // Folded once, on the first call; the index is the level-list position.
    static const auto entries = [] {
        std::array<FoldedEntry, kLevelEntryCount> folded;
        for (std::size_t p = 0; p < folded.size(); ++p)
            folded[p] = {FoldKana(LevelLabelText(g_LevelIndex[p])), FoldKana(Cell(g_LevelIndex[p], DF_NAME))};
        return folded;
    }();
    return entries;
}

// The folded text without the spaces, plain or ideographic, an input method may leave around it.
std::string Wanted(std::string_view typed)
{
    constexpr std::string_view kSpaces[] = {" ", "\t", "\n", "\r", "\v", "\f", "\u3000"};
    const std::string folded = FoldKana(typed);
    std::string_view text = folded;
    // Repeats until a pass cuts nothing, since spaces can be mixed: with an ideographic space
    // before a plain one, the first pass cuts the former and only the second reaches the latter.
    for (bool cut = true; cut;) {
        cut = false;
        for (const std::string_view space : kSpaces) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                cut = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                cut = true;
            }
        }
    }
    return std::string(text);
}

} // namespace

std::vector<int> OfferedEntries(std::string_view typed)
{
    const std::string wanted = Wanted(typed);
    std::vector<int> offered;
    for (int p = 0; p < kLevelEntryCount; ++p) {
        // Empty text is found in every label, so a blank field offers the whole list.
        if (FoldedEntries()[static_cast<std::size_t>(p)].label.find(wanted) != std::string::npos)
            offered.push_back(p);
    }
    return offered;
}

int EnteredEntry(std::string_view typed)
{
    const std::string wanted = Wanted(typed);
    // Needed because blank text would otherwise enter the first demon of the list.
    if (wanted.empty())
        return -1;
    // A whole-name match wins over an earlier label that merely contains the text; failing that,
    // the first offered entry is taken.
    const std::vector<int> offered = OfferedEntries(typed);
    for (const int p : offered) {
        if (FoldedEntries()[static_cast<std::size_t>(p)].name == wanted)
            return p;
    }
    return offered.empty() ? -1 : offered.front();
}

} // namespace zephalon
