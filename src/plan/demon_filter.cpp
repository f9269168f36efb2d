/*
 * Decides which demons and fusion rows pass the user's criteria. DemonFilter folds the search text
 * once, when it is built, and looks for it in a table of folded names and skills that is made on
 * the first such lookup and then shared. ForwardFilter borrows that text test through an inner
 * DemonFilter and checks partner race and verdict itself.
 */
#include "plan/demon_filter.h"

#include "data/compendium.h"
#include "text/kana_fold.h"

#include <algorithm>
#include <vector>

namespace zephalon {

namespace {

// Every demon's name and skills, folded once.
struct FoldedTexts {
    // Indexed by race, then slot; empty cells are skipped, so an entry's place in the inner vector
    // does not tell its field.
    std::array<std::array<std::vector<std::string>, kSlotCount>, kRaceCount> byDemon;

    FoldedTexts()
    {
        constexpr DemonField fields[] = {DF_NAME, DF_SKILL1, DF_SKILL2, DF_SKILL3, DF_SKILL4, DF_SKILL5,
            DF_SKILL6, DF_SKILL7, DF_SKILL8, DF_SKILL9};
        for (int r = 0; r < kRaceCount; ++r) {
            for (int s = 0; s < g_RaceCount[r]; ++s) {
                for (const DemonField f : fields) {
                    if (!Cell(r, s, f).empty())
                        byDemon[r][s].push_back(FoldKana(Cell(r, s, f)));
                }
            }
        }
    }
};

const std::vector<std::string>& Folded(Demon demon)
{
    static const FoldedTexts texts;
    return texts.byDemon[demon.race][demon.slot];
}

} // namespace

int AffinityRank(std::string_view mark)
{
    if (mark.empty())
        return 1;
    // The index is the rank: 弱 gives 0 and 強 gives 2, the empty entry keeping place 1 for no mark.
    constexpr std::string_view order[] = {"弱", "", "強", "無", "反", "吸"};
    for (int rank = 0; rank < 6; ++rank) {
        if (order[rank] == mark)
            return rank;
    }
    // An unlisted mark ranks as no mark does.
    return 1;
}

DemonFilter::DemonFilter(const DemonCriteria& criteria)
    : m_criteria(criteria)
    , m_folded(FoldKana(criteria.text))
{
}

bool DemonFilter::TextFound(Demon demon) const
{
    if (m_folded.empty())
        return true;
    const std::vector<std::string>& texts = Folded(demon);
    return std::any_of(texts.begin(), texts.end(),
        [this](const std::string& text) { return text.find(m_folded) != std::string::npos; });
}

bool DemonFilter::TextIn(Demon demon, DemonField field) const
{
    // Unlike in TextFound, an empty text gives false here, as no particular field can be said to
    // hold it.
    return !m_folded.empty() && FoldKana(Cell(demon, field)).find(m_folded) != std::string::npos;
}

bool DemonFilter::AffinityMatches(Demon demon) const
{
    const DemonCriteria& c = m_criteria;
    // Without this exit the loop below would reject a demon whose affinity fields are all empty.
    if (c.affinityField < 0 && c.mark.empty())
        return true;
    const int first = c.affinityField < 0 ? DF_PHYSICAL : c.affinityField;
    const int last = c.affinityField < 0 ? DF_MIND : c.affinityField;
    for (int f = first; f <= last; ++f) {
        const std::string_view mark = Cell(demon, static_cast<DemonField>(f));
        // One matching field is enough: with field -1 and mark 反, a single 反 anywhere in the range
        // passes.
        if (c.mark.empty() ? !mark.empty() : mark == c.mark)
            return true;
    }
    return false;
}

bool DemonFilter::Accepts(Demon demon) const
{
    const DemonCriteria& c = m_criteria;
    if (c.race >= 0 && demon.race != c.race)
        return false;
    const int level = LevelOf(demon);
    return level >= c.minLevel && level <= c.maxLevel && AffinityMatches(demon) && TextFound(demon);
}

namespace {

DemonCriteria TextOnly(const std::string& text)
{
    DemonCriteria criteria;
    criteria.text = text;
    return criteria;
}

} // namespace

ForwardFilter::ForwardFilter(const ForwardCriteria& criteria)
    : m_criteria(criteria)
    , m_text(TextOnly(criteria.text))
{
}

bool ForwardFilter::Accepts(const FusionRow& row) const
{
    const ForwardCriteria& c = m_criteria;
    if (c.partnerRace >= 0 && row.partner.race != c.partnerRace)
        return false;
    if (c.madeOnly && row.outcome.verdict != FusionVerdict::Made)
        return false;
    // The result is empty when the fusion gives no demon, so it is tested before it is read. A
    // SpecialResult row does carry a demon and can match by it, unless madeOnly has already
    // dropped the row.
    return m_text.TextFound(row.partner) || (row.outcome.demon && m_text.TextFound(*row.outcome.demon));
}

} // namespace zephalon
