// The Qt form's side of the control operations: what the user's mouse and keys
// report, and how the widgets take what the program writes, on a form of its own.
// What every form keeps alike is in control_ops_test.cpp.
#include "control_ops_fixture.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zephalon {
namespace {

using FormOpsTest = ControlOpsTest<QtForm>;

TEST_F(FormOpsTest, ChangesMadeByTheUser)
{
    auto* list = qobject_cast<QListWidget*>(m_form.Control(IDC_RACE_MEMBERS));
    auto* combo = qobject_cast<QComboBox*>(m_form.Control(IDC_RACE));
    auto* check = qobject_cast<QCheckBox*>(m_form.Control(IDC_AUTO_LEVEL));
    const auto clickLine = [list](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
    };
    EXPECT_EQ(Heard([&] { clickLine(1); }), (Notifications {{IDC_RACE_MEMBERS, LBN_SELCHANGE}}));
    // The same line again, or with Ctrl held, is reported again and stays selected.
    EXPECT_EQ(Heard([&] { clickLine(1); }), (Notifications {{IDC_RACE_MEMBERS, LBN_SELCHANGE}}));
    EXPECT_EQ(Heard([&] {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(list->item(1)).center());
    }),
        (Notifications {{IDC_RACE_MEMBERS, LBN_SELCHANGE}}));
    EXPECT_EQ(m_form.GetCurSel(IDC_RACE_MEMBERS), 1);
    // A press on a line released elsewhere is reported; a press below the lines is not.
    EXPECT_EQ(Heard([&] {
        QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(1)).center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
    }),
        (Notifications {{IDC_RACE_MEMBERS, LBN_SELCHANGE}}));
    EXPECT_EQ(Heard([&] {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, list->viewport()->height() - 2));
    }),
        Notifications {});
    // The right and the middle button pick nothing.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        EXPECT_EQ(Heard([&] {
            QTest::mouseClick(list->viewport(), button, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
        }),
            Notifications {});
    }
    EXPECT_EQ(m_form.GetCurSel(IDC_RACE_MEMBERS), 1);
    EXPECT_EQ(Heard([&] { QTest::keyClick(list, Qt::Key_Down); }), (Notifications {{IDC_RACE_MEMBERS, LBN_SELCHANGE}}));
    EXPECT_EQ(m_form.GetCurSel(IDC_RACE_MEMBERS), 2);

    // A combo box reports every pick, the same entry again too.
    m_form.SetCurSel(IDC_RACE, 0);
    EXPECT_EQ(Heard([&] { QTest::keyClick(combo, Qt::Key_Down); }), (Notifications {{IDC_RACE, CBN_SELCHANGE}}));
    EXPECT_EQ(Heard([&] {
        QTest::keyClick(combo, Qt::Key_F4);
        QTest::keyClick(combo->view(), Qt::Key_Return);
    }),
        (Notifications {{IDC_RACE, CBN_SELCHANGE}}));
    EXPECT_EQ(Heard([&] { QTest::keyClicks(combo->lineEdit(), "z"); }), (Notifications {{IDC_RACE, CBN_EDITCHANGE}}));

    // A double click on a clickable caption (a click, then the second press as a
    // double click) reports one click.
    QWidget* caption = m_form.Control(IDC_AUTO_LEVEL_LABEL);
    EXPECT_EQ(Heard([&] {
        QTest::mouseClick(caption, Qt::LeftButton, Qt::NoModifier, caption->rect().center());
        QTest::mouseDClick(caption, Qt::LeftButton, Qt::NoModifier, caption->rect().center());
    }),
        (Notifications {{IDC_AUTO_LEVEL_LABEL, STN_CLICKED}}));

    // A check box has toggled when it reports.
    bool checkedWhenReported = false;
    m_form.SetNotificationSink([&](int id, int) { checkedWhenReported = id == IDC_AUTO_LEVEL && m_form.GetCheck(id); });
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, check->rect().center());
    EXPECT_TRUE(checkedWhenReported);
}

