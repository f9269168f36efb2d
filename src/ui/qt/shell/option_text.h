// What the command line's options print before the program ends: the text of
// --help and --version, and the usage a mistyped command line is answered with.
#pragma once

namespace zephalon {

// Writes UTF-8 text to standard output. On Windows a program of the window
// subsystem run from a console has no standard output of its own unless it was
// redirected: there the text goes to the console it was started from.
void PrintOptionText(const char* text);

// The same for standard error, which a console shows on the same screen.
void PrintUsageError(const char* text);

} // namespace zephalon
