// The program's start-up taken apart, to show where its time goes: the steps
// that starting it with no file takes, one after another, each marked. It ends
// once its window is shown.
#include "ui/qt/shell/app_icon.h"
#include "ui/qt/form/dialog_units.h"
#include "ui/qt/shell/main_frame.h"
#include "ui/qt/shell/recent_file_list.h"
#include "ui/qt/shell/shell_strings.h"
#include "startup_probe.h"

int main(int argc, char* argv[])
{
    using namespace zephalon;
    using namespace zephalon::bench;
    Mark("main");
    QApplication application(argc, argv);
    Mark("application");
    LoadFont(DialogFont());
    Mark("fonts");
    RecentFileList recentFiles;
    recentFiles.Load();
    CMainFrame frame(recentFiles);
    Mark("widgets");
    frame.OnFileNew();
    Mark("first_update");
    frame.setWindowTitle(strings::kMainCaption);
    frame.show();
    // As the program does, once the frame, which has it of its own, is shown.
    QApplication::setWindowIcon(AppIcon());
    new ShownReport(frame);
    return QApplication::exec();
}
