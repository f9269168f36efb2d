/*
 * Normalizes UTF-8 text to NFC one well-formed stretch at a time. NormalizeNfc decodes and fully
 * decomposes code points into a buffer; AppendComposed sorts the marks in it, composes what it can
 * and writes the result out. A malformed byte flushes the buffer first, which keeps the output in
 * order and stops composition across the byte. The tables are searched by bisection and so must
 * stay sorted by the keys the searches compare.
 */
#include "text/nfc.h"

#include "text/utf8.h"

#include <algorithm>

namespace zephalon {

namespace {

struct CanonicalDecomposition {
    char32_t cp;
    char32_t first;
    char32_t second; // 0 for a decomposition into one code point
};

struct CanonicalComposition {
    char32_t first;
    char32_t second;
    char32_t composite;
};

// An inclusive range of code points that share one class; the runs must be in ascending order and
// must not overlap.
struct CombiningClassRun {
    char32_t first;
    char32_t last;
    int combiningClass;
};

#include "text/nfc_tables.inc"

// Hangul syllables decompose and compose by arithmetic, not by table.
constexpr char32_t kSyllableBase = 0xAC00;
constexpr char32_t kLeadBase = 0x1100;
constexpr char32_t kVowelBase = 0x1161;
// One below the first trailing consonant, so that trail index 0 can mean a syllable without one.
constexpr char32_t kTrailBase = 0x11A7;
constexpr char32_t kVowelCount = 21;
constexpr char32_t kTrailCount = 28;
constexpr char32_t kSyllableCount = 19 * kVowelCount * kTrailCount;

// Appends the full decomposition of cp, or cp itself when it has none. For U+AC01 the index is 1,
// which gives U+1100, U+1161 and, from the remainder 1, U+11A8.
void Decompose(char32_t cp, std::u32string& out)
{
    if (cp >= kSyllableBase && cp < kSyllableBase + kSyllableCount) {
        const char32_t index = cp - kSyllableBase;
        out += kLeadBase + index / (kVowelCount * kTrailCount);
        out += kVowelBase + index % (kVowelCount * kTrailCount) / kTrailCount;
        if (index % kTrailCount != 0)
            out += kTrailBase + index % kTrailCount;
        return;
    }
    const auto* end = std::end(kDecompositions);
    const auto* it = std::lower_bound(std::begin(kDecompositions), end, cp,
        [](const CanonicalDecomposition& d, char32_t c) { return d.cp < c; });
    if (it == end || it->cp != cp) {
        out += cp;
        return;
    }
    // The parts may decompose further, so each goes through the same steps until nothing more
    // splits.
    Decompose(it->first, out);
    if (it->second != 0)
        Decompose(it->second, out);
}

// 0 when the two do not compose.
char32_t Compose(char32_t first, char32_t second)
{
    if (first >= kLeadBase && first < kLeadBase + 19 && second >= kVowelBase && second < kVowelBase + kVowelCount)
        return kSyllableBase + ((first - kLeadBase) * kVowelCount + (second - kVowelBase)) * kTrailCount;
    // Only a syllable without a trailing consonant can take one, and kTrailBase itself is excluded
    // because it stands for none.
    if (first >= kSyllableBase && first < kSyllableBase + kSyllableCount && (first - kSyllableBase) % kTrailCount == 0
        && second > kTrailBase && second < kTrailBase + kTrailCount)
        return first + (second - kTrailBase);
    const auto* end = std::end(kCompositions);
    const auto* it = std::lower_bound(std::begin(kCompositions), end, std::pair(first, second),
        [](const CanonicalComposition& c, std::pair<char32_t, char32_t> key) {
            return std::pair(c.first, c.second) < key;
        });
    return it != end && it->first == first && it->second == second ? it->composite : 0;
}

// Decomposed, in canonical order, then composed: the steps of Unicode's Annex 15.
void AppendComposed(std::string& out, const std::u32string& decomposed)
{
    std::u32string points = decomposed;
    // Each run of marks in the order of their classes, equal classes as they came.
    for (std::size_t i = 0; i < points.size();) {
        std::size_t end = i;
        while (end < points.size() && CombiningClass(points[end]) != 0)
            ++end;
        // The sort must be stable: marks of equal class keep their typed order, which carries
        // meaning.
        std::stable_sort(points.begin() + static_cast<std::ptrdiff_t>(i), points.begin() + static_cast<std::ptrdiff_t>(end),
            [](char32_t a, char32_t b) { return CombiningClass(a) < CombiningClass(b); });
        // An empty run means a starter at i, which has to be stepped over or the loop would never
        // advance.
        i = end == i ? i + 1 : end;
    }
    if (points.empty())
        return;
    std::size_t starter = 0;
    // A text that begins with a mark has no starter to compose with.
    int lastClass = CombiningClass(points[0]) == 0 ? 0 : 256;
    // The result is compacted in place. kept never passes i, so no unread point is overwritten.
    std::size_t kept = 1;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const char32_t cp = points[i];
        const int cpClass = CombiningClass(cp);
        const char32_t composite = lastClass < 256 ? Compose(points[starter], cp) : 0;
        // A mark reaches the starter only if no kept mark of the same or a higher class stands
        // between. The letter a with U+0302 (class 230) and U+0323 (220) is sorted to U+0323
        // first, giving U+1EA1, and then U+0302 makes it U+1EAD.
        if (composite != 0 && (lastClass < cpClass || lastClass == 0)) {
            points[starter] = composite;
            continue;
        }
        if (cpClass == 0) {
            starter = kept;
            lastClass = 0;
        } else {
            lastClass = cpClass;
        }
        points[kept++] = cp;
    }
    points.resize(kept);
    for (const char32_t cp : points)
        AppendUtf8(out, cp);
}

} // namespace

int CombiningClass(char32_t cp)
{
    const auto* end = std::end(kCombiningClasses);
    // Finds the first run starting after cp; the run before it is the only one that can contain
    // cp, and its last decides.
    const auto* it = std::upper_bound(std::begin(kCombiningClasses), end, cp,
        [](char32_t c, const CombiningClassRun& run) { return c < run.first; });
    if (it == std::begin(kCombiningClasses))
        return 0;
    --it;
    return cp <= it->last ? it->combiningClass : 0;
}

std::string NormalizeNfc(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::u32string decomposed;
    while (!text.empty()) {
        char32_t cp;
        const std::size_t length = DecodeUtf8(text, cp);
        if (length == 0) {
            AppendComposed(out, decomposed);
            decomposed.clear();
            out += text.front();
            text.remove_prefix(1);
            continue;
        }
        Decompose(cp, decomposed);
        text.remove_prefix(length);
    }
    AppendComposed(out, decomposed);
    return out;
}

} // namespace zephalon
