// Looking demons up as the user types: names and skills compared with the kana
// folded, and the race, level range and affinity that narrow the compendium and
// the forward-fusion table.
#pragma once

#include "plan/forward_fusion.h"

#include <array>
#include <string>
#include <string_view>

namespace zephalon {

// The five marks an affinity field holds, with the words the summaries use for them.
struct AffinityMark {
    std::string_view mark;
    std::string_view word;
};
inline constexpr std::array<AffinityMark, 5> kAffinityMarks {{
    {"無", "無効"},
    {"弱", "弱い"},
    {"強", "強い"},
    {"反", "反射"},
    {"吸", "吸収"},
}};

inline constexpr int kAffinityFieldCount = 10; // DF_PHYSICAL to DF_MIND

// How well a mark protects, for sorting a mark column: 弱, none, 強, 無, 反, 吸.
int AffinityRank(std::string_view mark);

// What the compendium shows; every part left at its default lets every demon through.
struct DemonCriteria {
    std::string text; // as typed: found in the name or a skill, kana folded
    int race = -1; // race index, -1 for every race
    int minLevel = 0;
    int maxLevel = kMaxLevel;
    int affinityField = -1; // DF_PHYSICAL to DF_MIND, -1 for any of them
    std::string_view mark; // one of kAffinityMarks; empty: any mark at all in the field
};

class DemonFilter {
public:
    explicit DemonFilter(const DemonCriteria& criteria = {});

    bool Accepts(Demon demon) const;
    // Whether the folded text occurs in the demon's name or one of its nine skills.
    bool TextFound(Demon demon) const;
    // Whether a text is given and occurs, folded, in this field of the demon.
    bool TextIn(Demon demon, DemonField field) const;

private:
    bool AffinityMatches(Demon demon) const;

    DemonCriteria m_criteria;
    std::string m_folded;
};

// What the forward-fusion table shows of the rows of one demon.
struct ForwardCriteria {
    std::string text; // found in the partner or the result, as DemonCriteria::text
    int partnerRace = -1;
    bool madeOnly = false; // only partners with which normal fusion makes a demon
};

class ForwardFilter {
public:
    explicit ForwardFilter(const ForwardCriteria& criteria = {});

    bool Accepts(const FusionRow& row) const;

private:
    ForwardCriteria m_criteria;
    DemonFilter m_text;
};

} // namespace zephalon