TEST_F(FormOpsTest, DisabledControlsTakeNoInput)
{
    m_form.Enable(IDC_RACE_MEMBERS, false);
    m_form.Enable(IDC_NEUTRAL, false);
    auto* list = qobject_cast<QListWidget*>(m_form.Control(IDC_RACE_MEMBERS));
    EXPECT_EQ(Heard([&] {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
        QTest::mouseClick(m_form.Control(IDC_NEUTRAL), Qt::LeftButton);
    }),
        Notifications {});
    EXPECT_EQ(m_form.GetCurSel(IDC_RACE_MEMBERS), -1);
}

TEST_F(FormOpsTest, LevelCapEditRefusesWhatItCannotShow)
{
    auto* edit = qobject_cast<QLineEdit*>(m_form.Control(IDC_LEVEL_CAP_VALUE));
    m_form.SetText(IDC_LEVEL_CAP_VALUE, "");
    QTest::keyClicks(edit, "99999");
    EXPECT_EQ(edit->text(), QStringLiteral("99"));
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), TextRoom(*edit));
}

TEST_F(FormOpsTest, LinesAppendedWhileAnsweringAreThereForWhatFollows)
{
    int countRead = -1;
    std::string lineRead;
    m_form.SetNotificationSink([&](int id, int) {
        if (id != IDC_RACE_MEMBERS)
            return;
        for (const char* line : {"x", "y", "z"})
            m_form.AddString(IDC_RESULTS, line);
        m_form.SetCurSel(IDC_RESULTS, 1);
        for (const char* line : {"s", "t"})
            m_form.AddString(IDC_SPECIAL_INFO, line);
        countRead = m_form.GetCount(IDC_SPECIAL_INFO);
        m_form.AddString(IDC_RACE_PAIRS, "r");
        lineRead = m_form.GetLineText(IDC_RACE_PAIRS, 0);
        m_form.AddString(IDC_MATERIAL_A, "gone");
        m_form.ResetContent(IDC_MATERIAL_A);
        for (const char* entry : {"p", "q"})
            m_form.AddString(IDC_MATERIAL_RACE, entry);
        m_form.AddString(IDC_MATERIAL_B, "last");
    });
    auto* members = qobject_cast<QListWidget*>(m_form.Control(IDC_RACE_MEMBERS));
    QTest::mouseClick(members->viewport(), Qt::LeftButton, Qt::NoModifier, members->visualItemRect(members->item(0)).center());

    EXPECT_EQ(countRead, 2);
    EXPECT_EQ(lineRead, "r");
    auto* results = qobject_cast<QListWidget*>(m_form.Control(IDC_RESULTS));
    ASSERT_EQ(results->count(), 3);
    EXPECT_EQ(results->item(0)->text(), QStringLiteral("x"));
    EXPECT_EQ(results->item(2)->text(), QStringLiteral("z"));
    EXPECT_EQ(results->currentRow(), 1);
    EXPECT_TRUE(results->item(1)->isSelected());
    EXPECT_EQ(qobject_cast<QListWidget*>(m_form.Control(IDC_MATERIAL_A))->count(), 0);
    auto* materialB = qobject_cast<QListWidget*>(m_form.Control(IDC_MATERIAL_B));
    ASSERT_EQ(materialB->count(), 1);
    EXPECT_EQ(materialB->item(0)->text(), QStringLiteral("last"));
    // Appended entries select nothing, as one by one.
    auto* combo = qobject_cast<QComboBox*>(m_form.Control(IDC_MATERIAL_RACE));
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("q"));
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->currentText(), QString());
}

