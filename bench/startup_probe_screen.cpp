// The Japanese-label window, its label also showing every character the
// program's first screen shows (given as the third argument), with the
// program's menu bar titles and its status bar: what any window showing that
// screen pays for on top of the label window, whatever its controls are made
// of. It ends once it is shown.
#include "startup_probe.h"
#include "ui/qt/form/dialog_units.h"
#include "ui/qt/shell/shell_strings.h"
#include "ui/qt/tools/window_strings.h"

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char* argv[])
{
    using namespace zephalon;
    using namespace zephalon::bench;
    Mark("main");
    if (argc != 4)
        return 2;
    QApplication application(argc, argv);
    Mark("application");
    LoadFont(DialogFont());
    Mark("fonts");
    QMainWindow window;
    for (const QString& title : {strings::kMenuFile, strings::kMenuView, strings::kMenuTools, strings::kMenuHelp})
        window.menuBar()->addMenu(title);
    window.statusBar()->showMessage(strings::kReady);
    auto* label = new QLabel(QStringLiteral("合体可能種族\n") + QString::fromUtf8(argv[3]));
    label->setWordWrap(true);
    window.setCentralWidget(label);
    Mark("widgets");
    return ShowAtSize(window, 3, argv);
}
