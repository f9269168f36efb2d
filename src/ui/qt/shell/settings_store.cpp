/*
 * Reads and changes the program's settings as one map of full keys to values, kept in the registry
 * or in a file. A change runs under a lock file: read what is stored now, let the caller edit the
 * map, then write it if it differs. Settings that cannot be read are never written over, since the
 * change stops before the caller's edit. A failed change is told through a notice that fires once,
 * so it has to be set before the changes it should cover.
 */
#include "ui/qt/shell/settings_store.h"

#include "ui/qt/shell/safe_files.h"
#include "ui/qt/shell/shell_strings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace zephalon {

namespace {

// A static inside the function is made on first use, so it is ready even for a call during
// start-up of other static objects.
std::function<void(const QString&, const QString&)>& FailureNotice()
{
    static std::function<void(const QString&, const QString&)> notice;
    return notice;
}

// The notice is taken out before it is called, so one that changes settings itself and fails again
// does not call itself.
void TellFailure(const QString& reason)
{
    // Once: the notice is dropped as it is given.
    if (const auto notice = std::exchange(FailureNotice(), nullptr))
        notice(ProgramSettingsLocation(), reason);
}

// The registry on Windows, unless the store has been made a file there.
bool StoreIsRegistry()
{
#if defined(Q_OS_WIN)
    return QSettings::defaultFormat() == QSettings::NativeFormat;
#else
    return false;
#endif
}

// Also used when the store is the registry: the lock file is named after this path.
QString StoreFile()
{
#if defined(Q_OS_WIN)
    return QSettings(QSettings::IniFormat, QSettings::UserScope, strings::kSettingsKey, strings::kAppName).fileName();
#else
    // The file QSettings would use for the key and the application.
    const QString extension = QSettings::defaultFormat() == QSettings::IniFormat ? QStringLiteral(".ini") : QStringLiteral(".conf");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + strings::kSettingsKey
        + QLatin1Char('/') + strings::kAppName + extension;
#endif
}

std::unique_ptr<QSettings> Registry()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, strings::kSettingsKey, strings::kAppName);
}

// The settings text is read and written by Qt's own parser, on copies in a
// folder of this call's own: no file of the user's is opened by it.
class ScratchFile {
public:
    const QString& Name() const { return m_name; }

private:
    // Declared before the name, whose initialiser needs the folder to exist. The folder and its
    // contents go when the object does.
    QTemporaryDir m_dir;
    QString m_name = m_dir.isValid() ? m_dir.filePath(QStringLiteral("settings.ini")) : QString();
};

std::optional<QVariantMap> Parse(const QByteArray& bytes)
{
    const ScratchFile scratch;
    const QString& name = scratch.Name();
    QFile copy(name);
    if (name.isEmpty() || !copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size())
        return std::nullopt;
    // Closed first, so that the bytes are in the file when QSettings reads it.
    copy.close();
    std::optional<QVariantMap> values;
    {
        const QSettings settings(name, QSettings::IniFormat);
        // Text the parser rejects gives no values at all, which keeps a later change from
        // replacing it with a partial map.
        if (settings.status() == QSettings::NoError) {
            values.emplace();
            for (const QString& key : settings.allKeys())
                values->insert(key, settings.value(key));
        }
    }
    return values;
}

std::optional<QByteArray> Serialise(const QVariantMap& values)
{
    const ScratchFile scratch;
    const QString& name = scratch.Name();
    if (name.isEmpty())
        return std::nullopt;
    {
        QSettings settings(name, QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value());
        // Written now and not in the destructor, so that the status tells whether it worked.
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return std::nullopt;
    }
    QFile file(name);
    std::optional<QByteArray> bytes;
    // QSettings need not create a file when nothing was set, so an empty map gives empty bytes
    // without looking for one.
    if (values.isEmpty())
        bytes.emplace();
    else if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    return bytes;
}

// No values means the read failed, for the given reason; an empty map is a good read of a store
// with nothing in it.
struct Read {
    std::optional<QVariantMap> values;
    QString reason;
};

