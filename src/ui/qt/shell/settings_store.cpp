#include "ui/qt/shell/settings_store.h"

#include "ui/qt/shell/shell_strings.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace zephalon {

std::unique_ptr<QSettings> OpenProgramSettings()
{
    // The platform's store (the registry on Windows) unless another format has
    // been made the default.
#if defined(Q_OS_WIN)
    return std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope, strings::kSettingsKey, strings::kAppName);
#else
    // The file QSettings would use for the key and the application, named here so
    // that it is looked at before anything opens it; no other file is read.
    const QString extension = QSettings::defaultFormat() == QSettings::IniFormat ? QStringLiteral(".ini") : QStringLiteral(".conf");
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + strings::kSettingsKey + QLatin1Char('/') + strings::kAppName + extension;
    const QFileInfo file(path);
    if (file.exists() && (!file.isFile() || file.size() > kMaxSettingsFileBytes))
        return nullptr;
    // A dangling link would be followed when the file is written.
    if (file.isSymLink() && !file.exists())
        return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
#endif
}

} // namespace zephalon
