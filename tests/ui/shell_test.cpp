// The application shell: caption, frame, menu and status bar, about box, the
// document commands on their keyboard shortcuts, the command line and the
// recent-file list.
#include "window_fixture.h"

#include "ui/qt/shell/about_dlg.h"
#include "ui/qt/shell/program_style.h"
#include "ui/qt/shell/app_icon.h"
#include "ui/qt/shell/recent_file_list.h"
#include "ui/qt/shell/settings_store.h"
#include "ui/qt/shell/shell_strings.h"
#include "file_rights.h"
#include "search/navigator.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QScreen>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolButton>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#if !defined(Q_OS_WIN)
#include <sys/stat.h>
#endif

namespace zephalon {
namespace {

constexpr int kYoma = 6;
constexpr int kJinn = 2;

const QString kStartCaption = QStringLiteral("Quorvane ZEPHALON ver6.02");

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Lets other users into a directory, to read what its permissions allow.
void MakeTraversable(const QString& dir)
{
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

// The program's settings in the store the tests give it.
QSettings ProgramSettings()
{
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope,
        QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Quorvane ZEPHALON"));
}

// Answers the message box that says a change of the settings was not kept, with the reason it gives.
void AnswerSettingsNotStored(QString* reason)
{
    WindowTest::WhenModal<QMessageBox>([reason](QMessageBox* box) {
        const QStringList lines = box->text().split(QLatin1Char('\n'));
        *reason = lines.size() == 3 && lines[0] == QStringLiteral("設定を保存できませんでした。")
                && lines[1] == QDir::toNativeSeparators(ProgramSettingsLocation())
            ? lines[2]
            : box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
}

// The faults of a settings file; the registry, the store on Windows, has none of them.
bool SettingsStoreIsAFile()
{
#ifdef Q_OS_WIN
    return false;
#else
    return true;
#endif
}

class ShellTest : public WindowTest {
protected:
    // The menu bar's pop-up with this title.
    QAction* MenuTitle(const QString& title) const
    {
        for (QAction* action : Frame().menuBar()->actions()) {
            if (action->text() == title)
                return action;
        }
        return nullptr;
    }

    QMenu* OpenMenu(const QString& title)
    {
        QAction* action = MenuTitle(title);
        if (!action)
            return nullptr;
        QMenuBar* bar = Frame().menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(action).center());
        return action->menu()->isVisible() ? action->menu() : nullptr;
    }

    // Answers the file dialog of the next command: goes to the file's folder (the
    // dialog may start in the folder of an earlier test), types the file's name
    // and clicks the dialog's accept button.
    static void AnswerFileDialog(const QString& path)
    {
        const QString folder = QFileInfo(path).path();
        const QString name = QFileInfo(path).fileName();
        WhenModal<QFileDialog>([folder, name](QFileDialog* dialog) {
            dialog->setDirectory(folder);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            ASSERT_TRUE(edit && buttons);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, name);
            QTest::mouseClick(buttons->buttons().front(), Qt::LeftButton);
        });
    }

    // Reads the next message box's text and closes it with Return.
    static void AnswerMessageBox(QString* text)
    {
        WhenModal<QMessageBox>([text](QMessageBox* box) {
            *text = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
    }

    // Leaves the form as a user might before a new document: a target, the material
    // filter, both switches, the automatic cap and a combo in the material panes.
    void ChangeEverything()
    {
        ChooseDemon(kYoma, kJinn);
        PickWithKeys(IDC_MATERIAL_RACE, 8);
        Click(IDC_NEUTRAL);
        Click(IDC_REVERSE);
        Click(IDC_AUTO_LEVEL);
        ClickLine(IDC_RESULTS, 0);
        ASSERT_EQ(Text(1062), QStringLiteral("サルタヒコ")); // material pane A
    }

    // The first update again: the first race with no filter; the switches, the cap
    // and the panes as they were.
    void ExpectFirstUpdateAgain()
    {
        EXPECT_EQ(Lines(IDC_RACE).size(), 31);
        EXPECT_EQ(Lines(IDC_MATERIAL_RACE).size(), 30);
        EXPECT_EQ(Lines(IDC_LEVEL_LIST).size(), 168);
        EXPECT_EQ(Text(IDC_RACE), QStringLiteral("魔神   "));
        EXPECT_EQ(Text(IDC_MATERIAL_RACE), QStringLiteral("指定なし"));
        EXPECT_EQ(Lines(IDC_RACE_MEMBERS).size(), 6);
        EXPECT_EQ(Selected(IDC_RACE_MEMBERS), -1);
        // No pair of NEUTRAL races makes 魔神.
        EXPECT_TRUE(Lines(IDC_RACE_PAIRS).isEmpty());
        EXPECT_TRUE(Lines(IDC_RESULTS).isEmpty());
        EXPECT_EQ(Text(IDC_NEUTRAL), QStringLiteral("戻す"));
        EXPECT_EQ(Text(IDC_NEUTRAL_MARK), QStringLiteral("Ｎ"));
        EXPECT_EQ(Text(IDC_REVERSE), QStringLiteral("戻す"));
        EXPECT_EQ(Text(IDC_REVERSE_MARK), QStringLiteral("反"));
        EXPECT_TRUE(Checked(IDC_AUTO_LEVEL));
        EXPECT_FALSE(Checked(IDC_LEVEL_CAP));
        EXPECT_EQ(Text(IDC_LEVEL_CAP_VALUE), QStringLiteral("44"));
        EXPECT_EQ(Text(1034), QStringLiteral("ジン")); // target pane
        EXPECT_EQ(Text(1062), QStringLiteral("サルタヒコ"));
        EXPECT_EQ(Text(1092), QStringLiteral("セタンタ")); // material pane B
    }

    QTemporaryDir m_dir;
};

TEST_F(ShellTest, StartUpCaptionFrameAndStatusBar)
{
    EXPECT_EQ(Frame().windowTitle(), kStartCaption);
    EXPECT_TRUE(Frame().isVisible());
    const Qt::WindowFlags flags = Frame().windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(StatusText(), QStringLiteral("ﾚﾃﾞｨ"));
    EXPECT_FALSE(Frame().windowIcon().isNull());
    // The frame is shrunk to the form: narrower than the form's 10240 and lower than 850 pixels.
    EXPECT_EQ(Frame().ScrollView().size(), Form().size());
    EXPECT_LT(Frame().height(), 850);
}

namespace {

// How much of the widget the view shows, in the widget's own size.
QSize ShownPart(const QWidget* widget, const QScrollArea& view)
{
    const QRect shown(widget->mapTo(view.viewport(), QPoint(0, 0)), widget->size());
    return (shown & view.viewport()->rect()).size();
}

QString Place(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// The main window on the screen it opens on. The screens and scales players use
// run as cases of their own (tests/ui/CMakeLists.txt), each naming in
// ZEPHALON_FORM_SCROLLS the scroll bars the form then needs: "none" (the plain
// run's screen holds the whole window), "vertical" or "both". The window stays
// inside the screen's available area, every control can be scrolled into view,
// and the Tab key's focus is always in view.
TEST_F(ShellTest, MainWindowStaysInsideItsScreenAndScrollsTheFormOnlyWhenItMust)
{
    const QString scrolls = qEnvironmentVariable("ZEPHALON_FORM_SCROLLS", QStringLiteral("none"));
    ASSERT_TRUE(QStringList({"none", "vertical", "both"}).contains(scrolls)) << scrolls.toStdString();
    const QRect room = Frame().screen()->availableGeometry();
    EXPECT_TRUE(room.contains(Frame().frameGeometry()))
        << Place(Frame().frameGeometry()).toStdString() << " on " << Place(room).toStdString();
    QScrollArea& view = Frame().ScrollView();
    EXPECT_EQ(view.horizontalScrollBar()->isVisible(), scrolls == "both");
    EXPECT_EQ(view.verticalScrollBar()->isVisible(), scrolls != "none");
    if (scrolls == "none") {
        EXPECT_EQ(view.viewport()->size(), Form().size());
    } else if (scrolls == "vertical") {
        EXPECT_EQ(view.viewport()->width(), Form().width()) << "the form's width is shown whole";
    }

    // Scrolled to it, each control shows whole, or as much of it as the view holds.
    for (const QWidget* control : Form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible())
            continue;
        view.horizontalScrollBar()->setValue(control->x());
        view.verticalScrollBar()->setValue(control->y());
        EXPECT_EQ(ShownPart(control, view), control->size().boundedTo(view.viewport()->size()))
            << control->metaObject()->className() << " at " << Place(control->geometry()).toStdString();
    }

    // Round the form with Tab from its first control: each focus is shown.
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
    Widget(IDC_RACE)->setFocus(Qt::TabFocusReason);
    QWidget* const first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    bool scrolled = false;
    int stops = 0;
    do {
        const int before = view.verticalScrollBar()->value() + view.horizontalScrollBar()->value();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && Form().isAncestorOf(focus));
        scrolled |= view.verticalScrollBar()->value() + view.horizontalScrollBar()->value() != before;
        EXPECT_EQ(ShownPart(focus, view), focus->size().boundedTo(view.viewport()->size()))
            << "Tab " << stops + 1 << ": " << focus->metaObject()->className() << " at "
            << Place(focus->geometry()).toStdString();
    } while (QApplication::focusWidget() != first && ++stops < 500);
    EXPECT_LT(stops, 500) << "Tab never came round";
    // Where the form is cut short both ways, some controls are out of sight at first.
    if (scrolls != "vertical") {
        EXPECT_EQ(scrolled, scrolls == "both") << "the view follows the focus only when it must";
    }
}

// Moved onto a smaller screen, the window is cut to it and scrolls the form;
// moved back onto a screen that holds the form, or made larger, it shows the
// whole form again (the plain run's screens: 1920 x 1080 beside 1920 x 480).
TEST_F(ShellTest, OnAScreenThatHoldsTheFormAgainTheWindowShowsItWhole)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        GTEST_SKIP() << "one screen only: the plain run has two";
    // The move changes the screen, which resizes the frame, which lays out the view.
    const auto moveTo = [this](const QScreen* screen) {
        Frame().move(screen->availableGeometry().topLeft() + QPoint(40, 30));
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
    };
    QScrollArea& view = Frame().ScrollView();
    const QSize whole = Frame().size();
    ASSERT_EQ(view.viewport()->size(), Form().size());

    QScreen* small = screens[1];
    ASSERT_LT(small->availableGeometry().height(), whole.height()) << "the second screen is the lower";
    moveTo(small);
    ASSERT_EQ(Frame().screen(), small);
    EXPECT_TRUE(small->availableGeometry().contains(Frame().frameGeometry()))
        << Place(Frame().frameGeometry()).toStdString() << " on " << Place(small->availableGeometry()).toStdString();
    EXPECT_TRUE(view.verticalScrollBar()->isVisible());
    EXPECT_FALSE(view.horizontalScrollBar()->isVisible()) << "the vertical scroll bar is given its room";

    moveTo(screens[0]);
    ASSERT_EQ(Frame().screen(), screens[0]);
    EXPECT_EQ(Frame().size(), whole);
    EXPECT_EQ(view.viewport()->size(), Form().size());
    EXPECT_FALSE(view.verticalScrollBar()->isVisible());

    // Made smaller by the user, then larger again.
    Frame().resize(whole / 2);
    QApplication::processEvents();
    EXPECT_TRUE(view.verticalScrollBar()->isVisible());
    Frame().resize(whole);
    QApplication::processEvents();
    EXPECT_EQ(view.viewport()->size(), Form().size());
    EXPECT_FALSE(view.verticalScrollBar()->isVisible());
    EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
}

TEST_F(ShellTest, WindowIconOffersEveryShippedImageAsItIs)
{
    const QIcon icon = Frame().windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 32, 48, 256}) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(sizes.contains(QSize(side, side)));
        const QImage shown = icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage shipped = QImage(QStringLiteral(":/installed/zephalon-%1.png").arg(side)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(shipped.isNull());
        EXPECT_EQ(shown, shipped);
    }
    // Between two images, the larger one is scaled down to the size asked for.
    EXPECT_EQ(icon.pixmap(QSize(24, 24), 1.0).size(), QSize(24, 24));
}

TEST_F(ShellTest, MenuBarHasItsPopUpsAndTheViewPopUpIsDisabled)
{
    QStringList titles;
    for (QAction* action : Frame().menuBar()->actions())
        titles << action->text();
    // The tools pop-up (ﾂｰﾙ) has tests of its own.
    EXPECT_EQ(titles, (QStringList {"ﾌｧｲﾙ(&F)", "表示(&V)", "ﾂｰﾙ(&T)", "ﾍﾙﾌﾟ(&H)"}));
    titles.removeAt(2);
    const auto items = [this](const QString& title) {
        QStringList texts;
        for (QAction* action : MenuTitle(title)->menu()->actions())
            texts << action->text();
        return texts;
    };
    EXPECT_EQ(items(titles[0]), QStringList {QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")});
    EXPECT_EQ(items(titles[1]), QStringList {QStringLiteral("ｽﾃｰﾀｽ ﾊﾞｰ(&S)")});
    EXPECT_EQ(items(titles[2]), QStringList {QStringLiteral("Quorvane ZEPHALONのﾊﾞｰｼﾞｮﾝ情報(&A)...")});
    EXPECT_FALSE(MenuTitle(titles[1])->isEnabled());
    EXPECT_EQ(OpenMenu(titles[1]), nullptr);
    EXPECT_TRUE(Frame().statusBar()->isVisible());
}

// The button for the titles that do not fit, shown once the window is too
// narrow for them, holds the icon the style gives, at every size and scale.
TEST_F(ShellTest, MenuBarsButtonForTitlesThatDoNotFitShowsTheStylesIcon)
{
    QMenuBar* bar = Frame().menuBar();
    auto* button = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(button, nullptr);
    Frame().resize(bar->actionGeometry(bar->actions().at(1)).right(), Frame().height());
    QApplication::processEvents();
    EXPECT_TRUE(button->isVisible());
    const std::unique_ptr<QStyle> style(QStyleFactory::create(DrawingStyle(*QApplication::style()).name()));
    ASSERT_NE(style, nullptr);
    const QIcon expected = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon shown = button->icon();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.availableSizes(), expected.availableSizes());
    for (const int side : {8, 12, 16, 24, 32}) {
        const QSize size(side, side);
        EXPECT_EQ(shown.actualSize(size), expected.actualSize(size)) << side;
        for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << side << " px at " << scale);
            const QPixmap pixmap = shown.pixmap(size, scale);
            EXPECT_EQ(pixmap.devicePixelRatio(), expected.pixmap(size, scale).devicePixelRatio());
            EXPECT_EQ(pixmap.toImage(), expected.pixmap(size, scale).toImage());
            const auto painted = [&](const QIcon& icon) {
                QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(scale);
                image.fill(Qt::white);
                QPainter painter(&image);
                icon.paint(&painter, QRect(QPoint(0, 0), size));
                return image;
            };
            EXPECT_EQ(painted(shown), painted(expected));
        }
    }
}

TEST_F(ShellTest, HighlightedMenuItemShowsItsPromptInTheStatusBar)
{
    struct Case {
        QString menu, prompt;
    };
    const Case cases[] = {
        {QStringLiteral("ﾌｧｲﾙ(&F)"), QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示")},
        {QStringLiteral("ﾍﾙﾌﾟ(&H)"), QStringLiteral("ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu.toStdString());
        QMenu* menu = OpenMenu(c.menu);
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_Down);
        EXPECT_EQ(StatusText(), c.prompt);
        QTest::keyClick(menu, Qt::Key_Escape);
        if (QApplication::activePopupWidget())
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(StatusText(), QStringLiteral("ﾚﾃﾞｨ"));
    }
}

TEST_F(ShellTest, AboutBoxShowsNameAndVersionAndClosesWithOk)
{
    QString caption;
    QStringList labels;
    bool iconShown = false;
    WhenModal<CAboutDlg>([&](CAboutDlg* about) {
        caption = about->windowTitle();
        for (const QLabel* label : about->findChildren<QLabel*>()) {
            if (label->pixmap().isNull())
                labels << label->text();
            else
                iconShown = true;
        }
        const QList<QPushButton*> buttons = about->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons[0]->text(), QStringLiteral("OK"));
        QTest::mouseClick(buttons[0], Qt::LeftButton);
    });
    QMenu* help = OpenMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    ASSERT_NE(help, nullptr);
    QAction* about = help->actions().front();
    QTest::mouseClick(help, Qt::LeftButton, Qt::NoModifier, help->actionGeometry(about).center());
    EXPECT_EQ(caption, QStringLiteral("Quorvane ZEPHALONのﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(labels, (QStringList {"Quorvane ZEPHALON", "Version 6.02"}));
    EXPECT_TRUE(iconShown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ShellTest, NewDocumentTwiceRunsTheFirstUpdateAgainWithOneFilling)
{
    ChangeEverything();
    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    ExpectFirstUpdateAgain();
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Quorvane ZEPHALON ver 6.00 - 無題"));
    // The form still works after it.
    Click(IDC_NEUTRAL);
    Click(IDC_REVERSE);
    Click(IDC_AUTO_LEVEL);
    ChooseDemon(kYoma, kJinn);
    EXPECT_EQ(Lines(IDC_RESULTS).size(), 267);
}

TEST_F(ShellTest, OpenRunsTheFirstUpdateAgainReadsNothingAndSaveChangesNoByte)
{
    const QString path = m_dir.filePath(QStringLiteral("party.korvo"));
    const QByteArray bytes("not a document of ours\n\x01\x02");
    WriteFile(path, bytes);
    ChangeEverything();

    AnswerFileDialog(path);
    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Quorvane ZEPHALON ver 6.00 - party.korvo"));
    ExpectFirstUpdateAgain();
    EXPECT_EQ(Contents(path), bytes);

    // Saving a document that has its file writes nothing and asks nothing.
    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Contents(path), bytes);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Quorvane ZEPHALON ver 6.00 - party.korvo"));
}

TEST_F(ShellTest, OpeningTheOpenDocumentAgainKeepsTheForm)
{
    const QString path = m_dir.filePath(QStringLiteral("party.korvo"));
    WriteFile(path, "");
    ASSERT_EQ(Frame().OpenDocumentFile(path), CKorvoDoc::Status::Done);
    ChooseDemon(kYoma, kJinn);
    AnswerFileDialog(path);
    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(Lines(IDC_RESULTS).size(), 267);
    EXPECT_EQ(Text(1034), QStringLiteral("ジン"));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Quorvane ZEPHALON ver 6.00 - party.korvo"));
    EXPECT_EQ(m_app.RecentFiles().Files(), QStringList {QDir::toNativeSeparators(path)});
}

TEST_F(ShellTest, OpenThatFailsChangesNothing)
{
    ChooseDemon(kYoma, kJinn);
    const QString caption = Frame().windowTitle();
    for (const QString& path : {m_dir.filePath(QStringLiteral("missing")), m_dir.path()}) {
        EXPECT_NE(Frame().OpenDocumentFile(path), CKorvoDoc::Status::Done) << path.toStdString();
        EXPECT_EQ(Frame().windowTitle(), caption);
        EXPECT_EQ(Lines(IDC_RESULTS).size(), 267);
        EXPECT_EQ(Text(1034), QStringLiteral("ジン"));
    }
}

TEST_F(ShellTest, OpenMessagesNameTheCause)
{
    struct Case {
        QString path;
        CKorvoDoc::Status status;
        QString message;
    };
    std::vector<Case> cases = {
        {m_dir.filePath(QStringLiteral("missing.korvo")), CKorvoDoc::Status::NotFound, QStringLiteral("ﾌｧｲﾙが見つかりません。")},
        {m_dir.path(), CKorvoDoc::Status::Folder, QStringLiteral("ﾌｫﾙﾀﾞは開けません。")},
    };
#if !defined(Q_OS_WIN)
    const QString fifo = m_dir.filePath(QStringLiteral("fifo.korvo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    cases.push_back({fifo, CKorvoDoc::Status::NotAFile, QStringLiteral("通常のﾌｧｲﾙではないので開けません。")});
    cases.push_back({QStringLiteral("/dev/null"), CKorvoDoc::Status::NotAFile, QStringLiteral("通常のﾌｧｲﾙではないので開けません。")});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(Frame().OpenDocumentFile(c.path), c.status);
        EXPECT_EQ(CMainFrame::Describe(c.status, c.path), ElidedPath(c.path) + QLatin1Char('\n') + c.message);
    }
}

TEST_F(ShellTest, OpenCommandSaysWhenAFileCannotBeRead)
{
    if (!OrdinaryFileRights::Available())
        GTEST_SKIP() << "permission bits do not bind here";
    ChooseDemon(kYoma, kJinn);
    const QString unreadable = m_dir.filePath(QStringLiteral("locked.korvo"));
    const QByteArray bytes("locked");
    WriteFile(unreadable, bytes);
    QFile::setPermissions(unreadable, QFileDevice::Permissions());
    MakeTraversable(m_dir.path());
    QString message;
    {
        const OrdinaryFileRights rights;
        AnswerFileDialog(unreadable);
        AnswerMessageBox(&message);
        Shortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    }
    EXPECT_EQ(message, QDir::toNativeSeparators(unreadable) + QStringLiteral("\nﾌｧｲﾙを読み込めません。"));
    EXPECT_EQ(Frame().windowTitle(), kStartCaption);
    EXPECT_EQ(Lines(IDC_RESULTS).size(), 267);
    QFile::setPermissions(unreadable, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Contents(unreadable), bytes);
}

TEST_F(ShellTest, SavingANewDocumentCreatesAnEmptyFileButNeverReplacesOne)
{
    const QString existing = m_dir.filePath(QStringLiteral("kept.txt"));
    const QByteArray bytes("keep me");
    WriteFile(existing, bytes);

    QString message;
    AnswerFileDialog(existing);
    AnswerMessageBox(&message);
    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_TRUE(message.contains(QStringLiteral("kept.txt"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("既にあります"))) << message.toStdString();
    EXPECT_EQ(Contents(existing), bytes);
    EXPECT_EQ(Frame().windowTitle(), kStartCaption);

    const QString created = m_dir.filePath(QStringLiteral("new.korvo"));
    AnswerFileDialog(created);
    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_TRUE(QFile::exists(created));
    EXPECT_EQ(Contents(created), QByteArray());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Quorvane ZEPHALON ver 6.00 - new.korvo"));
    // From now on the document has its file, and saving writes nothing.
    WriteFile(created, bytes);
    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(Contents(created), bytes);
}

// A name holding a line break, pasted into the save dialog, is refused with a
// message; no file of that name is made.
TEST_F(ShellTest, SaveRefusesANameHoldingALineBreak)
{
    const QString folder = m_dir.path();
    WhenModal<QFileDialog>([folder](QFileDialog* dialog) {
        dialog->setDirectory(folder);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        edit->insert(QStringLiteral("new\nline.txt"));
        QAbstractButton* save = dialog->findChild<QDialogButtonBox*>()->buttons().front();
        ASSERT_TRUE(QTest::qWaitFor([save] { return save->isEnabled(); }));
        QTest::mouseClick(save, Qt::LeftButton);
    });
    QString message;
    AnswerMessageBox(&message);
    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(message, QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("new\\x0aline.txt"))) + QStringLiteral("\nﾌｧｲﾙ名に改行などの制御文字は使えません。"));
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(Frame().windowTitle(), kStartCaption);
}

// A long path loses its middle, so that the message box fits the screen.
TEST_F(ShellTest, LongPathInAMessageIsElidedInTheMiddle)
{
    const QString path = QStringLiteral("/start/") + QString(2000, QLatin1Char('x')) + QStringLiteral("/end.korvo");
    const QString shown = CMainFrame::Describe(CKorvoDoc::Status::NotFound, path).section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(shown.startsWith(QDir::toNativeSeparators(QStringLiteral("/start/")))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("end.korvo"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(QFontMetrics(QApplication::font("QMessageBox")).horizontalAdvance(shown),
        QGuiApplication::primaryScreen()->availableGeometry().width());
}

TEST_F(ShellTest, ClipboardKeysStayWithTheFocusedEdit)
{
    QLineEdit* skill = Edit(1053);
    ChooseDemon(0, 0);
    skill->setFocus();
    QTest::keyClick(skill, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(skill, Qt::Key_C, Qt::ControlModifier);
    QLineEdit* note = Edit(1054);
    note->setFocus();
    QTest::keyClick(note, Qt::Key_End);
    QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(note->text(), QStringLiteral("天罰常世の祈り"));
    QTest::keyClick(note, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(note->text(), QStringLiteral("天罰"));
}

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override { ProgramSettings().clear(); }
    QTemporaryDir m_dir;
};

// The frame shows the program icon, and so do the windows that follow it, message
// boxes and file dialogs, which take the application's.
TEST_F(CommandLineTest, TheFrameAndTheWindowsAfterItShowTheProgramIcon)
{
    QApplication::setWindowIcon(QIcon());
    CKorvoApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("zephalon")}));
    const QIcon shipped = AppIcon();
    for (const int side : {16, 32, 48, 256}) {
        SCOPED_TRACE(side);
        const QImage icon = shipped.pixmap(QSize(side, side), 1.0).toImage();
        EXPECT_EQ(app.MainFrame()->windowIcon().pixmap(QSize(side, side), 1.0).toImage(), icon);
        EXPECT_EQ(QApplication::windowIcon().pixmap(QSize(side, side), 1.0).toImage(), icon);
    }
    QMessageBox box;
    EXPECT_EQ(box.windowIcon().pixmap(QSize(32, 32), 1.0).toImage(), shipped.pixmap(QSize(32, 32), 1.0).toImage());
}

TEST_F(CommandLineTest, FileArgumentOpensIt)
{
    const QString path = m_dir.filePath(QStringLiteral("start.korvo"));
    WriteFile(path, "x");
    CKorvoApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("zephalon"), path}));
    EXPECT_TRUE(app.MainFrame()->isVisible());
    EXPECT_EQ(app.MainFrame()->windowTitle(), kStartCaption);
    EXPECT_EQ(app.MainFrame()->Document().PathName(), path);
    EXPECT_EQ(app.RecentFiles().Files(), QStringList {QDir::toNativeSeparators(path)});
    EXPECT_EQ(Contents(path), QByteArray("x"));
}

TEST_F(CommandLineTest, FileThatCannotBeOpenedEndsWithoutAWindowSayingWhy)
{
    // The reason on standard error, and the open command's message in a message box.
    struct Case {
        QString path;
        std::string reason;
        QString message;
        bool ordinaryRights = false;
    };
    std::vector<Case> cases = {
        {m_dir.filePath(QStringLiteral("missing.korvo")), "no such file", QStringLiteral("ﾌｧｲﾙが見つかりません。")},
        {m_dir.path(), "it is a folder", QStringLiteral("ﾌｫﾙﾀﾞは開けません。")},
        // A name the ANSI code page of Windows cannot hold.
        {m_dir.filePath(QStringLiteral("合体表 ĳ.korvo")), "no such file", QStringLiteral("ﾌｧｲﾙが見つかりません。")},
    };
#if !defined(Q_OS_WIN)
    const QString fifo = m_dir.filePath(QStringLiteral("fifo.korvo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    cases.push_back({fifo, "not a regular file", QStringLiteral("通常のﾌｧｲﾙではないので開けません。")});
    cases.push_back({QStringLiteral("/dev/null"), "not a regular file", QStringLiteral("通常のﾌｧｲﾙではないので開けません。")});
#endif
    if (OrdinaryFileRights::Available()) {
        const QString locked = m_dir.filePath(QStringLiteral("locked.korvo"));
        WriteFile(locked, "locked");
        QFile::setPermissions(locked, QFileDevice::Permissions());
        MakeTraversable(m_dir.path());
        cases.push_back({locked, "the file cannot be read", QStringLiteral("ﾌｧｲﾙを読み込めません。"), true});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        CKorvoApp app;
        // Set by the runs before, the application's icon would hide its absence.
        QApplication::setWindowIcon(QIcon());
        QString message;
        QImage boxIcon;
        WindowTest::WhenModal<QMessageBox>([&message, &boxIcon](QMessageBox* box) {
            message = box->text();
            boxIcon = box->windowIcon().pixmap(QSize(32, 32), 1.0).toImage();
            QTest::keyClick(box, Qt::Key_Return);
        });
        ::testing::internal::CaptureStderr();
        {
            std::optional<OrdinaryFileRights> rights;
            if (c.ordinaryRights)
                rights.emplace();
            EXPECT_FALSE(app.InitInstance({QStringLiteral("zephalon"), c.path}));
        }
        const std::string error = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(app.MainFrame(), nullptr);
        EXPECT_EQ(message, ElidedPath(c.path) + QLatin1Char('\n') + c.message);
        EXPECT_EQ(boxIcon, AppIcon().pixmap(QSize(32, 32), 1.0).toImage());
        // The message box may add notes of Qt's platform after the line.
        const std::string line = "zephalon: cannot open " + QDir::toNativeSeparators(c.path).toStdString() + ": " + c.reason + "\n";
        EXPECT_TRUE(error.starts_with(line)) << error;
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
    }
}

// --help, -h and --version print and show nothing; "--" makes any word after it
// a file name.
TEST_F(CommandLineTest, OptionsPrintWithoutAWindowAndNamesAfterTwoDashesAreFiles)
{
    const std::string usage = "usage: zephalon [file]\n"
                              "       zephalon -- file   (a file whose name begins with -)\n"
                              "       zephalon --help | -h | --version\n";
    struct Case {
        QStringList args; // after the program's name
        std::string out;
        std::string err;
        int status; // -1: the window is shown
    };
    const Case cases[] = {
        {{"--help"}, usage, "", 0},
        {{"-h"}, usage, "", 0},
        {{"--version"}, "Quorvane ZEPHALON 6.02\n", "", 0},
        {{"one.korvo", "two.korvo", "--help"}, usage, "", 0},
        {{"--version", "-x"}, "Quorvane ZEPHALON 6.02\n", "", 0},
        {{"one.korvo", "two.korvo"}, "", usage, 1},
        {{"-x"}, "", "zephalon: unknown option -x\n" + usage, 1},
        {{"-"}, "", "zephalon: unknown option -\n" + usage, 1},
        {{"--help=yes"}, "", "zephalon: unknown option --help=yes\n" + usage, 1},
        {{"--", "-h", "--version"}, "", usage, 1},
        {{"--", "--help"}, "", "", -1},
        {{"--", "-x"}, "", "", -1},
    };
    // The files of the names the cases open, in the folder names are relative to.
    const struct Back {
        QString folder;
        ~Back() { QDir::setCurrent(folder); }
    } back {QDir::currentPath()};
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    WriteFile(QStringLiteral("--help"), "help");
    WriteFile(QStringLiteral("-x"), "x");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        CKorvoApp app;
        // A message box would wait for OK: it is noted and closed.
        QString boxText;
        QTimer boxes;
        QObject::connect(&boxes, &QTimer::timeout, [&boxText] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxText = box->text();
                box->close();
            }
        });
        boxes.start(5);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const bool shown = app.InitInstance(QStringList {QStringLiteral("zephalon")} + c.args);
        const std::string err = ::testing::internal::GetCapturedStderr();
        const std::string out = ::testing::internal::GetCapturedStdout();
        boxes.stop();
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(boxText, QString());
        EXPECT_EQ(shown, c.status < 0);
        if (shown) {
            ASSERT_NE(app.MainFrame(), nullptr);
            EXPECT_TRUE(app.MainFrame()->isVisible());
            EXPECT_EQ(QFileInfo(app.MainFrame()->Document().PathName()).fileName(), c.args.back());
            continue;
        }
        EXPECT_EQ(app.StartStatus(), c.status);
        EXPECT_EQ(app.MainFrame(), nullptr);
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
    }
}