Read ReadFile(const QString& file)
{
    const FileRead read = ReadOrdinaryFile(file, kMaxSettingsFileBytes);
    switch (read.kind) {
    case FileKind::Missing:
        // Not a failure: the first change starts from an empty map and creates the file.
        return {QVariantMap(), {}};
    case FileKind::Ordinary:
        if (read.tooLarge)
            return {std::nullopt, strings::kReasonTooLarge};
        if (std::optional<QVariantMap> values = Parse(read.bytes))
            return {std::move(values), {}};
        return {std::nullopt, strings::kReasonUnreadable};
    case FileKind::Folder:
    case FileKind::Other:
        return {std::nullopt, strings::kReasonNotAFile};
    case FileKind::Unreadable:
        break;
    }
    return {std::nullopt, read.reason};
}

Read ReadRegistry()
{
    const std::unique_ptr<QSettings> settings = Registry();
    if (settings->status() != QSettings::NoError)
        return {std::nullopt, strings::kReasonUnreadable};
    QVariantMap values;
    for (const QString& key : settings->allKeys())
        values.insert(key, settings->value(key));
    return {std::move(values), {}};
}

// Removes the keys the change dropped, then sets all that remain. A key in neither map is left
// alone.
bool WriteRegistry(const QVariantMap& before, const QVariantMap& after, QString* reason)
{
    const std::unique_ptr<QSettings> settings = Registry();
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()))
            settings->remove(it.key());
    }
    for (auto it = after.begin(); it != after.end(); ++it)
        settings->setValue(it.key(), it.value());
    settings->sync();
    if (settings->status() == QSettings::NoError)
        return true;
    *reason = strings::kReasonNoPermission;
    return false;
}

// The lock lasts until this function returns, by whichever path, so no other run can store between
// the read and the write. The callback runs inside it and must not change settings itself: the
// inner call would wait for this same lock and fail as busy.
bool Change(const std::function<void(QVariantMap&)>& change, QString* reason)
{
    const QString file = StoreFile();
    const FileLock lock(file + QStringLiteral(".lock"), kSettingsLockWaitMs);
    if (!lock.Held()) {
        *reason = lock.Reason();
        return false;
    }
    const Read read = StoreIsRegistry() ? ReadRegistry() : ReadFile(file);
    if (!read.values) {
        *reason = read.reason;
        return false;
    }
    QVariantMap values = *read.values;
    change(values);
    if (StoreIsRegistry())
        return values == *read.values || WriteRegistry(*read.values, values, reason);
    // Compared as written, as a value read back is a text where an int was set.
    const std::optional<QByteArray> before = Serialise(*read.values);
    const std::optional<QByteArray> after = Serialise(values);
    // Without the new text there is nothing to write. If only the old text failed, the two compare
    // as different and the file is written.
    if (!after) {
        *reason = strings::kReasonUnreadable;
        return false;
    }
    return after == before || ReplaceFileContents(file, *after, reason);
}

} // namespace

QString ProgramSettingsLocation()
{
    return StoreIsRegistry() ? Registry()->fileName() : StoreFile();
}

std::optional<QVariantMap> ReadProgramSettings()
{
    // Takes no lock, as a settings file is replaced whole: a reader gets the old text or the new.
    // The reason for a failure is dropped and no notice is given.
    return StoreIsRegistry() ? ReadRegistry().values : ReadFile(StoreFile()).values;
}

bool ChangeProgramSettings(const std::function<void(QVariantMap&)>& change)
{
    QString reason;
    if (Change(change, &reason))
        return true;
    TellFailure(reason);
    return false;
}

QVariant StoredSetting(const QString& key)
{
    const std::optional<QVariantMap> values = ReadProgramSettings();
    // An invalid value stands both for a key that is not stored and for settings that cannot be
    // read.
    return values ? values->value(key) : QVariant();
}

bool StoreSetting(const QString& key, const QVariant& value)
{
    return ChangeProgramSettings([&key, &value](QVariantMap& values) {
        // An invalid value removes the key, so storing what StoredSetting gave for an absent key
        // leaves it absent.
        if (value.isValid())
            values.insert(key, value);
        else
            values.remove(key);
    });
}

void SetSettingsFailureNotice(std::function<void(const QString& file, const QString& reason)> notice)
{
    FailureNotice() = std::move(notice);
}

} // namespace zephalon
