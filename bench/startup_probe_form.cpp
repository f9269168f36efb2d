// The form's widgets alone, as the program makes them, in a main window of the
// given size with the font the program sets: no controller, no first update, no
// menu or status bar. It ends once it is shown.
#include "ui/qt/dialog_units.h"
#include "ui/qt/qt_navigator_form.h"
#include "startup_probe.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setFont(zephalon::DialogFont());
    QMainWindow window;
    window.setCentralWidget(new zephalon::QtNavigatorForm);
    return zephalon::bench::ShowAtSize(window, argc, argv);
}
