// The up-down control's behaviour, the same on every form: its buddy is the edit
// that the template places just before it, its position is written into the buddy,
// and its arrows step from the number in the buddy, wrapping around at the ends.
#pragma once

#include <string_view>

namespace zephalon {

// The id of an up-down control's buddy, or IDC_STATIC when it has none.
[[nodiscard]] int UpDownBuddy(int upDownId);

// A position held in the range, whichever way round its ends are given.
[[nodiscard]] int ClampedPosition(int pos, int lower, int upper);

// Where an arrow moves the position: the buddy's text read as a number and held in
// the range, one step up or down; past one end it wraps around to the other.
[[nodiscard]] int SteppedPosition(std::string_view buddyText, int lower, int upper, bool up);

} // namespace zephalon
