/*
 * Pairs an up-down control with its edit by their places in the form template, and computes
 * positions as plain numbers, leaving it to the form to store and show them.
 */
#include "form/up_down.h"

#include "data/compendium.h"
#include "form/control_ids.h"
#include "form/form_template.h"

#include <algorithm>

namespace zephalon {

int UpDownBuddy(int upDownId)
{
    const auto form = NavigatorTemplate();
    // Starts at 1 because the buddy is the entry before; the first entry has none.
    for (std::size_t i = 1; i < form.size(); ++i) {
        if (form[i].id == upDownId && form[i].kind == ControlKind::UpDown)
            return form[i - 1].kind == ControlKind::Edit ? form[i - 1].id : IDC_STATIC;
    }
    return IDC_STATIC;
}

int ClampedPosition(int pos, int lower, int upper)
{
    return std::clamp(pos, std::min(lower, upper), std::max(lower, upper));
}

int SteppedPosition(std::string_view buddyText, int lower, int upper, bool up)
{
    const int low = std::min(lower, upper);
    const int high = std::max(lower, upper);
    // Held first, then stepped, so the result is at most one past an end: in 0 to 100, "100"
    // stepped up gives 101 and wraps to 0.
    const int next = ClampedPosition(ReadNumber(buddyText), low, high) + (up ? 1 : -1);
    if (next > high)
        return low;
    if (next < low)
        return high;
    return next;
}

} // namespace zephalon
