#include "rules/fusion_rules.h"

namespace zephalon {

bool MembersReach(int a, int b, LevelWindow window)
{
    for (int j = 0; j < g_RaceCount[a]; ++j) {
        for (int k = 0; k < g_RaceCount[b]; ++k) {
            if (window.Contains(LevelOf(a, j), LevelOf(b, k)))
                return true;
        }
    }
    return false;
}

int MemberMadeBy(int raceIndex, int x, int y)
{
    for (int slot = 0; slot < g_RaceCount[raceIndex]; ++slot) {
        if (TargetWindow(raceIndex, slot).Contains(x, y))
            return slot;
    }
    return -1;
}

} // namespace zephalon