TEST_F(CommandLineTest, RecentFilesAreKeptFourAtMostAcrossRuns)
{
    QStringList paths;
    {
        CKorvoApp app;
        ASSERT_TRUE(app.InitInstance({QStringLiteral("zephalon")}));
        for (int i = 0; i < 5; ++i) {
            const QString path = m_dir.filePath(QStringLiteral("file%1").arg(i));
            WriteFile(path, "");
            ASSERT_EQ(app.MainFrame()->OpenDocumentFile(path), CKorvoDoc::Status::Done);
            paths.prepend(QDir::toNativeSeparators(path));
        }
        app.ExitInstance();
    }
    const QSettings settings = ProgramSettings();
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(), paths[0]);
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File4")).toString(), paths[3]);
    EXPECT_FALSE(settings.contains(QStringLiteral("Recent File List/File5")));

    CKorvoApp next;
    ASSERT_TRUE(next.InitInstance({QStringLiteral("zephalon")}));
    EXPECT_EQ(next.RecentFiles().Files(), paths.mid(0, 4));
}

TEST_F(CommandLineTest, RecentFilesInThePlatformsSpellingOneEntryAFile)
{
    const QString party = m_dir.filePath(QStringLiteral("Party.korvo"));
    const QString other = m_dir.filePath(QStringLiteral("other.korvo"));
    RecentFileList list;
    list.Add(party);
    list.Add(other);
    list.Add(party.toUpper());
#ifdef Q_OS_WIN
    // Backslashes; the same file in other letters moves to the front, in the new spelling.
    EXPECT_EQ(list.Files(), (QStringList {QDir::toNativeSeparators(party.toUpper()), QDir::toNativeSeparators(other)}));
    EXPECT_FALSE(list.Files().front().contains(QLatin1Char('/')));
#else
    // Letter case tells files apart.
    EXPECT_EQ(list.Files(), (QStringList {party.toUpper(), other, party}));
#endif
}

