// The program's start-up taken apart, to show where its time goes: the steps
// that starting it with no file takes, one after another, each marked. Once its
// window is shown it writes every character the window shows, and ends.
#include "ui/qt/shell/app_icon.h"
#include "ui/qt/form/dialog_units.h"
#include "ui/qt/shell/main_frame.h"
#include "ui/qt/form/qt_navigator_form.h"
#include "ui/qt/shell/program_style.h"
#include "ui/qt/shell/recent_file_list.h"
#include "ui/qt/shell/shell_strings.h"
#include "startup_probe.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>

#include <set>

namespace {

// Every character the frame shows, once each, in code point order: its controls'
// texts, the captions, group boxes and fields its form draws, the lines its lists show,
// its menu titles and its status bar.
QString ShownCharacters(zephalon::CMainFrame& frame)
{
    std::set<char32_t> shown;
    const auto add = [&](QString text) {
        text.remove(QLatin1Char('&'));
        for (const char32_t c : text.toUcs4())
            shown.insert(c);
    };
    for (QWidget* w : frame.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            add(label->text());
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(edit->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(button->text());
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            add(combo->currentText());
        else if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int row = 0; row < list->count(); ++row) {
                if (list->visualItemRect(list->item(row)).intersects(list->viewport()->rect()))
                    add(list->item(row)->text());
            }
        }
    }
    for (const zephalon::QtNavigatorForm::Drawn& drawn : frame.Form().DrawnControls())
        add(drawn.text);
    for (const zephalon::QtNavigatorForm::Field& field : frame.Form().Fields()) {
        if (!field.edit)
            add(field.text);
    }
    for (QAction* title : frame.menuBar()->actions())
        add(title->text());
    add(frame.statusBar()->currentMessage());
    QString characters;
    for (const char32_t c : shown) {
        if (!QChar::isSpace(c))
            characters += QString::fromUcs4(&c, 1);
    }
    return characters;
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace zephalon;
    using namespace zephalon::bench;
    Mark("main");
    QApplication application(argc, argv);
    Mark("application");
    LoadFont(DialogFont());
    Mark("fonts");
    InstallProgramStyle();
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
    new ShownReport(frame, [&frame] { std::printf("characters %s\n", ShownCharacters(frame).toUtf8().constData()); });
    return QApplication::exec();
}
