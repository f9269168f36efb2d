// The tools menu and the windows it opens, driven as a user drives them: the
// menu by mouse, tables by header clicks and double-clicks, filters by typing.
#pragma once

#include "window_fixture.h"

#include <QStringList>

class QAbstractItemView;
class QMenu;
class QTableView;

namespace zephalon {

class ToolWindowTest : public WindowTest {
protected:
    // Opens the tools pop-up with a click on its title.
    QMenu* OpenToolsMenu();
    // Clicks item `item` of the tools pop-up.
    void ChooseToolsItem(int item);
    static bool WaitUntilActive(QWidget* window);

    // The texts of one column, as the view shows them from top to bottom.
    static QStringList ColumnTexts(const QAbstractItemView* view, int column);
    static void ClickHeader(QTableView* table, int column);
    static void DoubleClickCell(QAbstractItemView* view, int row, int column);
    // Tab from `from`, as many times as it takes, until `to` has the focus; false if it never does.
    static bool TabReaches(QWidget* from, QWidget* to);

    // The navigator's lists and selections, all that a pick of a target changes.
    QStringList NavigatorView() const;

    // Every column at least as wide as its widest text and its header.
    static void ExpectNoTextCutOff(const QTableView* table);
    // Every item of a list or tree, unfolded, at least as wide as its text and check box.
    static void ExpectItemsFit(const QAbstractItemView* view);
    // Every label, check box and button of the window at least as wide and tall as its text.
    static void ExpectLabelsFit(const QWidget* window);

    static void SaveWindowShot(QWidget* window, const QString& name);
    // The whole screen, every window on it as the user sees them.
    static void SaveScreenShot(const QWidget* on, const QString& name);
    // The dialog font, as the navigator form has it.
    void ExpectDialogFont(const QWidget* window) const;
};

} // namespace zephalon
