// The program's settings, where the recent-file list, the planner's owned demons
// and the tool windows' places are kept: on Windows the settings key in the
// registry, elsewhere one file in the user's configuration folder.
//
// Every change is made to what is stored now: the store is read again under its
// lock, changed and written back, so that two running windows each add or remove
// only what their user changed. A file is written whole or not at all (the old
// one stays when the disk is full). A store or lock that is not an ordinary file
// (a FIFO would block the program, a device never ends), or that is far larger
// than anything the program writes, is neither read nor written.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace zephalon {

// Larger than the program's settings ever grow, smaller than anything that hurts.
inline constexpr qint64 kMaxSettingsFileBytes = 1024 * 1024;
// How long a change waits for another run of the program to finish its own.
inline constexpr int kSettingsLockWaitMs = 2000;

// The values stored, by key ("Group/Name"), or nothing when the store must be left alone.
std::optional<QVariantMap> ReadProgramSettings();

// Applies `change` to the values stored now, under the store's lock, and writes
// them back if they changed. False when the change could not be kept; the user
// is then told, once a run.
bool ChangeProgramSettings(const std::function<void(QVariantMap&)>& change);

// One stored value; an invalid QVariant when it is missing or the store unreadable.
// A stored value may be anything another program or an older run left: check its
// type and range before use.
QVariant StoredSetting(const QString& key);
// Stores one value; an invalid QVariant removes the key.
bool StoreSetting(const QString& key, const QVariant& value);

// Who tells the user that a change was not kept: given the file and the reason,
// called at most once from this call on. None: nobody is told.
void SetSettingsFailureNotice(std::function<void(const QString& file, const QString& reason)> notice);

// The file of the store, or on Windows the registry key's path.
QString ProgramSettingsLocation();

} // namespace zephalon
