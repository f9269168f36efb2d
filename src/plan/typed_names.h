// A demon chosen by a typed name, as the tools' demon choices take one: the
// level list's entries are offered where their labels hold what is typed, kana
// and width folded.
#pragma once

#include <string_view>
#include <vector>

namespace zephalon {

// The level-list positions, in order, of the entries whose label holds the typed
// text, folded, spaces around it left out; every entry for a text of spaces or none.
[[nodiscard]] std::vector<int> OfferedEntries(std::string_view typed);

// The entry Enter on the typed text picks with no offer moved to: the one whose
// demon's name is the text, folded, else the first one offered (an entry's whole
// label offers that entry alone); -1 for a text of spaces or none, or one that
// matches nothing.
[[nodiscard]] int EnteredEntry(std::string_view typed);

} // namespace zephalon
