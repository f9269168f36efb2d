// The program's settings, where the recent-file list and the planner's owned
// demons are kept: on Windows the settings key in the registry, elsewhere one
// file in the user's configuration folder. A file that is not an ordinary file
// (a FIFO would block the program at start-up, a device never ends) or that is
// far larger than anything the program writes is neither read nor written.
#pragma once

#include <QSettings>

#include <memory>

namespace zephalon {

// Larger than the program's settings ever grow, smaller than anything that hurts.
inline constexpr qint64 kMaxSettingsFileBytes = 1024 * 1024;

// The settings, or nullptr when the store must be left alone.
std::unique_ptr<QSettings> OpenProgramSettings();

} // namespace zephalon
