// The program started as main.cpp starts it, ending once its window is shown.
#include "ui/qt/shell/korvo_app.h"
#include "ui/qt/shell/main_frame.h"
#include "startup_probe.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    using namespace zephalon::bench;
    Mark("main");
    QApplication application(argc, argv);
    Mark("application");
    zephalon::CKorvoApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    // The first update is done: InitInstance makes the new document before it shows the frame.
    Mark("initialised");
    new ShownReport(*app.MainFrame());
    const int status = QApplication::exec();
    app.ExitInstance();
    return status;
}
