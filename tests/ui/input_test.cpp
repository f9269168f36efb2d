// The mouse and the keyboard as on Windows: clicks on a list's selected line,
// Return on a push button, the menu bar from the keyboard.
#include "window_fixture.h"

#include "headless/headless_navigator.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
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
