#include "ui/qt/shell/file_dialogs.h"

#include "ui/qt/shell/safe_files.h"
#include "ui/qt/shell/settings_store.h"
#include "ui/qt/shell/shell_strings.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>

#include <algorithm>
#include <optional>

namespace zephalon {

namespace {

// The folder the last dialog's file was in, kept with the recent files.
const QString kFolderKey = QStringLiteral("File Dialogs/Folder");
// The group Qt's file dialog keeps its own settings in.
const QString kDialogGroup = QStringLiteral("FileDialog");

// Where Qt's file dialog writes its settings.
QSettings QtOwnSettings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("QtProject"));
}

#if !defined(Q_OS_WIN)
// The folder of the user's Qt settings; reading the file is left to the check.
QString QtSettingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// Qt's settings file is read by the dialog without any check: a FIFO there
// would freeze the window, a device never ends. Checked as the program's own.
bool QtSettingsAreSound()
{
    const FileRead read = ReadOrdinaryFile(QtSettingsFolder() + QStringLiteral("/QtProject.conf"), kMaxSettingsFileBytes);
    return read.kind == FileKind::Missing || (read.kind == FileKind::Ordinary && !read.tooLarge);
}
#endif

// Puts back, when it goes, the values of Qt's own settings that the dialog
// changed, and leaves every other key as it is then, other programs' included.
// A settings file that is not sound is left alone: the dialog then keeps its
// settings in a folder of its own, dropped afterwards.
class QtSettingsKeeper {
public:
    QtSettingsKeeper()
    {
#if !defined(Q_OS_WIN)
        if (!QtSettingsAreSound()) {
            m_private.emplace();
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_private->path());
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_private->path());
            return;
        }
#endif
        QSettings settings = QtOwnSettings();
        // The user's own only: the system-wide ones seen through them stay where they are.
        settings.setFallbacksEnabled(false);
        m_file = settings.fileName();
        m_fileExisted = QFile::exists(m_file);
        settings.beginGroup(kDialogGroup);
        for (const QString& key : settings.allKeys())
            m_values.insert(key, settings.value(key));
    }

    ~QtSettingsKeeper()
    {
#if !defined(Q_OS_WIN)
        if (m_private) {
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QtSettingsFolder());
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QtSettingsFolder());
            return;
        }
        // Swapped for something else while the dialog was open.
        if (!QtSettingsAreSound())
            return;
#endif
        bool empty = false;
        {
            QSettings settings = QtOwnSettings();
            settings.setFallbacksEnabled(false);
            settings.beginGroup(kDialogGroup);
            for (const QString& key : settings.allKeys()) {
                if (!m_values.contains(key))
                    settings.remove(key);
            }
            for (auto it = m_values.begin(); it != m_values.end(); ++it) {
                if (settings.value(it.key()) != it.value())
                    settings.setValue(it.key(), it.value());
            }
            settings.endGroup();
            settings.sync();
            empty = settings.allKeys().isEmpty();
        }
        // A settings file that was not there before goes again.
        if (!m_fileExisted && empty)
            QFile::remove(m_file);
    }

    QtSettingsKeeper(const QtSettingsKeeper&) = delete;
    QtSettingsKeeper& operator=(const QtSettingsKeeper&) = delete;

private:
    QString m_file; // a file name, or a registry path on Windows
    bool m_fileExisted = false;
    QVariantMap m_values; // the dialog's group as it was
    std::optional<QTemporaryDir> m_private;
};

// Windows' own dialog, as the program's users know it; elsewhere Qt's, as the
// desktop's own may keep lists of files of its own.
QFileDialog::Options DialogOptions()
{
#if defined(Q_OS_WIN)
    return {};
#else
    return QFileDialog::DontUseNativeDialog;
#endif
}

// The folder of the last file chosen, while it is still there.
QString StartFolder()
{
    const QVariant folder = StoredSetting(kFolderKey);
    if (folder.typeId() != QMetaType::QString || folder.toString().isEmpty())
        return {};
    return ProbeFile(folder.toString()) == FileKind::Folder ? folder.toString() : QString();
}

// A control character, a line break above all, in a file name; shown escaped.
bool HasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString Escaped(const QString& text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace

QString AskFileToOpen(QWidget* parent)
{
    const QtSettingsKeeper keeper;
    return QFileDialog::getOpenFileName(parent, QString(), StartFolder(), QString(), nullptr, DialogOptions());
}

QString AskFileToSave(QWidget* parent, const QString& name)
{
    QString path;
    {
        const QtSettingsKeeper keeper;
        const QString folder = StartFolder();
        path = QFileDialog::getSaveFileName(parent, QString(), folder.isEmpty() ? name : QDir(folder).filePath(name),
            QString(), nullptr, DialogOptions() | QFileDialog::DontConfirmOverwrite);
    }
    if (path.isEmpty())
        return path;
    if (HasControlCharacter(QFileInfo(path).fileName())) {
        QMessageBox::warning(parent, strings::kAppName, strings::kSaveBadName.arg(Escaped(QDir::toNativeSeparators(path))));
        return {};
    }
    return path;
}

void KeepDialogFolder(const QString& file)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    if (StoredSetting(kFolderKey).toString() != folder)
        StoreSetting(kFolderKey, folder);
}

} // namespace zephalon
