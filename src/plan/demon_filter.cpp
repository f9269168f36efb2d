#include "plan/demon_filter.h"

#include "data/compendium.h"

#include <algorithm>
#include <vector>

namespace zephalon {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i` and moves past it; a malformed sequence gives U+FFFD
// and moves one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t cp = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + length > text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return cp;
}

void Append(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Half-width katakana U+FF66 to U+FF9D as their full-width letters.
constexpr char16_t kHalfWidthKana[] = {
    u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ', u'ュ', u'ョ', u'ッ', u'ー',
    u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ', u'コ',
    u'サ', u'シ', u'ス', u'セ', u'ソ', u'タ', u'チ', u'ツ', u'テ', u'ト',
    u'ナ', u'ニ', u'ヌ', u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ', u'ホ',
    u'マ', u'ミ', u'ム', u'メ', u'モ', u'ヤ', u'ユ', u'ヨ',
    u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン',
};

bool TakesVoicedMark(char32_t kana)
{
    return std::u32string_view(U"カキクケコサシスセソタチツテトハヒフヘホウワヲ").find(kana) != std::u32string_view::npos;
}

bool TakesSemiVoicedMark(char32_t kana)
{
    return std::u32string_view(U"ハヒフヘホ").find(kana) != std::u32string_view::npos;
}

char32_t Voiced(char32_t kana)
{
    switch (kana) {
    case U'ウ':
        return U'ヴ';
    case U'ワ':
        return U'ヷ';
    case U'ヲ':
        return U'ヺ';
    default:
        return kana + 1;
    }
}

// Every demon's name and skills, folded once.
struct FoldedTexts {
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

std::string FoldKana(std::string_view utf8)
{
    std::u32string folded;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = NextCodePoint(utf8, i);
        if (cp >= U'ぁ' && cp <= U'ゖ')
            cp += U'ァ' - U'ぁ';
        else if (cp == U'ゝ' || cp == U'ゞ')
            cp += U'ヽ' - U'ゝ';
        else if (cp >= 0xFF66 && cp <= 0xFF9D)
            cp = kHalfWidthKana[cp - 0xFF66];
        else if (cp >= 0xFF01 && cp <= 0xFF5E)
            cp -= 0xFF01 - U'!';
        else if (cp == U'\u3000')
            cp = U' ';
        if (cp >= U'A' && cp <= U'Z')
            cp += U'a' - U'A';
        // A voiced mark joins the letter before it where the pair has a letter of its own.
        const bool voiced = cp == 0xFF9E || cp == 0x3099 || cp == 0x309B;
        const bool semiVoiced = cp == 0xFF9F || cp == 0x309A || cp == 0x309C;
        if (voiced || semiVoiced) {
            if (!folded.empty() && voiced && TakesVoicedMark(folded.back())) {
                folded.back() = Voiced(folded.back());
                continue;
            }
            if (!folded.empty() && semiVoiced && TakesSemiVoicedMark(folded.back())) {
                folded.back() += 2;
                continue;
            }
            cp = voiced ? 0x309B : 0x309C;
        }
        if (cp == U'・' || cp == 0xFF65)
            continue;
        folded += cp;
    }
    std::string out;
    out.reserve(utf8.size());
    for (const char32_t cp : folded)
        Append(out, cp);
    return out;
}

int AffinityRank(std::string_view mark)
{
    if (mark.empty())
        return 1;
    constexpr std::string_view order[] = {"弱", "", "強", "無", "反", "吸"};
    for (int rank = 0; rank < 6; ++rank) {
        if (order[rank] == mark)
            return rank;
    }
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

bool DemonFilter::AffinityMatches(Demon demon) const
{
    const DemonCriteria& c = m_criteria;
    if (c.affinityField < 0 && c.mark.empty())
        return true;
    const int first = c.affinityField < 0 ? DF_PHYSICAL : c.affinityField;
    const int last = c.affinityField < 0 ? DF_MIND : c.affinityField;
    for (int f = first; f <= last; ++f) {
        const std::string_view mark = Cell(demon.race, demon.slot, static_cast<DemonField>(f));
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
    const int level = LevelOf(demon.race, demon.slot);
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
    return m_text.TextFound(row.partner) || (row.outcome.demon && m_text.TextFound(*row.outcome.demon));
}

} // namespace zephalon
