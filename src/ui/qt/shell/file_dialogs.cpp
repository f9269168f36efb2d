#include "ui/qt/shell/file_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QVariant>

#include <utility>
#include <vector>

namespace zephalon {

namespace {

// Where Qt's file dialog writes its settings.
QSettings QtOwnSettings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("QtProject"));
}

// Takes a copy of Qt's own settings and puts it back when it goes.
class QtSettingsKeeper {
public:
    QtSettingsKeeper()
    {
        QSettings settings = QtOwnSettings();
        // The user's own only: the system-wide ones seen through them stay where they are.
        settings.setFallbacksEnabled(false);
        m_file = settings.fileName();
        m_fileExisted = QFile::exists(m_file);
        for (const QString& key : settings.allKeys())
            m_values.emplace_back(key, settings.value(key));
    }

    ~QtSettingsKeeper()
    {
        {
            QSettings settings = QtOwnSettings();
            settings.clear();
            for (const auto& [key, value] : m_values)
                settings.setValue(key, value);
            settings.sync();
        }
        // A settings file that was not there before goes again.
        if (!m_fileExisted && m_values.empty())
            QFile::remove(m_file);
    }

    QtSettingsKeeper(const QtSettingsKeeper&) = delete;
    QtSettingsKeeper& operator=(const QtSettingsKeeper&) = delete;

private:
    QString m_file; // a file name, or a registry path on Windows
    bool m_fileExisted = false;
    std::vector<std::pair<QString, QVariant>> m_values;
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

} // namespace

QString AskFileToOpen(QWidget* parent)
{
    const QtSettingsKeeper keeper;
    return QFileDialog::getOpenFileName(parent, QString(), QString(), QString(), nullptr, DialogOptions());
}

QString AskFileToSave(QWidget* parent, const QString& name)
{
    const QtSettingsKeeper keeper;
    return QFileDialog::getSaveFileName(
        parent, QString(), name, QString(), nullptr, DialogOptions() | QFileDialog::DontConfirmOverwrite);
}

} // namespace zephalon
