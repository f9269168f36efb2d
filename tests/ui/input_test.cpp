// The mouse and the keyboard as on Windows: clicks on a list's selected line,
// Return on a push button, the menu bar from the keyboard.
#include "window_fixture.h"

#include "headless/headless_navigator.h"
#include "ui/qt/shell/about_dlg.h"
#include "ui/qt/shell/shell_strings.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace zephalon {
namespace {

constexpr int kYoma = 6; // 妖魔
constexpr int kJinn = 2; // ジン, slot 2 of 妖魔

constexpr int kMaterialAName = 1062;
constexpr int kMaterialBName = 1092;

class InputTest : public WindowTest {
protected:
    // Text typed into a pane edit stays until a pane operation writes it.
    void Scribble(int id)
    {
        Edit(id)->selectAll();
        Type(Edit(id), QStringLiteral("x"));
        ASSERT_EQ(Text(id), QStringLiteral("x"));
    }
};

TEST_F(InputTest, ClickOnTheSelectedTargetRebuildsTheTargetView)
{
    ChooseDemon(kYoma, kJinn);
    ClickLine(IDC_RACE_PAIRS, 0);
    ASSERT_EQ(Lines(IDC_RESULTS).size(), 33);
    ClickLine(IDC_RACE_MEMBERS, kJinn);
    EXPECT_EQ(Selected(IDC_RACE_PAIRS), -1);
    EXPECT_TRUE(Lines(IDC_MATERIAL_A).isEmpty());
    EXPECT_EQ(Lines(IDC_RESULTS).size(), 267);
}

TEST_F(InputTest, ClickOnTheSelectedPairShowsItsMembersAgain)
{
    ChooseDemon(kYoma, kJinn);
    ClickLine(IDC_RACE_PAIRS, 0);
    ClickLine(IDC_RESULTS, 0);
    ASSERT_EQ(Selected(IDC_MATERIAL_A), 0);
    ClickLine(IDC_RACE_PAIRS, 0);
    EXPECT_EQ(Selected(IDC_MATERIAL_A), -1);
    EXPECT_EQ(Selected(IDC_MATERIAL_B), -1);
    EXPECT_EQ(Lines(IDC_RESULTS).size(), 33);
}

TEST_F(InputTest, ClickOnTheSelectedMemberShowsItInItsPane)
{
    ChooseDemon(kYoma, kJinn);
    ClickLine(IDC_RACE_PAIRS, 0);
    for (const auto& [list, pane] : {std::pair {IDC_MATERIAL_A, kMaterialAName}, std::pair {IDC_MATERIAL_B, kMaterialBName}}) {
        ClickLine(list, 0);
        const QString shown = Text(pane);
        Scribble(pane);
        ClickLine(list, 0);
        EXPECT_EQ(Text(pane), shown) << list;
        // A key that leaves the selection where it is reports nothing; one that moves it does.
        Scribble(pane);
        List(list)->setFocus();
        QTest::keyClick(List(list), Qt::Key_Home);
        EXPECT_EQ(Text(pane), QStringLiteral("x")) << list;
        QTest::keyClick(List(list), Qt::Key_Down);
        EXPECT_NE(Text(pane), QStringLiteral("x")) << list;
    }
}

TEST_F(InputTest, DoubleClickOnALineReportsOnce)
{
    ChooseDemon(kYoma, kJinn);
    ClickLine(IDC_RACE_PAIRS, 0);
    QListWidget* list = List(IDC_MATERIAL_A);
    const QPoint line = list->visualItemRect(list->item(1)).center();
    // The first click reports; the second press of the double click and its release do not.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, line);
    EXPECT_EQ(Selected(IDC_MATERIAL_A), 1);
    Scribble(kMaterialAName);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, line);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, line);
    EXPECT_EQ(Text(kMaterialAName), QStringLiteral("x"));
    EXPECT_EQ(Selected(IDC_MATERIAL_A), 1);
}

