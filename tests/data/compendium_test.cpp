/*
 * Checks the demon records as data: which cells are filled, how often marks, skills and notes
 * occur, and how levels and NEXT relate. Most tests walk the list from Members, read cells as text
 * through Cell and name a failing record by race and slot, both counted from zero. Group and
 * AllSkills collect the skill cells, Decimal reads a number strictly, and Split cuts up the notes.
 * Many expected values are totals over the whole table, so changing one record can mean updating
 * several tests.
 */
#include "data/compendium.h"
#include "data/demon.h"
#include "data/special.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zephalon {
namespace {

// Lists every record race by race and, within a race, in slot order. The list is built anew on
// each call.
std::vector<Demon> Members()
{
    std::vector<Demon> members;
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 0; s < g_RaceCount[r]; ++s)
            members.push_back({r, s});
    }
    return members;
}

// A plain decimal: ASCII digits only, no sign, no padding, no leading zero.
std::optional<int> Decimal(std::string_view text)
{
    // Nine digits at most keep the sum below within int, as 999999999 is less than 2147483647. A
    // lone "0" is accepted.
    if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The filled cells of a skill group, and whether the group is filled from its first cell.
struct SkillGroup {
    std::vector<std::string_view> skills;
    bool packed = true;
};

// Relies on the fields of a group having consecutive DemonField values, as cell i is first + i.
SkillGroup Group(Demon m, DemonField first, int cells)
{
    SkillGroup group;
    bool gap = false;
    for (int i = 0; i < cells; ++i) {
        const std::string_view skill = Cell(m, static_cast<DemonField>(first + i));
        if (skill.empty()) {
            gap = true;
        } else {
            // A filled cell after an empty one clears packed for good. The cells A, empty, B give
            // two skills and packed false, while A, B, empty stays packed.
            group.packed &= !gap;
            group.skills.push_back(skill);
        }
    }
    return group;
}

// Joins the three cells of the first group and the six of the second. Empty cells are left out, so
// a position here does not tell which cell a skill came from.
std::vector<std::string_view> AllSkills(Demon m)
{
    std::vector<std::string_view> skills = Group(m, DF_SKILL1, 3).skills;
    for (std::string_view skill : Group(m, DF_SKILL4, 6).skills)
        skills.push_back(skill);
    return skills;
}

// Always gives at least one part: a text without the separator comes back whole, and an empty text
// as one empty part. The separator must not be empty, or the loop would never advance.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + separator.size());
    }
}

// This is the full-width question mark; an ASCII one would not match the cells.
constexpr std::string_view kUnknown = "？";

// Looks at the first group only, and all three of its cells must hold the mark.
bool UnknownSkills(Demon m)
{
    return Cell(m, DF_SKILL1) == kUnknown && Cell(m, DF_SKILL2) == kUnknown
        && Cell(m, DF_SKILL3) == kUnknown;
}

TEST(Compendium, RequiredCellsAreFilled)
{
    // Of the skill cells only the first and the fourth to sixth are required. This agrees with
    // SkillGroupShapes, where the smallest groups hold one skill and three.
    const DemonField required[] = {DF_LEVEL, DF_RACE, DF_NAME, DF_HP, DF_MP, DF_ST, DF_MA, DF_VI, DF_AG, DF_LU,
        DF_SUMMARY, DF_SKILL1, DF_NEXT, DF_SKILL4, DF_SKILL5, DF_SKILL6};
    for (Demon m : Members()) {
        for (DemonField f : required)
            EXPECT_FALSE(Cell(m, f).empty()) << m.race << "," << m.slot << " field " << f;
    }
}

TEST(Compendium, RaceTextIsTheRaceName)
{
    for (Demon m : Members()) {
        // The last race's records keep their own spelling.
        const std::string_view expected = m.race == 30 ? std::string_view("御魂") : BareRaceName(m.race);
        EXPECT_EQ(Cell(m, DF_RACE), expected) << m.race << "," << m.slot;
    }
}

TEST(Compendium, AffinityMarkCounts)
{
    std::map<std::string, int> counts;
    for (Demon m : Members()) {
        int marked = 0;
        for (int f = DF_PHYSICAL; f <= DF_MIND; ++f) {
            const std::string_view mark = Cell(m, static_cast<DemonField>(f));
            ++counts[std::string(mark)];
            marked += !mark.empty();
        }
        // A record without a single mark fails here, although empty cells as such are normal and
        // are counted above.
        EXPECT_GT(marked, 0) << m.race << "," << m.slot;
    }
    // The counts add up to 1680, ten affinity cells for each of 168 records. A mark not listed
    // here would add a key and fail the comparison.
    const std::map<std::string, int> expected {
        {"", 1107}, {"無", 216}, {"弱", 171}, {"強", 98}, {"反", 54}, {"吸", 34}};
    EXPECT_EQ(counts, expected);
}

