/*
 * Folds a text to one comparable spelling in a single pass over its code points. Each is first
 * mapped to full-width katakana or lower-case ASCII where it has such a form, and only then tested
 * as a voiced mark, because the mark tests look at the already folded letter before it. The result
 * is collected as UTF-32, so that a mark can still change the last letter, and encoded at the end.
 */
#include "text/kana_fold.h"

#include "text/utf8.h"

namespace zephalon {

namespace {

// Half-width katakana U+FF66 to U+FF9D as their full-width letters.
constexpr char16_t kHalfWidthKana[] = {
    u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ', u'ュ', u'ョ', u'ッ', u'ー',
    u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ', u'コ',
    u'サ', u'シ', u'ス', u'セ', u'ソ', u'タ', u'チ', u'ツ', u'テ', u'ト',
    u'ナ', u'ニ', u'ヌ', u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ', u'ホ',
    u'マ', u'ミ', u'ム', u'メ', u'モ', u'ヤ', u'ユ', u'ヨ',
    u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン'};

bool TakesVoicedMark(char32_t kana)
{
    return std::u32string_view(U"カキクケコサシスセソタチツテトハヒフヘホウワヲ").find(kana) != std::u32string_view::npos;
}

bool TakesSemiVoicedMark(char32_t kana)
{
    return std::u32string_view(U"ハヒフヘホ").find(kana) != std::u32string_view::npos;
}

// Unicode puts most voiced letters right after their plain ones, カ U+30AB before ガ U+30AC; the
// three cases here are the exceptions.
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
        // Runs after the width mapping, so full-width Ａ becomes A and then a.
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
                // The semi-voiced letter follows the voiced one: ハ U+30CF, バ U+30D0, パ U+30D1.
                folded.back() += 2;
                continue;
            }
            // A mark that cannot join is kept in its spacing form, so its three encodings still
            // compare equal.
            cp = voiced ? 0x309B : 0x309C;
        }
        if (cp == U'・' || cp == 0xFF65)
            continue;
        folded += cp;
    }
    std::string out;
    out.reserve(utf8.size());
    for (const char32_t cp : folded)
        AppendUtf8(out, cp);
    return out;
}

} // namespace zephalon
