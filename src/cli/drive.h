// The scripted navigator: user actions, one per line, applied to a started
// navigator through the same event map as the window.
//
//   select ID N      pick entry N (from 0) of list or combo ID
//   click ID         a button, check box or clickable caption
//   type ID TEXT     an edit's new text, or typing into a combo's text field;
//                    TEXT is the rest of the line after one space
//   spin ID up|down  an arrow of the up-down control
//   dump [ID ...]    one line of JSON describing the named controls, or all
//
// Blank lines and lines starting with '#' are skipped.
#pragma once

#include "headless/headless_form.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace zephalon::cli {

// Applies every line of `in`; stops at the first bad line, names its number on
// `err` and returns the bad-input status, else 0.
int RunDrive(std::istream& in, std::ostream& out, std::ostream& err);

// The controls of `ids` (every control when empty) as one JSON object keyed by id:
// kind, text, lines, selected entry, checked and enabled state.
std::string DumpControls(const HeadlessForm& form, const std::vector<int>& ids);

} // namespace zephalon::cli
