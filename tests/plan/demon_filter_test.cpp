// Finding demons by name or skill with the kana folded, by race, level and affinity.
#include "plan/demon_filter.h"

#include "data/compendium.h"
#include "data/level_index.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace zephalon {
namespace {

// Names come back in the order of the level list, highest level first. Tests that compare the
// vector directly rely on this order, as with ハイピクシー (level 10) before ピクシー (level 2).
std::vector<std::string> NamesAccepted(const DemonFilter& filter)
{
    std::vector<std::string> names;
    for (const Demon d : g_LevelIndex) {
        if (filter.Accepts(d))
            names.emplace_back(Cell(d, DF_NAME));
    }
    return names;
}

DemonFilter Typed(const char* text)
{
    DemonCriteria criteria;
    criteria.text = text;
    return DemonFilter(criteria);
}

// Drops the order, for checks where only the demons found matter.
std::set<std::string> SetOf(const std::vector<std::string>& names)
{
    return {names.begin(), names.end()};
}

TEST(DemonFilterTest, NameOrSkillInHiraganaKatakanaOrHalfWidthFindsTheSameDemons)
{
    const std::set<std::string> jinn = SetOf(NamesAccepted(Typed("ジン")));
    EXPECT_TRUE(jinn.count("ジン"));
    EXPECT_EQ(SetOf(NamesAccepted(Typed("じん"))), jinn);
    // In half-width kana the voiced mark is a character of its own, so ｼﾞ is two characters that
    // must fold to the single ジ before the text can match.
    EXPECT_EQ(SetOf(NamesAccepted(Typed("ｼﾞﾝ"))), jinn);
    // Every demon found holds the text in its name or a skill; every other holds it nowhere.
    const DemonField searched[] = {DF_NAME, DF_SKILL1, DF_SKILL2, DF_SKILL3, DF_SKILL4, DF_SKILL5, DF_SKILL6,
        DF_SKILL7, DF_SKILL8, DF_SKILL9};
    for (const Demon d : g_LevelIndex) {
        bool holds = false;
        for (const DemonField f : searched)
            holds = holds || Cell(d, f).find("ジン") != std::string_view::npos;
        EXPECT_EQ(jinn.count(std::string(Cell(d, DF_NAME))) == 1, holds) << Cell(d, DF_NAME);
    }
    // A skill: the first of ウィルオウィスプ's.
    EXPECT_EQ(NamesAccepted(Typed("九十九針")), std::vector<std::string> {"ウィルオウィスプ"});
    // The name has a middle dot between クー and フー, so this match depends on the dot being passed
    // over.
    EXPECT_EQ(NamesAccepted(Typed("くーふー")), std::vector<std::string> {"クー・フーリン"});
    EXPECT_TRUE(NamesAccepted(Typed("それはない")).empty());
    // Criteria left at their defaults restrict nothing, and all 168 members pass.
    EXPECT_EQ(NamesAccepted(DemonFilter()).size(), 168u);
}

TEST(DemonFilterTest, RaceAndLevelRange)
{
    DemonCriteria level63;
    // Both ends of the range are inclusive, so equal ends select exactly one level.
    level63.minLevel = level63.maxLevel = 63;
    EXPECT_EQ(SetOf(NamesAccepted(DemonFilter(level63))),
        (std::set<std::string> {"ラケシス", "ヴェータラ", "ガルーダ", "グルル"}));
    DemonCriteria ends;
    ends.minLevel = 95;
    EXPECT_EQ(NamesAccepted(DemonFilter(ends)), std::vector<std::string> {"シヴァ"});
    // The reset clears the minimum of 95; left in place, it would combine with the maximum of 1
    // into a range that holds nothing.
    ends = {};
    ends.maxLevel = 1;
    EXPECT_EQ(NamesAccepted(DemonFilter(ends)), std::vector<std::string> {"ウィルオウィスプ"});
    DemonCriteria empty;
    // A minimum above the maximum is taken as written and accepts nobody; the ends are not
    // swapped.
    empty.minLevel = 50;
    empty.maxLevel = 40;
    EXPECT_TRUE(NamesAccepted(DemonFilter(empty)).empty());

    DemonCriteria yoma;
    yoma.race = 6;
    EXPECT_EQ(NamesAccepted(DemonFilter(yoma)).size(), 9u);
    // Criteria combine with "and": the race alone gives nine demons, and adding the text and the
    // minimum level leaves only ジン, which is level 44.
    yoma.text = "じん";
    yoma.minLevel = 40;
    EXPECT_EQ(NamesAccepted(DemonFilter(yoma)), std::vector<std::string> {"ジン"});
    DemonCriteria bird;
    bird.race = 26;
    EXPECT_EQ(NamesAccepted(DemonFilter(bird)), std::vector<std::string> {"ガルーダ"});
}

TEST(DemonFilterTest, AffinityMarksAddUpToTheTablesCounts)
{
    // Over the ten fields, each mark is found in as many cells as the compendium holds.
    const std::pair<std::string_view, std::size_t> cells[] = {{"無", 216}, {"弱", 171}, {"強", 98}, {"反", 54}, {"吸", 34}};
    for (const auto& [mark, count] : cells) {
        std::size_t found = 0;
        std::set<std::string> anyField;
        // The loop steps through the enum values, so the ten affinity fields must stay adjacent,
        // with DF_PHYSICAL first and DF_MIND last.
        for (int f = DF_PHYSICAL; f <= DF_MIND; ++f) {
            DemonCriteria c;
            c.affinityField = f;
            c.mark = mark;
            const std::vector<std::string> names = NamesAccepted(DemonFilter(c));
            // This sum counts cells: a demon with the mark in two fields adds two here but enters
            // the set once. That is why the total is compared with the cell counts and the set
            // with the search over any field.
            found += names.size();
            anyField.insert(names.begin(), names.end());
        }
        EXPECT_EQ(found, count) << mark;
        DemonCriteria any;
        any.mark = mark;
        EXPECT_EQ(SetOf(NamesAccepted(DemonFilter(any))), anyField) << mark;
    }
    // ミトラ reflects 物理 and ヴィシュヌ 破魔; 反射 alone finds both.
    DemonCriteria physicalReflects;
    physicalReflects.affinityField = DF_PHYSICAL;
    physicalReflects.mark = "反";
    const std::set<std::string> physical = SetOf(NamesAccepted(DemonFilter(physicalReflects)));
    EXPECT_TRUE(physical.count("ミトラ"));
    EXPECT_FALSE(physical.count("ヴィシュヌ"));
    DemonCriteria reflects;
    reflects.mark = "反";
    const std::set<std::string> any = SetOf(NamesAccepted(DemonFilter(reflects)));
    EXPECT_TRUE(any.count("ミトラ") && any.count("ヴィシュヌ"));
    // A field with no mark chosen: any mark at all in it. ピクシー has 電撃 only.
    DemonCriteria elec;
    elec.affinityField = DF_ELEC;
    // The text limits the check to two demons, so the field alone makes the difference: both have
    // a mark under DF_ELEC, while ピクシー's cell under DF_DEATH is blank and drops out.
    elec.text = "ぴくしー";
    EXPECT_EQ(NamesAccepted(DemonFilter(elec)), (std::vector<std::string> {"ハイピクシー", "ピクシー"}));
    elec.affinityField = DF_DEATH; // ハイピクシー is weak to it
    EXPECT_EQ(NamesAccepted(DemonFilter(elec)), std::vector<std::string> {"ハイピクシー"});
}

TEST(DemonFilterTest, AffinityRankSortsWeakFirstAndAbsorbLast)
{
    const std::vector<std::string_view> marks = {"弱", "", "強", "無", "反", "吸"};
    // Comparing neighbours is enough, since the ranks are then ordered throughout. The blank,
    // meaning no mark, has its own place between 弱 and 強.
    for (std::size_t i = 0; i + 1 < marks.size(); ++i)
        EXPECT_LT(AffinityRank(marks[i]), AffinityRank(marks[i + 1])) << marks[i];
}

TEST(ForwardFilterTest, TextFindsPartnerOrResultAndMadeOnlyDropsEveryNothing)
{
    const Demon skadi {3, 0};
    const std::vector<FusionRow> rows = FuseWithEvery(skadi);
    std::size_t made = 0;
    std::vector<std::string> partnersMakingJinn;
    ForwardCriteria jinnTyped;
    jinnTyped.text = "じん";
    const ForwardFilter jinn(jinnTyped);
    ForwardCriteria madeOnly;
    madeOnly.madeOnly = true;
    for (const FusionRow& row : rows) {
        const bool isMade = row.outcome.verdict == FusionVerdict::Made;
        made += isMade;
        EXPECT_EQ(ForwardFilter(madeOnly).Accepts(row), isMade);
        // The text may match the partner or the result, so the second condition keeps only rows
        // that make the demon at race 6, slot 2. ハイピクシー's own name lacks the text, so by name its
        // row can match only through the result.
        if (jinn.Accepts(row) && row.outcome.demon == Demon {6, 2})
            partnersMakingJinn.emplace_back(Cell(row.partner, DF_NAME));
    }
    // With at least one fusion made and at least one not, the comparison in the loop has been
    // tried on both kinds of row.
    EXPECT_GT(made, 0u);
    EXPECT_LT(made, rows.size());
    EXPECT_NE(std::find(partnersMakingJinn.begin(), partnersMakingJinn.end(), "ハイピクシー"), partnersMakingJinn.end());
    // The partner's own name.
    ForwardCriteria pixie;
    pixie.text = "ﾋﾟｸｼｰ";
    // This limits the partner's race, not the race of the result.
    pixie.partnerRace = 7;
    std::set<std::string> partners;
    for (const FusionRow& row : rows) {
        if (ForwardFilter(pixie).Accepts(row))
            partners.insert(std::string(Cell(row.partner, DF_NAME)));
    }
    EXPECT_TRUE(partners.count("ピクシー") && partners.count("ハイピクシー"));
    for (const std::string& name : partners)
        EXPECT_NE(name.find("ピクシー"), std::string::npos);
}

} // namespace
} // namespace zephalon
