// Qt's own dialogs and menus as the program shows them: in Japanese, and writing
// nothing of their own between runs.
#include "window_fixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#if !defined(Q_OS_WIN)
#include <sys/stat.h>
#endif

namespace zephalon {
namespace {

bool HasJapanese(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x3040)
            return true;
    }
    return false;
}

QSettings QtOwnSettings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("QtProject"));
}

class QtDialogsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Qt's own settings start empty, but on Windows they are the user's, in the
        // registry that every Qt program of the user shares, and are left alone.
#ifndef Q_OS_WIN
        QtOwnSettings().clear();
        QFile::remove(QtOwnSettings().fileName());
#endif
    }

    // Opens the open dialog, runs `look` on it, then goes to `folder` and cancels it.
    void OpenAndCancel(const QString& folder, std::function<void(QFileDialog*)> look = {})
    {
        bool seen = false;
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            seen = true;
            if (look)
                look(dialog);
            dialog->setDirectory(folder);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        Shortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
        EXPECT_TRUE(seen);
    }

    // Makes an empty file and opens it with Ctrl+O as a user does: in the dialog,
    // once it has read the folder and offers to open the file.
    void OpenThroughDialog(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        WhenModal<QFileDialog>([path](QFileDialog* dialog) {
            dialog->setDirectory(QFileInfo(path).path());
            dialog->selectFile(path);
            QAbstractButton* open = dialog->findChild<QDialogButtonBox*>()->buttons().front();
            ASSERT_TRUE(QTest::qWaitFor([open] { return open->isEnabled(); }));
            QTest::mouseClick(open, Qt::LeftButton);
        });
        Shortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    }

    QTemporaryDir m_dir;
};

TEST_F(QtDialogsTest, FileDialogSpeaksJapanese)
{
    OpenAndCancel(m_dir.path(), [](QFileDialog* dialog) {
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            texts << label->text();
        for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
            texts << button->text();
        for (const QString& text : texts) {
            if (!text.isEmpty()) {
                EXPECT_TRUE(HasJapanese(text)) << text.toStdString();
            }
        }
        EXPECT_FALSE(texts.isEmpty());
        dialog->resize(dialog->sizeHint());
        ASSERT_TRUE(QDir().mkpath(QStringLiteral(ZEPHALON_SCREENSHOT_DIR)));
        EXPECT_TRUE(dialog->grab().save(QStringLiteral(ZEPHALON_SCREENSHOT_DIR "/5-open-dialog.png")));
    });
}

TEST_F(QtDialogsTest, EditContextMenuAndStandardButtonsSpeakJapanese)
{
    const std::unique_ptr<QMenu> menu(Edit(IDC_LEVEL_CAP_VALUE)->createStandardContextMenu());
    int items = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        ++items;
        EXPECT_TRUE(HasJapanese(action->text())) << action->text().toStdString();
    }
    EXPECT_GE(items, 6);
    QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    for (const QAbstractButton* button : box.buttons())
        EXPECT_TRUE(HasJapanese(button->text())) << button->text().toStdString();
}

TEST_F(QtDialogsTest, FileDialogKeepsNoFoldersBetweenRuns)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Qt keeps its own settings in the registry on Windows, the user's, which no test touches";
#endif
    OpenAndCancel(m_dir.path());
    // Chosen files are kept only in the program's own recent-file list.
    const QString path = m_dir.filePath(QStringLiteral("party.korvo"));
    OpenThroughDialog(path);
    ASSERT_EQ(Frame().Document().PathName(), QFileInfo(path).absoluteFilePath());
    EXPECT_TRUE(QtOwnSettings().allKeys().isEmpty()) << QtOwnSettings().allKeys().join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(QtOwnSettings().fileName()));
}

TEST_F(QtDialogsTest, FileDialogLeavesQtSettingsOfOthersAsTheyWere)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Qt keeps its own settings in the registry on Windows, the user's, which no test touches";
#endif
    {
        QSettings settings = QtOwnSettings();
        settings.setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///elsewhere"));
        settings.setValue(QStringLiteral("Other/key"), 7);
    }
    OpenAndCancel(m_dir.path());
    const QSettings settings = QtOwnSettings();
    EXPECT_EQ(settings.allKeys().size(), 2) << settings.allKeys().join(' ').toStdString();
    EXPECT_EQ(settings.value(QStringLiteral("FileDialog/lastVisited")).toString(), QStringLiteral("file:///elsewhere"));
    EXPECT_EQ(settings.value(QStringLiteral("Other/key")).toInt(), 7);
}

