// Runs the window tests under a QApplication in an environment of their own.
#include "private_environment.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char* argv[])
{
    // Unless a run chooses its platform, the plain run's screens (Wine passes a
    // Windows program no QT_ variable).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZEPHALON_PLAIN_SCREENS);
    // Test discovery runs the binary without the tests' environment; each test
    // process keeps its settings apart, as tests run in parallel.
    const zephalon::PrivateEnvironment environment;
    if (!environment.Ready())
        return 1;
    // The tests answer Qt's own file dialogs; the platform's are no widgets.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
