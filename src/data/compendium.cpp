#include "data/compendium.h"

namespace zephalon {

const int g_RaceCount[kRaceCount] = {
    6, 5, 4, 5, 8, 6, 9, 9, 9, 7, 6, 6, 6, 6, 9, 9, // 魔神 .. 鬼女
    7, 5, 6, 7, 7, 4, 2, 3, 2, 4, 1, 1, 1, 4, 4, // 邪神 .. 御霊
};

int ReadNumber(std::string_view text)
{
    std::size_t i = 0;
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Saturate instead of overflowing on absurdly long digit runs typed by a user.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value <= 2147483648LL)
            value = value * 10 + (text[i] - '0');
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return 2147483647;
    if (value < -2147483648LL)
        return -2147483647 - 1;
    return static_cast<int>(value);
}

} // namespace zephalon