TEST_F(InputTest, ReturnPressesTheFocusedPushButton)
{
    for (const int id : {IDC_NEUTRAL, IDC_REVERSE}) {
        const QString caption = Text(id);
        Widget(id)->setFocus();
        QTest::keyClick(Widget(id), Qt::Key_Return);
        EXPECT_EQ(Text(id), QStringLiteral("戻す")) << id;
        QTest::keyClick(Widget(id), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(Text(id), caption) << id;
    }
}

// The menu bar taken by the keyboard: a lone Alt, or F10.
class MenuBarKeys : public InputTest, public ::testing::WithParamInterface<Qt::Key> {
protected:
    QMenuBar* Bar() const { return Frame().menuBar(); }

    QAction* Title(const QString& text) const
    {
        for (QAction* action : Bar()->actions()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }

    // A key as the window system delivers it: to the open pop-up, else to the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup : QApplication::focusWidget(), key, modifiers);
    }
};

TEST_P(MenuBarKeys, EntersTheMenuBarAndTheArrowsMoveThroughThePopUps)
{
    if (RunsUnderWine() && QGuiApplication::platformName() == QStringLiteral("windows"))
        GTEST_SKIP() << "on Wine's windows, Right from an open pop-up closes it and opens no other";
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    Edit(IDC_LEVEL_CAP_VALUE)->setFocus();
    Press(GetParam(), GetParam() == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier);
    // The first title is highlighted and nothing is open yet.
    EXPECT_EQ(Bar()->activeAction(), Title(strings::kMenuFile));
    EXPECT_TRUE(Bar()->hasFocus());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Down opens it, with its first item highlighted.
    Press(Qt::Key_Down);
    QMenu* file = Title(strings::kMenuFile)->menu();
    ASSERT_TRUE(file->isVisible());
    EXPECT_EQ(file->activeAction(), file->actions().front());
    // Right goes on to the next pop-up that can open, Left back.
    Press(Qt::Key_Right);
    EXPECT_FALSE(file->isVisible());
    QMenu* next = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, file);
    EXPECT_TRUE(next->isEnabled());
    Press(Qt::Key_Left);
    EXPECT_EQ(QApplication::activePopupWidget(), file);
    // Escape closes the pop-up, a second one leaves the menu bar for the edit.
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), Edit(IDC_LEVEL_CAP_VALUE));
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuBarKeys, ::testing::Values(Qt::Key_Alt, Qt::Key_F10),
    [](const ::testing::TestParamInfo<Qt::Key>& info) { return info.param == Qt::Key_Alt ? "Alt" : "F10"; });

TEST_F(MenuBarKeys, MnemonicOpensItsPopUpAndReturnChoosesTheItem)
{
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    List(IDC_RACE_MEMBERS)->setFocus();
    Press(Qt::Key_H, Qt::AltModifier);
    QMenu* help = Title(strings::kMenuHelp)->menu();
    ASSERT_TRUE(help->isVisible());
    bool aboutShown = false;
    WhenModal<CAboutDlg>([&aboutShown](CAboutDlg* about) {
        aboutShown = true;
        about->reject();
    });
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_TRUE(aboutShown);
    // In the menu bar, the letter alone opens its pop-up.
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    Press(Qt::Key_F10);
    Press(Qt::Key_F);
    EXPECT_TRUE(Title(strings::kMenuFile)->menu()->isVisible());
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
}

TEST(InMemoryForm, PickOnTheSelectedLineReportsItAgain)
{
    HeadlessNavigator nav;
    HeadlessForm& form = nav.Form();
    ASSERT_EQ(form.Pick(IDC_RACE, kYoma), ActionStatus::Done);
    ASSERT_EQ(form.Pick(IDC_RACE_MEMBERS, kJinn), ActionStatus::Done);
    ASSERT_EQ(form.Pick(IDC_RESULTS, 0), ActionStatus::Done);
    ASSERT_EQ(form.Pick(IDC_MATERIAL_A, 1), ActionStatus::Done);
    ASSERT_EQ(form.Control(kMaterialAName)->text, "カーリー");
    ASSERT_EQ(form.Pick(IDC_RESULTS, 0), ActionStatus::Done);
    EXPECT_EQ(form.Control(kMaterialAName)->text, "スカディ");
}

} // namespace
} // namespace zephalon
