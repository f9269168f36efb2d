// A Qt program of the tests or the benchmarks runs on the offscreen platform unless
// another is chosen, with its home, settings, caches, data and runtime files in a
// temporary folder of its own, for its whole run and every program it starts:
// parallel runs never meet, and nothing of the user's is read or written. On
// Windows the settings are kept in that folder for this process only.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace zephalon {

class PrivateEnvironment {
public:
    PrivateEnvironment()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!m_home.isValid())
            return;
        // Others may pass through the home folder to what a test lets them read.
        QFile::setPermissions(m_home.path(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther);
        const struct {
            const char* variable;
            const char* dir;
        } places[] = {
            {"HOME", ""}, {"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"},
            {"XDG_DATA_HOME", "data"}, {"XDG_RUNTIME_DIR", "runtime"}};
        for (const auto& place : places) {
            const QString path = m_home.filePath(QString::fromLatin1(place.dir));
            if (!QDir().mkpath(path) || !qputenv(place.variable, QFile::encodeName(path)))
                return;
        }
        // Qt refuses a runtime folder that others may enter.
        QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#ifdef Q_OS_WIN
        // The platform's store is the registry, which no environment moves: the
        // program's settings go to a file in the private folder instead.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_home.filePath(QStringLiteral("config")));
#endif
        m_ready = true;
    }

    PrivateEnvironment(const PrivateEnvironment&) = delete;
    PrivateEnvironment& operator=(const PrivateEnvironment&) = delete;

    bool Ready() const { return m_ready; }

private:
    QTemporaryDir m_home;
    bool m_ready = false;
};

} // namespace zephalon
