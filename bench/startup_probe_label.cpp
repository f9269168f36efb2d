// A main window of the given size showing one Japanese label in the dialog font:
// what every window with Japanese text pays for, the font configuration and the
// font. It ends once it is shown.
#include "ui/qt/form/dialog_units.h"
#include "startup_probe.h"

#include <QLabel>

int main(int argc, char* argv[])
{
    using namespace zephalon::bench;
    Mark("main");
    QApplication application(argc, argv);
    Mark("application");
    LoadFont(zephalon::DialogFont());
    Mark("fonts");
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("合体可能種族")));
    Mark("widgets");
    return ShowAtSize(window, argc, argv);
}
