// The scripted navigator: user actions, one per line, applied to a started
// navigator through the same event map as the window.
//
//   select ID N      pick entry N (from 0) of list or combo ID
//   click ID         a button, check box or clickable caption
//   type ID TEXT     an edit's new text, or typing into a combo's text field;
//                    TEXT is the rest of the line after one space
//   spin ID up|down  an arrow of the up-down control
//   new              a new document: the first race is chosen afresh
//   dump [ID ...]    one line of JSON describing the named controls, or all
//
// Blank lines and lines starting with '#' are skipped. A UTF-8 byte-order mark
// may open the script.
#pragma once

#include "headless/headless_form.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace zephalon::cli {

// A script holds at most this many lines of at most this many bytes (line ends
// aside); whatever the input, memory and time stay bounded.
inline constexpr std::size_t kMaxLineBytes = 4096;
inline constexpr int kMaxScriptLines = 100000;

// Applies every line of `in`; stops at the first bad line, names its number on
// `err` and returns the bad-input status, else 0. Throws OutputFailure when a
// dump cannot be written to `out`.
int RunDrive(std::istream& in, std::ostream& out, std::ostream& err);

// The controls of `ids` (every control when empty) as one JSON object keyed by id:
// kind, text, lines, selected entry, checked and enabled state.
std::string DumpControls(const HeadlessForm& form, const std::vector<int>& ids);

} // namespace zephalon::cli
