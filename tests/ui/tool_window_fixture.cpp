/*
 * Helpers that send mouse and key events to widgets, read back what the views hold and check that
 * text fits. A typical flow picks a menu item, waits for the new window to become active, then
 * clicks its headers and cells and compares texts. Click points come from live geometry, so a
 * widget has to be shown and laid out first. The checks report through GoogleTest, and some stand
 * down where the platform has no fonts.
 */
#include "tool_window_fixture.h"

#include "form/status_panes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QScreen>
#include <QTest>

#include <functional>

namespace zephalon {

// Null when no title matches or the click leaves the pop-up hidden, so callers have to test the
// result.
QMenu* ToolWindowTest::OpenToolsMenu()
{
    QMenuBar* bar = Frame().menuBar();
    for (QAction* action : bar->actions()) {
        if (action->text() != QStringLiteral("ﾂｰﾙ(&T)"))
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(action).center());
        return action->menu()->isVisible() ? action->menu() : nullptr;
    }
    return nullptr;
}

// `item` counts from 0 over the menu's actions, separators included. A failed ASSERT returns from
// this function only; the calling test runs on.
void ToolWindowTest::ChooseToolsItem(int item)
{
    QMenu* menu = OpenToolsMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_LT(item, menu->actions().size());
    QAction* action = menu->actions()[item];
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    ASSERT_FALSE(menu->isVisible());
}

bool ToolWindowTest::WaitUntilActive(QWidget* window)
{
    return window && QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window);
}

QStringList ToolWindowTest::ColumnTexts(const QAbstractItemView* view, int column)
{
    QStringList texts;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

void ToolWindowTest::ClickHeader(QTableView* table, int column)
{
    QHeaderView* header = table->horizontalHeader();
    // Scroll first, since the section's viewport position depends on the scroll offset. A section
    // at 120 that is 80 wide is then clicked at x = 160.
    table->scrollTo(table->model()->index(0, column));
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void ToolWindowTest::DoubleClickCell(QAbstractItemView* view, int row, int column)
{
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

bool ToolWindowTest::TabReaches(QWidget* from, QWidget* to)
{
    from->setFocus();
    // Focus is tested before each Tab, so `to` is found up to 39 Tabs away, or at once if it is
    // `from`. The limit ends the walk when focus circles without meeting `to`.
    for (int i = 0; i < 40; ++i) {
        if (QApplication::focusWidget() == to)
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return false;
}

QStringList ToolWindowTest::NavigatorView() const
{
    QStringList view;
    for (const int id : {IDC_RACE, IDC_RACE_MEMBERS, IDC_LEVEL_LIST, IDC_RACE_PAIRS, IDC_RESULTS, IDC_SPECIAL_INFO}) {
        // The heading line keeps the lists apart in one flat result, so two snapshots can be
        // compared whole. IDC_SPECIAL_INFO gets a fixed -1 without a call to Selected().
        view << QStringLiteral("%1 selected %2").arg(id).arg(id == IDC_SPECIAL_INFO ? -1 : Selected(id));
        view << Lines(id);
    }
    for (const PaneField& field : PaneFields())
        view << Text(PaneControl(field, Pane::Target));
    return view;
}

void ToolWindowTest::ExpectNoTextCutOff(const QTableView* table)
{
    if (!PlatformHasFonts())
        return; // no text has a width to measure
    const QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        if (table->isColumnHidden(column))
            continue; // another view beside it shows it
        const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_GE(table->columnWidth(column), header->sectionSizeHint(column)) << title.toStdString();
        // The view's own measure of every cell, margins included.
        int widest = 0;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex index = table->model()->index(row, column);
            widest = std::max(widest, table->sizeHintForIndex(index).width());
        }
        // Cells 40, 75 and 60 wide need a column of 75. With no rows `widest` stays 0 and only the
        // header counts.
        EXPECT_GE(table->columnWidth(column), widest) << title.toStdString();
    }
}

// Walks the model depth first from the invalid root index. A tree has to be expanded beforehand:
// an item under a folded parent has an empty visualRect(), and its width of 0 fails the check.
void ToolWindowTest::ExpectItemsFit(const QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    const std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex index = model->index(row, column, parent);
                EXPECT_GE(view->visualRect(index).width(), view->sizeHintForIndex(index).width())
                    << index.data().toString().toStdString();
            }
            walk(model->index(row, 0, parent));
        }
    };
    walk({});
}

void ToolWindowTest::ExpectDialogFont(const QWidget* window) const
{
    // GTEST_SKIP returns from this helper alone: the caller runs on, with the test marked as
    // skipped.
    if (!PlatformHasFonts())
        GTEST_SKIP() << kNoFonts;
    // QFontInfo gives the font really in use, which can differ from the one requested.
    const QFontInfo shown(window->font());
    EXPECT_EQ(shown.family(), QFontInfo(Form().font()).family());
    EXPECT_EQ(shown.pointSize(), 9);
}

// The window has to be shown, as children of a hidden window are not visible and go unmeasured.
void ToolWindowTest::ExpectLabelsFit(const QWidget* window)
{
    // As the user sees it: laid out after its last change.
    QApplication::processEvents();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // A wrapped label may be narrower than its text, so only its height at the present width
        // counts: three lines of 15 pixels need 45.
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
            continue;
        }
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_GE(label->height(), label->sizeHint().height()) << label->text().toStdString();
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    }
}

// grab() renders the widget itself, so windows lying over it do not appear.
void ToolWindowTest::SaveWindowShot(QWidget* window, const QString& name)
{
    const QString dir = QStringLiteral(ZEPHALON_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(dir));
    // 256 colours keep a picture of text small.
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    ASSERT_TRUE(shot.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// `on` only picks the screen. Pending events run first so that outstanding repaints get into the
// picture.
void ToolWindowTest::SaveScreenShot(const QWidget* on, const QString& name)
{
    const QString dir = QStringLiteral(ZEPHALON_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(dir));
    QApplication::processEvents();
    const QImage shot = on->screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_Indexed8,
        Qt::ThresholdDither | Qt::AvoidDither);
    ASSERT_TRUE(shot.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace zephalon