TEST_F(CommandLineTest, BrokenSettingsNeverStopTheProgramAndStayAsTheyAre)
{
    if (!SettingsStoreIsAFile())
        GTEST_SKIP() << "the program's settings live in the registry here, not in a file that can be broken";
    const QString file = ProgramSettings().fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    const struct {
        const char* what;
        QByteArray contents;
    } cases[] = {
        {"empty", QByteArray()},
        {"truncated and binary", QByteArray("[Recent File List\nFile1=\"unterminated\n\xff\xfe\x00garbage", 36)},
        {"entries of other types", QByteArray("[Recent File List]\nFile1=a, b, c\nFile2=@Variant(\\0\\0\\0\\x7f)\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(file, c.contents);
        {
            CKorvoApp app;
            ASSERT_TRUE(app.InitInstance({QStringLiteral("zephalon")}));
            EXPECT_TRUE(app.MainFrame()->isVisible());
            EXPECT_TRUE(app.RecentFiles().Files().isEmpty());
            app.ExitInstance();
        }
        // A run that opened nothing leaves the store byte for byte.
        EXPECT_EQ(Contents(file), c.contents);
    }

    // A run that opens a file writes a store that the next run reads.
    const QString opened = m_dir.filePath(QStringLiteral("opened.korvo"));
    WriteFile(opened, "");
    {
        CKorvoApp app;
        ASSERT_TRUE(app.InitInstance({QStringLiteral("zephalon"), opened}));
        app.ExitInstance();
    }
    CKorvoApp next;
    ASSERT_TRUE(next.InitInstance({QStringLiteral("zephalon")}));
    EXPECT_EQ(next.RecentFiles().Files(), QStringList {QDir::toNativeSeparators(opened)});
    next.ExitInstance();
}

TEST_F(CommandLineTest, SettingsThatCannotBeWrittenAreLeftAlone)
{
    if (!SettingsStoreIsAFile())
        GTEST_SKIP() << "the program's settings live in the registry here, not in a file that can be broken";
    const QString file = ProgramSettings().fileName();
    const QByteArray kept("[Recent File List]\nFile1=/somewhere/kept.korvo\n");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    WriteFile(file, kept);
    const QString opened = m_dir.filePath(QStringLiteral("opened.korvo"));
    WriteFile(opened, "");

    // A read-only store in a directory the user may not write to.
    if (OrdinaryFileRights::Available()) {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        const QStringList dirs {config, QFileInfo(file).path(), m_dir.path()};
        for (const QString& dir : dirs)
            MakeTraversable(dir);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadOther);
        QString reason;
        {
            const OrdinaryFileRights rights;
            CKorvoApp app;
            AnswerSettingsNotStored(&reason);
            ASSERT_TRUE(app.InitInstance({QStringLiteral("zephalon"), opened}));
            EXPECT_EQ(reason, strings::kReasonNoPermission);
            EXPECT_EQ(app.RecentFiles().Files(), (QStringList {opened, QStringLiteral("/somewhere/kept.korvo")}));
            app.ExitInstance();
        }
        EXPECT_EQ(Contents(file), kept);
        for (const QString& dir : dirs)
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A directory where the file should be.
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    {
        CKorvoApp app;
        QString reason;
        AnswerSettingsNotStored(&reason);
        EXPECT_TRUE(app.InitInstance({QStringLiteral("zephalon"), opened}));
        EXPECT_EQ(reason, strings::kReasonNotAFile);
        app.ExitInstance();
    }
    EXPECT_TRUE(QFileInfo(file).isDir());
    EXPECT_TRUE(QDir(file).isEmpty());
    QDir(file).removeRecursively();
}

#if !defined(Q_OS_WIN)
// Where the settings are a file: a FIFO would block the start in open(), a huge
// file would be read whole. Neither is read nor written; the program starts
// with an empty recent-file list and can still open files.
TEST_F(CommandLineTest, SettingsFileThatIsNoOrdinaryFileOrHugeIsLeftAlone)
{
    const QString file = ProgramSettings().fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    const QString opened = m_dir.filePath(QStringLiteral("opened.korvo"));
    WriteFile(opened, "");
    const struct {
        const char* what;
        std::function<void()> make;
        std::function<void()> expectUntouched;
        QString reason;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0); },
            [&] { EXPECT_EQ(QFileInfo(file).isFile(), false) << "still the FIFO"; }, strings::kReasonNotAFile},
        {"100 MB",
            [&] {
                QFile big(file);
                ASSERT_TRUE(big.open(QIODevice::WriteOnly));
                ASSERT_TRUE(big.write("[Recent File List]\nFile1=/somewhere/kept.korvo\n") > 0);
                ASSERT_TRUE(big.resize(100 * 1024 * 1024));
            },
            [&] {
                EXPECT_EQ(QFileInfo(file).size(), 100 * 1024 * 1024);
                QFile big(file);
                ASSERT_TRUE(big.open(QIODevice::ReadOnly));
                EXPECT_EQ(big.read(18), QByteArray("[Recent File List]"));
            },
            strings::kReasonTooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        c.make();
        {
            CKorvoApp app;
            ASSERT_TRUE(app.InitInstance({QStringLiteral("zephalon")}));
            EXPECT_TRUE(app.MainFrame()->isVisible());
            EXPECT_TRUE(app.RecentFiles().Files().isEmpty());
            QString reason;
            AnswerSettingsNotStored(&reason);
            ASSERT_EQ(app.MainFrame()->OpenDocumentFile(opened), CKorvoDoc::Status::Done);
            EXPECT_EQ(app.RecentFiles().Files(), QStringList {opened});
            EXPECT_EQ(reason, c.reason);
            app.ExitInstance();
        }
        c.expectUntouched();
        QFile::remove(file);
    }
}
#endif

} // namespace
} // namespace zephalon
