// An empty Qt main window of the given size, started the way the program starts,
// ending once it is shown.
#include "startup_probe.h"

int main(int argc, char* argv[])
{
    zephalon::bench::Mark("main");
    QApplication application(argc, argv);
    zephalon::bench::Mark("application");
    QMainWindow window;
    return zephalon::bench::ShowAtSize(window, argc, argv);
}
