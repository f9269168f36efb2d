// Runs the window's reliability tests under a QApplication in an environment of
// their own, so that parallel runs never meet and no file of the user's is touched.
#include "private_environment.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char* argv[])
{
    const zephalon::PrivateEnvironment environment;
    if (!environment.Ready())
        return 1;
    // The tests answer Qt's own file dialogs; the platform's are no widgets.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
