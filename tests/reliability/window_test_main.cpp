// Runs the window's reliability tests under a QApplication on the offscreen
// platform. Home, settings, caches and runtime files live in directories of
// this process, so that parallel runs never meet and no file of the user's is touched.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char* argv[])
{
    // Test discovery runs the program without the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    const struct {
        const char* variable;
        const char* dir;
    } places[] = {
        {"HOME", ""}, {"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"},
        {"XDG_DATA_HOME", "data"}, {"XDG_RUNTIME_DIR", "runtime"},
    };
    for (const auto& place : places) {
        const QString path = home.filePath(QString::fromLatin1(place.dir));
        if (!QDir().mkpath(path))
            return 1;
        qputenv(place.variable, QFile::encodeName(path));
    }
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