TEST_F(FormOpsTest, ListRefilledWhileAnsweringShowsItsNewLinesAsAfterARefill)
{
    auto* results = qobject_cast<QListWidget*>(m_form.Control(IDC_RESULTS));
    auto* pairs = qobject_cast<QListWidget*>(m_form.Control(IDC_RACE_PAIRS));
    auto* special = qobject_cast<QListWidget*>(m_form.Control(IDC_SPECIAL_INFO));
    std::vector<std::string> lines;
    for (int i = 0; i < 60; ++i)
        lines.push_back("line " + std::to_string(i));
    for (const std::string& line : lines) {
        m_form.AddString(IDC_RESULTS, line);
        m_form.AddString(IDC_RACE_PAIRS, line);
    }
    m_form.AddString(IDC_SPECIAL_INFO, "gone");
    for (QListWidget* list : {results, pairs}) {
        m_form.SetCurSel(list == results ? IDC_RESULTS : IDC_RACE_PAIRS, 40);
        list->scrollToItem(list->item(40));
        ASSERT_GT(list->verticalScrollBar()->value(), 0);
    }
    int countAfterReset = -1;
    m_form.SetNotificationSink([&](int id, int) {
        if (id != IDC_RACE_MEMBERS)
            return;
        // The same lines again, other lines, and no lines.
        m_form.ResetContent(IDC_RESULTS);
        for (const std::string& line : lines)
            m_form.AddString(IDC_RESULTS, line);
        m_form.ResetContent(IDC_RACE_PAIRS);
        for (const std::string& line : {lines[1], lines[0]})
            m_form.AddString(IDC_RACE_PAIRS, line);
        m_form.ResetContent(IDC_SPECIAL_INFO);
        countAfterReset = m_form.GetCount(IDC_SPECIAL_INFO);
    });
    auto* members = qobject_cast<QListWidget*>(m_form.Control(IDC_RACE_MEMBERS));
    QTest::mouseClick(members->viewport(), Qt::LeftButton, Qt::NoModifier, members->visualItemRect(members->item(0)).center());

    // Laid out as it is drawn.
    QCoreApplication::processEvents();
    EXPECT_EQ(countAfterReset, 0);
    EXPECT_EQ(special->count(), 0);
    ASSERT_EQ(results->count(), 60);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(results->item(i)->text().toStdString(), lines[static_cast<std::size_t>(i)]);
    ASSERT_EQ(pairs->count(), 2);
    EXPECT_EQ(pairs->item(0)->text(), QStringLiteral("line 1"));
    for (QListWidget* list : {results, pairs}) {
        EXPECT_TRUE(list->selectedItems().isEmpty());
        EXPECT_EQ(list->currentRow(), -1);
        EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    }
    // The first line is the one drawn at the top.
    EXPECT_EQ(results->itemAt(results->viewport()->rect().topLeft() + QPoint(2, 2)), results->item(0));
}

TEST_F(FormOpsTest, TheSameTextAgainStillLeavesTheCursorAtTheEnd)
{
    auto* edit = qobject_cast<QLineEdit*>(m_form.Control(1034));
    ASSERT_FALSE(edit->hasFocus());
    m_form.SetText(1034, "ab");
    QTest::keyClick(edit, Qt::Key_Home);
    ASSERT_EQ(edit->cursorPosition(), 0);
    EXPECT_EQ(Heard([&] { m_form.SetText(1034, "ab"); }), (Notifications {{1034, EN_CHANGE}}));
    EXPECT_EQ(edit->cursorPosition(), 2);

    // What the user typed is no longer there to undo.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, "b");
    ASSERT_TRUE(edit->isUndoAvailable());
    m_form.SetText(1034, "ab");
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
    EXPECT_FALSE(edit->isUndoAvailable());
}

// Nothing is thrown out of the form, which runs inside Qt's signal dispatch: a
// control addressed wrongly, or a handler that throws, stops the program with a
// message naming the control.
using FormOpsDeathTest = FormOpsTest;

TEST_F(FormOpsDeathTest, FaultsStopTheProgramNamingTheControl)
{
    // Each child starts the program afresh rather than as a fork: a fork has none of
    // the threads of Qt's pool, to which painting at a fractional scale hands large
    // fills, and would wait for them for ever.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(m_form.SetText(4242, "x"), "control 4242 is no control of the form");
    EXPECT_DEATH(m_form.SetCheck(IDC_RACE_MEMBERS, true), "control 1002 cannot take this operation");
    EXPECT_DEATH(m_form.AddString(IDC_NEUTRAL, "x"), "control 1006 cannot take this operation");
    m_form.SetNotificationSink([](int, int) { throw std::runtime_error("no such demon"); });
    QWidget* neutral = m_form.Control(IDC_NEUTRAL);
    EXPECT_DEATH(QTest::mouseClick(neutral, Qt::LeftButton, Qt::NoModifier, neutral->rect().center()),
        "answering notification 0 of control 1006 failed: no such demon");
}

} // namespace
} // namespace zephalon