TEST(Compendium, SummaryNamesExactlyTheMarksPresent)
{
    struct Case {
        std::string_view mark;
        std::string_view word;
    };
    const Case cases[] = {{"無", "無効"}, {"弱", "弱い"}, {"強", "強い"}, {"反", "反射"}, {"吸", "吸収"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mark));
        int withMark = 0;
        for (Demon m : Members()) {
            bool hasMark = false;
            for (int f = DF_PHYSICAL; f <= DF_MIND; ++f)
                hasMark |= Cell(m, static_cast<DemonField>(f)) == c.mark;
            const std::string_view summary = Cell(m, DF_SUMMARY);
            // Works in both directions: a mark without its word fails, and so does a word without
            // its mark. A record with 弱 in some cell must say 弱い, and one without it must not.
            EXPECT_EQ(hasMark, summary.find(c.word) != std::string_view::npos)
                << m.race << "," << m.slot << " " << summary;
            withMark += hasMark;
        }
        // If a mark occurred nowhere, the loop above would only have tested that its word is
        // absent.
        EXPECT_GT(withMark, 0);
    }
}

TEST(Compendium, SummaryWordingOfKnownRecords)
{
    struct Case {
        int race;
        int slot;
        std::string_view summary;
    };
    const Case cases[] = {
        {0, 0, "破魔反射、呪殺無効、全般的に強い"},
        {0, 1, "物理反射、破魔・呪殺無効/氷結に弱い"},
        {7, 8, "電撃に強い"},
        {17, 1, "呪殺反射、破魔無効、魔法全般に強い"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cell(c.race, c.slot, DF_SUMMARY), c.summary) << c.race << "," << c.slot;
}

TEST(Compendium, SkillGroupShapes)
{
    struct Case {
        const char* name;
        DemonField first;
        int cells;
        // Maps a number of skills to the number of records that have it. Each row covers all 168
        // records: 1 + 71 + 96, and 1 + 105 + 61 + 1.
        std::map<std::size_t, int> sizes;
    };
    const Case cases[] = {
        {"group 1", DF_SKILL1, 3, {{1, 1}, {2, 71}, {3, 96}}},
        {"group 2", DF_SKILL4, 6, {{3, 1}, {4, 105}, {5, 61}, {6, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::size_t, int> sizes;
        for (Demon m : Members()) {
            const SkillGroup group = Group(m, c.first, c.cells);
            EXPECT_TRUE(group.packed) << m.race << "," << m.slot;
            ++sizes[group.skills.size()];
        }
        EXPECT_EQ(sizes, c.sizes);
    }
}

TEST(Compendium, OnlyTheWispHasASingleFirstSkill)
{
    for (Demon m : Members()) {
        const bool single = Group(m, DF_SKILL1, 3).skills.size() == 1;
        // Comparing the two conditions fails both when another record has a single skill and when
        // this one has more.
        EXPECT_EQ(single, m.race == 20 && m.slot == 6) << m.race << "," << m.slot;
    }
    EXPECT_EQ(Cell(20, 6, DF_NAME), "ウィルオウィスプ");
    EXPECT_EQ(Cell(20, 6, DF_SKILL1), "九十九針");
}

TEST(Compendium, DistinctSkillNames)
{
    // "？" stands for skills not yet known and is not counted as a name.
    std::set<std::string_view> names;
    for (Demon m : Members()) {
        const std::vector<std::string_view> skills = AllSkills(m);
        const std::set<std::string_view> own(skills.begin(), skills.end());
        // Records with unknown skills repeat the same mark, so their set is smaller than their
        // list without any skill being listed twice.
        if (!UnknownSkills(m)) {
            EXPECT_EQ(own.size(), skills.size()) << m.race << "," << m.slot << ": a skill is listed twice";
        }
        names.insert(own.begin(), own.end());
    }
    names.erase(kUnknown);
    EXPECT_EQ(names.size(), 234u);
}

TEST(Compendium, UnknownSkillsOnlyForLinkedSpecials)
{
    int unknown = 0;
    int linked = 0;
    for (Demon m : Members()) {
        // Counted before the branch below, so linked also includes records whose skills are known:
        // 23 linked less 17 unknown leaves six of those.
        linked += FusionKind(m) == "x";
        if (UnknownSkills(m)) {
            ++unknown;
            EXPECT_EQ(FusionKind(m), "x") << m.race << "," << m.slot;
            continue;
        }
        // Elsewhere "？" never stands in for a single skill.
        for (std::string_view skill : AllSkills(m))
            EXPECT_NE(skill, kUnknown) << m.race << "," << m.slot;
    }
    EXPECT_EQ(unknown, 17);
    EXPECT_EQ(linked, 23);
    EXPECT_TRUE(UnknownSkills({17, 1}));
}

TEST(Compendium, NotesPairSkillsOfTheirRecord)
{
    int notes = 0;
    for (Demon m : Members()) {
        const std::string_view note = Cell(m, DF_NOTE);
        if (note.empty())
            continue;
        ++notes;
        // This note gives a fusion formula instead of skill pairs, so it is counted but not split.
        // Its exact text is checked at the end.
        if (m.race == 4 && m.slot == 1)
            continue;
        const std::vector<std::string_view> skills = AllSkills(m);
        // The note メギドラ→メギドラオン、メギドラ→冥界破 gives two pairs, both with メギドラ on the left. The left side
        // must be a skill of the record itself; the right side need only be non-empty.
        const std::vector<std::string_view> pairs = Split(note, "、");
        EXPECT_LE(pairs.size(), 2u) << note;
        for (std::string_view pair : pairs) {
            const std::vector<std::string_view> sides = Split(pair, "→");
            // Fatal because sides[1] is read next, and a pair without an arrow has only one side.
            ASSERT_EQ(sides.size(), 2u) << note;
            EXPECT_FALSE(sides[1].empty()) << note;
            EXPECT_NE(std::find(skills.begin(), skills.end(), sides[0]), skills.end())
                << m.race << "," << m.slot << " " << note;
        }
    }
    EXPECT_EQ(notes, 17);
    EXPECT_EQ(Cell(4, 1, DF_NAME), "ビシャモンテン");
    EXPECT_EQ(Cell(4, 1, DF_NOTE), "ビシャモンテン＝アルビオン＋デカラビア");
    EXPECT_EQ(Cell(0, 1, DF_NOTE), "メギドラ→メギドラオン、メギドラ→冥界破");
}

TEST(Compendium, NumericRangesAndTheirEnds)
{
    struct Case {
        DemonField field;
        int low;
        int high;
    };
    const Case cases[] = {
        {DF_HP, 30, 786}, {DF_MP, 18, 384}, {DF_ST, 3, 32}, {DF_MA, 4, 35},
        {DF_VI, 3, 36}, {DF_AG, 1, 28}, {DF_LU, 2, 26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Starts above anything Decimal can return, so the first value read always replaces it.
        int low = 1 << 30;
        int high = -1;
        for (Demon m : Members()) {
            const std::string_view text = Cell(m, c.field);
            const std::optional<int> value = Decimal(text);
            ASSERT_TRUE(value) << m.race << "," << m.slot << " \"" << text << "\"";
            EXPECT_GE(*value, c.low) << m.race << "," << m.slot;
            EXPECT_LE(*value, c.high) << m.race << "," << m.slot;
            low = std::min(low, *value);
            high = std::max(high, *value);
        }
        // The checks in the loop name the record that leaves the range. These two require that
        // both ends are really reached, so a range that is too wide fails as well.
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
}

TEST(Compendium, LevelsFallWithinARace)
{
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 0; s < g_RaceCount[r]; ++s) {
            EXPECT_GE(LevelOf(r, s), 1) << r << "," << s;
            EXPECT_LE(LevelOf(r, s), 95) << r << "," << s;
            // Slot 0 has no predecessor to compare with. Equal levels next to each other are
            // allowed; only a rise within a race fails.
            if (s > 0) {
                EXPECT_LE(LevelOf(r, s), LevelOf(r, s - 1)) << r << "," << s;
            }
        }
    }
}

TEST(Compendium, NextIsDeterminedByLevel)
{
    std::map<int, int> nextByLevel;
    for (Demon m : Members()) {
        const std::optional<int> next = Decimal(Cell(m, DF_NEXT));
        ASSERT_TRUE(next) << m.race << "," << m.slot;
        // emplace leaves an existing entry alone, so it->second is the NEXT of the first record
        // seen at this level, and later records of that level must agree with it.
        const auto [it, added] = nextByLevel.emplace(LevelOf(m), *next);
        EXPECT_EQ(it->second, *next) << m.race << "," << m.slot << ": level " << it->first;
    }
    // A higher level always needs more.
    int previous = 0;
    // The map runs in rising order of level, so comparing neighbours is enough. Starting from 0
    // also requires the lowest level to need more than nothing.
    for (const auto& [level, next] : nextByLevel) {
        EXPECT_GT(next, previous) << "level " << level;
        previous = next;
    }
}

} // namespace
} // namespace zephalon
