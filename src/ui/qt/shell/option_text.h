// The text of an option that prints and ends the program (--help, --version).
#pragma once

namespace zephalon {

// Writes UTF-8 text to standard output. On Windows a program of the window
// subsystem run from a console has no standard output of its own unless it was
// redirected: there the text goes to the console it was started from.
void PrintOptionText(const char* text);

} // namespace zephalon