TEST_F(QtDialogsTest, FileDialogCopiesNoSystemWideQtSettingsToTheUsers)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Qt keeps its own settings in the registry on Windows, the user's, which no test touches";
#endif
    const QString system = m_dir.filePath(QStringLiteral("system"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system);
    QSettings(QSettings::SystemScope, QStringLiteral("QtProject")).setValue(QStringLiteral("Other/shared"), 1);
    OpenAndCancel(m_dir.path());
    QSettings users = QtOwnSettings();
    users.setFallbacksEnabled(false);
    EXPECT_FALSE(users.contains(QStringLiteral("Other/shared"))) << users.allKeys().join(' ').toStdString();
    EXPECT_EQ(QSettings(QSettings::SystemScope, QStringLiteral("QtProject")).value(QStringLiteral("Other/shared")).toInt(), 1);
}

// Another Qt program writes its own section while the dialog is open: it stays,
// and of the dialog's own values only those it changed are put back.
TEST_F(QtDialogsTest, FileDialogKeepsWhatOtherProgramsWriteWhileItIsOpen)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Qt keeps its own settings in the registry on Windows, the user's, which no test touches";
#endif
    const QString file = QtOwnSettings().fileName();
    QtOwnSettings().setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///elsewhere"));
    OpenAndCancel(m_dir.path(), [&file](QFileDialog*) {
        QFile other(file);
        ASSERT_TRUE(other.open(QIODevice::Append));
        other.write("\n[OtherApp]\nimportant=42\n");
    });
    QSettings settings = QtOwnSettings();
    settings.setFallbacksEnabled(false);
    EXPECT_EQ(settings.allKeys(), (QStringList {"FileDialog/lastVisited", "OtherApp/important"}));
    EXPECT_EQ(settings.value(QStringLiteral("OtherApp/important")).toInt(), 42);
    EXPECT_EQ(settings.value(QStringLiteral("FileDialog/lastVisited")).toString(), QStringLiteral("file:///elsewhere"));
}

#if !defined(Q_OS_WIN)
// Qt's settings file as a FIFO would freeze the window at Ctrl+O, a device or a
// huge file would be read without end: the dialog opens without it, and it is
// left as it is.
TEST_F(QtDialogsTest, QtSettingsThatAreNoOrdinaryFileAreLeftAloneAndTheDialogStillOpens)
{
    const QString file = QtOwnSettings().fileName();
    const struct {
        const char* what;
        std::function<bool()> make;
    } cases[] = {
        {"FIFO", [&] { return mkfifo(QFile::encodeName(file).constData(), 0600) == 0; }},
        {"link to /dev/zero", [&] { return QFile::link(QStringLiteral("/dev/zero"), file); }},
        {"huge file", [&] {
             QFile big(file);
             return big.open(QIODevice::WriteOnly) && big.resize(100 * 1024 * 1024);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        const QFileInfo before(file);
        OpenAndCancel(m_dir.path());
        const QFileInfo after(file);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.size(), before.size());
        QFile::remove(file);
        // Qt's settings are the user's again afterwards.
        EXPECT_EQ(QtOwnSettings().fileName(), file);
    }
}
#endif

// The open and save dialogs start in the folder of the last file chosen in
// one, while that folder is there.
TEST_F(QtDialogsTest, DialogsStartInTheFolderOfTheLastFileChosen)
{
    const QString folder = m_dir.filePath(QStringLiteral("parties"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("party.korvo"));
    OpenThroughDialog(path);
    ASSERT_EQ(Frame().Document().PathName(), QFileInfo(path).absoluteFilePath());

    const auto startFolder = [this](QKeySequence keys) {
        QString start;
        WhenModal<QFileDialog>([&start](QFileDialog* dialog) {
            start = dialog->directory().absolutePath();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        Shortcut(keys);
        return start;
    };
    EXPECT_EQ(startFolder(QKeySequence(Qt::CTRL | Qt::Key_O)), QFileInfo(folder).absoluteFilePath());
    Shortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(startFolder(QKeySequence(Qt::CTRL | Qt::Key_S)), QFileInfo(folder).absoluteFilePath());
    // Gone, it is not offered: the dialog starts where Qt's would.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    const QString start = startFolder(QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_NE(start, QFileInfo(folder).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(start).isDir()) << start.toStdString();
}

} // namespace
} // namespace zephalon
