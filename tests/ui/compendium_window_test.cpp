// The tools menu and the compendium window: filtering as the user types or picks,
// sorting by a header click, and a demon double-clicked into the navigator.
#include "tool_window_fixture.h"

#include "ui/qt/shell/settings_store.h"
#include "ui/qt/tools/compendium_window.h"
#include "ui/qt/tools/demon_models.h"
#include "ui/qt/tools/forward_window.h"
#include "ui/qt/tools/planner_window.h"

#include <QAccessible>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>
#include <QScreen>
#include <QTest>

namespace zephalon {
namespace {

constexpr int kLevelColumn = 0;
constexpr int kRaceColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kHpColumn = 3;
constexpr int kFireColumn = 11;
constexpr int kFirstSkillColumn = 20;
constexpr int kFusionColumn = 29;

QList<int> Numbers(const QStringList& texts)
{
    QList<int> numbers;
    for (const QString& text : texts)
        numbers << text.toInt();
    return numbers;
}

class CompendiumTest : public ToolWindowTest {
protected:
    CompendiumWindow& Open()
    {
        ChooseToolsItem(0);
        CompendiumWindow* window = Frame().Compendium();
        EXPECT_TRUE(WaitUntilActive(window));
        return *window;
    }

    // Picks an entry of a combo box with the keyboard, as a user does.
    static void PickEntry(QComboBox* combo, int index)
    {
        combo->setFocus();
        while (combo->currentIndex() < index)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > index)
            QTest::keyClick(combo, Qt::Key_Up);
    }

    static void SetLevel(QSpinBox* box, int level)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(level));
    }
};

TEST_F(CompendiumTest, ToolsMenuStandsBetweenViewAndHelpWithAPromptForEachItem)
{
    QStringList titles;
    for (QAction* action : Frame().menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList {"ﾌｧｲﾙ(&F)", "表示(&V)", "ﾂｰﾙ(&T)", "ﾍﾙﾌﾟ(&H)"}));
    // Nothing of the windows exists before the user asks for one.
    EXPECT_EQ(Frame().Compendium(), nullptr);

    QMenu* menu = OpenToolsMenu();
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* action : menu->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList {"悪魔一覧(&D)...", "合体結果一覧(&F)...", "合体計画(&P)..."}));
    const QStringList prompts = {
        QStringLiteral("全悪魔のﾃﾞｰﾀを一覧表示し、名前、特技、種族、ﾚﾍﾞﾙ、相性で絞り込む"),
        QStringLiteral("選んだ悪魔とほかの全悪魔との合体結果を一覧表示"),
        QStringLiteral("手持ちの悪魔から目的の悪魔を作る、合体の回数が最も少ない方法を表示"),
    };
    for (const QString& prompt : prompts) {
        QTest::keyClick(menu, Qt::Key_Down);
        EXPECT_EQ(StatusText(), prompt);
    }
    QTest::keyClick(menu, Qt::Key_Escape);
    if (QApplication::activePopupWidget())
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_EQ(StatusText(), QStringLiteral("ﾚﾃﾞｨ"));
    EXPECT_EQ(Frame().Compendium(), nullptr);
    EXPECT_EQ(Frame().Forward(), nullptr);
    EXPECT_EQ(Frame().Planner(), nullptr);
}

TEST_F(CompendiumTest, ShowsEveryDemonInLevelOrderWithItsCells)
{
    CompendiumWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("悪魔一覧"));
    ExpectDialogFont(&window);
    const QTableView* table = window.Table();
    ASSERT_EQ(table->model()->rowCount(), 168);
    ASSERT_EQ(table->model()->columnCount(), 30);
    EXPECT_EQ(window.Count()->text(), QStringLiteral("168 / 168 体"));
    QStringList headers;
    for (int c = 0; c < 30; ++c)
        headers << table->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers.mid(0, 12),
        (QStringList {"LV", "種族", "名前", "HP", "MP", "力", "魔力", "体力", "速さ", "運", "物理", "火炎"}));
    EXPECT_EQ(headers.mid(17, 4), (QStringList {"魔力", "神経", "精神", "特技1"}));
    EXPECT_EQ(headers.last(), QStringLiteral("合体"));
    // Rows in the level list's order, from シヴァ down; ヴィシュヌ every cell as stored.
    EXPECT_EQ(table->model()->index(0, kNameColumn).data().toString(), QStringLiteral("シヴァ"));
    EXPECT_EQ(table->model()->index(167, kNameColumn).data().toString(), QStringLiteral("ウィルオウィスプ"));
    QStringList vishnu;
    for (int c = 0; c < 30; ++c)
        vishnu << table->model()->index(1, c).data().toString();
    EXPECT_EQ(vishnu,
        (QStringList {"93", "魔神", "ヴィシュヌ", "708", "384", "27", "35", "25", "20", "26", "強", "強", "強", "強",
            "強", "反", "無", "強", "強", "強", "常世の祈り", "天罰", "ヘルズアイ", "プロミネンス", "冥界破", "汚れ無き威光",
            "物理反射", "", "", "通常合体"}));
    // How special demons are made: the heading of their recipe.
    const QStringList names = ColumnTexts(table, kNameColumn);
    const QStringList kinds = ColumnTexts(table, kFusionColumn);
    EXPECT_EQ(kinds[names.indexOf(QStringLiteral("シヴァ"))], QStringLiteral("特殊合体"));
    EXPECT_EQ(kinds[names.indexOf(QStringLiteral("ハイピクシー"))], QStringLiteral("変化"));
    EXPECT_EQ(ColumnTexts(table, kRaceColumn)[names.indexOf(QStringLiteral("サキミタマ"))], QStringLiteral("御魂"));
    ExpectNoTextCutOff(table);
    ExpectNoTextCutOff(window.FrozenTable());
    ExpectLabelsFit(&window);
}

// Ctrl+C copies the row the user is on, as the context menu's コピー does, in each
// table of demons: not the one cell of it that the view alone would copy.
TEST_F(CompendiumTest, CtrlCCopiesTheWholeRowInEveryTableOfDemons)
{
    // `column`: where on the row the user is.
    const auto expectRowCopied = [](QAbstractItemView* view, int row, int column, const char* begins) {
        const QModelIndex index = view->model()->index(row, column);
        view->setFocus();
        view->setCurrentIndex(index);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(copied.startsWith(QString::fromUtf8(begins))) << copied.toStdString();
        // The same text as the menu's copy of that row.
        QGuiApplication::clipboard()->clear();
        emit view->customContextMenuRequested(view->visualRect(index).center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        menu->actions().back()->trigger();
        menu->close();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), copied);
    };
    CompendiumWindow& compendium = Open();
    expectRowCopied(compendium.Table(), 0, kHpColumn, "95\t破壊神\tシヴァ\t");
    expectRowCopied(compendium.FrozenTable(), 2, kNameColumn, "91\t魔王\tモト\t");
    ChooseToolsItem(1);
    ForwardWindow* forward = Frame().Forward();
    ASSERT_TRUE(WaitUntilActive(forward));
    // What シヴァ makes with モト, or why nothing.
    expectRowCopied(forward->Table(), 1, 6, "91\t魔王\tモト\t");
}

// A filter that leaves nothing: the emptied view says so, and what to do, until a row is back.
TEST_F(CompendiumTest, AFilterThatLeavesNothingSaysSoAcrossTheEmptiedViewInEveryWindow)
{
    CompendiumWindow& compendium = Open();
    ChooseToolsItem(1);
    ForwardWindow* forward = Frame().Forward();
    ASSERT_TRUE(WaitUntilActive(forward));
    ChooseToolsItem(2);
    PlannerWindow* planner = Frame().Planner();
    ASSERT_TRUE(WaitUntilActive(planner));
    struct Case {
        QWidget* window;
        QLineEdit* filter;
        QAbstractItemView* view;
        const char* says;
    };
    const Case cases[] = {
        {&compendium, compendium.TextFilter(), compendium.Table(), "条件に合う悪魔はいません。絞り込みを緩めてください。"},
        {forward, forward->TextFilter(), forward->Table(), "条件に合う相手はいません。絞り込みを緩めてください。"},
        {planner, planner->OwnedFilter(), planner->OwnedList(), "条件に合う悪魔はいません。絞り込みを緩めてください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->windowTitle().toStdString());
        c.window->activateWindow();
        ASSERT_TRUE(WaitUntilActive(c.window));
        // The one text shown across the view's rows, if any.
        const auto shown = [&c] {
            for (const QLabel* label : c.view->viewport()->findChildren<QLabel*>()) {
                if (label->isVisible() && c.view->viewport()->rect().contains(label->geometry()))
                    return label->text();
            }
            return QString();
        };
        EXPECT_EQ(shown(), QString());
        c.filter->setFocus();
        Type(c.filter, QStringLiteral("ぞぞぞ"));
        ASSERT_EQ(c.view->model()->rowCount(), 0);
        EXPECT_EQ(shown(), QString::fromUtf8(c.says));
        QTest::keyClick(c.filter, Qt::Key_Backspace);
        QTest::keyClick(c.filter, Qt::Key_Backspace);
        QTest::keyClick(c.filter, Qt::Key_Backspace);
        ASSERT_GT(c.view->model()->rowCount(), 0);
        EXPECT_EQ(shown(), QString());
    }
    // 手持ちのみ with nothing ticked leaves nothing too.
    planner->OwnedOnly()->click();
    EXPECT_EQ(planner->OwnedList()->model()->rowCount(), 0);
    EXPECT_TRUE(planner->OwnedList()->viewport()->findChild<QLabel*>()->isVisible());
}

// Sorting from the keyboard: the row menu (the Menu key, Shift+F10) sorts by the
// column of the cell the user moved to, as a click on its header does, and checks
// the sort in effect; the row the user is on stays in view.
TEST_F(CompendiumTest, TheRowMenuSortsByTheColumnTheUserIsOnInEveryTable)
{
    CompendiumWindow& compendium = Open();
    ChooseToolsItem(1);
    ForwardWindow* forward = Frame().Forward();
    ASSERT_TRUE(WaitUntilActive(forward));
    struct Case {
        QTableView* view;
        int from; // the column the user starts on, then moves right `rights` times
        int rights;
        QString title;
        const char* item; // the menu item chosen
        Qt::SortOrder order;
        QTableView* alsoShown; // the table that shares the sort, if any
    };
    const Case cases[] = {
        {compendium.Table(), kHpColumn, 1, QStringLiteral("MP"), "「MP」の降順に並べ替え(&D)", Qt::DescendingOrder,
            compendium.FrozenTable()},
        {compendium.Table(), kHpColumn, 8, QStringLiteral("火炎"), "「火炎」の昇順に並べ替え(&A)", Qt::AscendingOrder,
            compendium.FrozenTable()},
        {compendium.FrozenTable(), kLevelColumn, 2, QStringLiteral("名前"), "「名前」の昇順に並べ替え(&A)",
            Qt::AscendingOrder, compendium.Table()},
        {forward->Table(), 0, 0, QStringLiteral("LV"), "「LV」の昇順に並べ替え(&A)", Qt::AscendingOrder, nullptr},
    };
    const auto openMenu = [](QTableView* view) {
        emit view->customContextMenuRequested(view->visualRect(view->currentIndex()).center());
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        c.view->setFocus();
        c.view->setCurrentIndex(c.view->model()->index(40, c.from));
        for (int i = 0; i < c.rights; ++i)
            QTest::keyClick(c.view, Qt::Key_Right);
        const int column = c.view->currentIndex().column();
        ASSERT_EQ(c.view->model()->headerData(column, Qt::Horizontal).toString(), c.title);
        const QString onRow = c.view->model()->index(c.view->currentIndex().row(), 2).data().toString();
        QMenu* menu = openMenu(c.view);
        ASSERT_NE(menu, nullptr);
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == QString::fromUtf8(c.item))
                chosen = action;
        }
        ASSERT_NE(chosen, nullptr);
        EXPECT_FALSE(chosen->isChecked());
        chosen->trigger();
        menu->close();
        // Sorted as the header shows it, in both tables of the compendium.
        for (QTableView* shown : {c.view, c.alsoShown}) {
            if (!shown)
                continue;
            EXPECT_EQ(shown->horizontalHeader()->sortIndicatorSection(), column);
            EXPECT_EQ(shown->horizontalHeader()->sortIndicatorOrder(), c.order);
        }
        const QAbstractItemModel* rows = c.view->model();
        for (int row = 1; row < rows->rowCount(); ++row) {
            const QPartialOrdering order = QVariant::compare(
                rows->index(row - 1, column).data(kSortRole), rows->index(row, column).data(kSortRole));
            EXPECT_NE(order, c.order == Qt::AscendingOrder ? QPartialOrdering::Greater : QPartialOrdering::Less) << row;
        }
        // The user is still on the same demon, and sees it.
        const QModelIndex current = c.view->currentIndex();
        EXPECT_EQ(rows->index(current.row(), 2).data().toString(), onRow);
        EXPECT_TRUE(c.view->viewport()->rect().intersects(c.view->visualRect(current)));
        menu = openMenu(c.view);
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            EXPECT_EQ(action->isChecked(), action->text() == QString::fromUtf8(c.item)) << action->text().toStdString();
        menu->close();
    }
}

// LV, 種族 and 名前 stay in view while the rest scrolls sideways; the header
// groups the columns, so that the two 魔力 are told apart; the skills a typed
// text matched are marked; the chosen demon's record is shown below.
TEST_F(CompendiumTest, KeepsWhoEachRowIsInViewMarksMatchedSkillsAndShowsTheChosenRecord)
{
    CompendiumWindow& window = Open();
    QTableView* table = window.Table();
    QTableView* frozen = window.FrozenTable();
    for (int c = 0; c < 30; ++c) {
        EXPECT_EQ(frozen->isColumnHidden(c), c > kNameColumn) << c;
        EXPECT_EQ(table->isColumnHidden(c), c <= kNameColumn) << c;
    }
    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    ASSERT_GT(table->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(frozen->isVisible());
    EXPECT_GT(frozen->columnWidth(kNameColumn), 0);
    EXPECT_EQ(frozen->viewport()->mapTo(&window, QPoint(0, 0)).x(),
        frozen->mapTo(&window, QPoint(frozen->frameWidth(), 0)).x());
    // Both scroll down together, one row the same height in both.
    table->verticalScrollBar()->setValue(40);
    EXPECT_EQ(frozen->verticalScrollBar()->value(), 40);
    EXPECT_EQ(frozen->rowViewportPosition(60), table->rowViewportPosition(60));
    EXPECT_EQ(frozen->horizontalHeader()->height(), table->horizontalHeader()->height());
    // The header's second row names the groups; the 魔力 of the parameters and of the affinities.
    const QHeaderView* header = table->horizontalHeader();
    EXPECT_GE(header->height(), 2 * QFontMetrics(header->font()).height());
    SaveWindowShot(&window, QStringLiteral("compendium-scrolled"));

    Type(window.TextFilter(), QStringLiteral("ぶふ"));
    int marked = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        for (int c = kFirstSkillColumn; c < kFusionColumn; ++c) {
            const QModelIndex cell = table->model()->index(row, c);
            const bool holds = cell.data().toString().contains(QStringLiteral("ブフ"));
            EXPECT_EQ(cell.data(kMatchedRole).toBool(), holds) << cell.data().toString().toStdString();
            EXPECT_EQ(cell.data(Qt::BackgroundRole).isValid(), holds);
            marked += holds ? 1 : 0;
        }
        EXPECT_FALSE(table->model()->index(row, kNameColumn).data(kMatchedRole).toBool());
    }
    EXPECT_GT(marked, 3);
    window.TextFilter()->clear();
    EXPECT_FALSE(table->model()->index(0, kFirstSkillColumn).data(Qt::BackgroundRole).isValid());

    // A click on a row shows its record; a special demon's recipe with it.
    const QStringList names = ColumnTexts(table, kNameColumn);
    const auto clickRow = [&](const QString& name) {
        const QModelIndex index = frozen->model()->index(names.indexOf(name), kNameColumn);
        frozen->scrollTo(index);
        QTest::mouseClick(frozen->viewport(), Qt::LeftButton, Qt::NoModifier, frozen->visualRect(index).center());
        return window.Detail()->toPlainText().split(QLatin1Char('\n'));
    };
    const QStringList vishnu = clickRow(QStringLiteral("ヴィシュヌ"));
    EXPECT_EQ(vishnu.value(0), QStringLiteral("LV93 魔神    ヴィシュヌ"));
    EXPECT_EQ(vishnu.value(1), QStringLiteral("NEXT 41674　HP 708　MP 384　力 27　魔力 35　体力 25　速さ 20　運 26"));
    EXPECT_TRUE(vishnu.value(2).startsWith(QStringLiteral("物理 強　"))) << vishnu.value(2).toStdString();
    EXPECT_TRUE(vishnu.value(3).startsWith(QStringLiteral("常世の祈り　天罰"))) << vishnu.value(3).toStdString();
    EXPECT_EQ(vishnu.last(), QStringLiteral("通常合体"));
    // A recipe's second material, indented below the first in the recipe's own lines, follows the first after the ideographic space alone.
    EXPECT_EQ(clickRow(QStringLiteral("サキミタマ")).last(),
        QStringLiteral("造御霊合体　LV20 精霊フレイミーズ　x LV15 精霊アクアンズ　LV15 アクアンズ　x LV11 エアロス"));
    const QStringList amaterasu = clickRow(QStringLiteral("アマテラス"));
    EXPECT_EQ(amaterasu.last(), QStringLiteral("特殊合体　LV45 鬼神タケミカヅチ　LV46 神獣ヤタガラス　イケニエ　LV18 女神アメノウズメ"));
    EXPECT_EQ(amaterasu.size(), 6);
    // All of it in view, without scrolling.
    EXPECT_FALSE(window.Detail()->verticalScrollBar()->isVisible());
    ExpectLabelsFit(&window);
    SaveWindowShot(&window, QStringLiteral("compendium-detail"));
}

TEST_F(CompendiumTest, TypingANameOrSkillInKanaFiltersAtEachKeystroke)
{
    CompendiumWindow& window = Open();
    const QTableView* table = window.Table();
    Type(window.TextFilter(), QStringLiteral("じ"));
    const int afterOne = table->model()->rowCount();
    EXPECT_LT(afterOne, 168);
    Type(window.TextFilter(), QStringLiteral("ん"));
    const int afterTwo = table->model()->rowCount();
    EXPECT_LE(afterTwo, afterOne);
    const QStringList names = ColumnTexts(table, kNameColumn);
    EXPECT_TRUE(names.contains(QStringLiteral("ジン")));
    EXPECT_EQ(window.Count()->text(), QStringLiteral("%1 / 168 体").arg(afterTwo));
    // Each row shown holds ジン in its name or in one of its skills.
    for (int row = 0; row < afterTwo; ++row) {
        bool holds = names[row].contains(QStringLiteral("ジン"));
        for (int c = kFirstSkillColumn; c < kFirstSkillColumn + 9; ++c)
            holds = holds || table->model()->index(row, c).data().toString().contains(QStringLiteral("ジン"));
        EXPECT_TRUE(holds) << names[row].toStdString();
    }
    // Half-width katakana finds the same rows; a skill finds its owners.
    window.TextFilter()->clear();
    EXPECT_EQ(table->model()->rowCount(), 168);
    Type(window.TextFilter(), QStringLiteral("ｼﾞﾝ"));
    EXPECT_EQ(ColumnTexts(table, kNameColumn), names);
    window.TextFilter()->clear();
    Type(window.TextFilter(), QStringLiteral("九十九針"));
    EXPECT_EQ(ColumnTexts(table, kNameColumn), QStringList {QStringLiteral("ウィルオウィスプ")});
    Type(window.TextFilter(), QStringLiteral("x"));
    EXPECT_EQ(table->model()->rowCount(), 0);
    EXPECT_EQ(window.Count()->text(), QStringLiteral("0 / 168 体"));
    // A skill in hiragana: マハジオ, マハジオンガ and マハジオダイン.
    window.TextFilter()->clear();
    Type(window.TextFilter(), QStringLiteral("まはじお"));
    EXPECT_GT(table->model()->rowCount(), 3);
    SaveWindowShot(&window, QStringLiteral("compendium"));
}

TEST_F(CompendiumTest, RaceLevelRangeAndAffinityNarrowTogether)
{
    CompendiumWindow& window = Open();
    const QTableView* table = window.Table();
    PickEntry(window.RaceFilter(), 7); // 妖魔, after 全種族
    EXPECT_EQ(window.RaceFilter()->currentText(), QStringLiteral("妖魔"));
    EXPECT_EQ(ColumnTexts(table, kRaceColumn), QStringList(9, QStringLiteral("妖魔")));
    SetLevel(window.MinLevel(), 20);
    SetLevel(window.MaxLevel(), 44);
    EXPECT_EQ(ColumnTexts(table, kNameColumn), (QStringList {"ジン", "オンコット", "カラステング", "ディース"}));
    PickEntry(window.RaceFilter(), 0);
    SetLevel(window.MinLevel(), 1);
    SetLevel(window.MaxLevel(), 99);
    // 火炎 吸収: exactly the rows whose 火炎 cell is 吸.
    PickEntry(window.AffinityField(), 2);
    EXPECT_EQ(window.AffinityField()->currentText(), QStringLiteral("火炎"));
    const int fireAny = table->model()->rowCount();
    EXPECT_GT(fireAny, 0);
    for (const QString& mark : ColumnTexts(table, kFireColumn))
        EXPECT_FALSE(mark.isEmpty());
    PickEntry(window.AffinityMark(), 5);
    EXPECT_EQ(window.AffinityMark()->currentText(), QStringLiteral("吸収"));
    const QStringList absorbing = ColumnTexts(table, kFireColumn);
    EXPECT_FALSE(absorbing.isEmpty());
    EXPECT_LT(absorbing.size(), fireAny);
    EXPECT_EQ(absorbing, QStringList(absorbing.size(), QStringLiteral("吸")));
    // 反射 in any field: ミトラ (物理) and ヴィシュヌ (破魔) among them.
    PickEntry(window.AffinityField(), 0);
    PickEntry(window.AffinityMark(), 4);
    const QStringList reflecting = ColumnTexts(table, kNameColumn);
    EXPECT_TRUE(reflecting.contains(QStringLiteral("ミトラ")) && reflecting.contains(QStringLiteral("ヴィシュヌ")));
    EXPECT_FALSE(reflecting.contains(QStringLiteral("ピクシー")));
    for (int row = 0; row < reflecting.size(); ++row) {
        QStringList marks;
        for (int c = 10; c < 20; ++c)
            marks << table->model()->index(row, c).data().toString();
        EXPECT_TRUE(marks.contains(QStringLiteral("反"))) << reflecting[row].toStdString();
    }
}

TEST_F(CompendiumTest, HeaderClickSortsNumbersAsNumbersAndAgainReversesThem)
{
    CompendiumWindow& window = Open();
    QTableView* table = window.Table();
    ClickHeader(table, kHpColumn);
    const QList<int> hp = Numbers(ColumnTexts(table, kHpColumn));
    ASSERT_EQ(hp.size(), 168);
    EXPECT_TRUE(std::is_sorted(hp.begin(), hp.end()));
    EXPECT_EQ(hp.front(), 30);
    EXPECT_EQ(hp.back(), 786);
    ClickHeader(table, kHpColumn);
    const QList<int> down = Numbers(ColumnTexts(table, kHpColumn));
    EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend()));
    EXPECT_EQ(down.front(), 786);

    ClickHeader(window.FrozenTable(), kLevelColumn);
    const QStringList levels = ColumnTexts(table, kLevelColumn);
    EXPECT_EQ(levels.front(), QStringLiteral("1"));
    EXPECT_EQ(levels.back(), QStringLiteral("95"));
    EXPECT_EQ(ColumnTexts(table, kNameColumn).front(), QStringLiteral("ウィルオウィスプ"));
    // Sorting holds while filtering: the 妖魔 from the lowest level up.
    PickEntry(window.RaceFilter(), 7);
    EXPECT_EQ(Numbers(ColumnTexts(table, kLevelColumn)), (QList<int> {8, 14, 19, 23, 28, 37, 44, 48, 52}));
    // A mark column sorts weak first, absorb last.
    PickEntry(window.RaceFilter(), 0);
    ClickHeader(table, kFireColumn);
    const QStringList fire = ColumnTexts(table, kFireColumn);
    EXPECT_EQ(fire.front(), QStringLiteral("弱"));
    EXPECT_EQ(fire.back(), QStringLiteral("吸"));
    SaveWindowShot(&window, QStringLiteral("compendium-sorted"));
}

TEST_F(CompendiumTest, DoubleClickOrReturnMakesTheDemonTheNavigatorsTargetAsTheUsersOwnPick)
{
    // The navigator as the user's own pick of ジン leaves it.
    ChooseDemon(6, 2);
    const QStringList picked = NavigatorView();
    ChooseDemon(0, 0);
    ASSERT_NE(NavigatorView(), picked);

    CompendiumWindow& window = Open();
    Type(window.TextFilter(), QStringLiteral("じん"));
    const int row = ColumnTexts(window.Table(), kNameColumn).indexOf(QStringLiteral("ジン"));
    ASSERT_GE(row, 0);
    DoubleClickCell(window.Table(), row, kHpColumn);
    EXPECT_EQ(NavigatorView(), picked);
    EXPECT_EQ(Text(IDC_RACE), QStringLiteral("妖魔   "));

    // Return on the current row of a sorted, filtered table.
    window.TextFilter()->clear();
    ClickHeader(window.FrozenTable(), kLevelColumn);
    window.Table()->setFocus();
    window.Table()->setCurrentIndex(window.Table()->model()->index(0, kNameColumn));
    QTest::keyClick(window.Table(), Qt::Key_Return);
    EXPECT_EQ(Text(IDC_RACE), QStringLiteral("外道   "));
    EXPECT_EQ(Lines(IDC_RACE_MEMBERS).value(Selected(IDC_RACE_MEMBERS)), QStringLiteral("LV 1 ウィルオウィスプ"));
}

TEST_F(CompendiumTest, EveryFilterAndTheTableAreReachedWithTheTabKey)
{
    CompendiumWindow& window = Open();
    QWidget* chain[] = {window.TextFilter(), window.RaceFilter(), window.MinLevel(), window.MaxLevel(),
        window.AffinityField(), window.AffinityMark(), window.Table()};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        EXPECT_TRUE(TabReaches(chain[i], chain[i + 1])) << i;
    // The text filter's mnemonic.
    window.Table()->setFocus();
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), window.TextFilter());
    // Escape closes the window; the menu brings it back as it was left.
    Type(window.TextFilter(), QStringLiteral("じん"));
    QTest::keyClick(window.TextFilter(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    Open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.TextFilter()->text(), QStringLiteral("じん"));
}

// The compendium of another run of the program, opened from its tools menu.
CompendiumWindow* OpenCompendium(CKorvoApp& app)
{
    if (!app.InitInstance({QStringLiteral("zephalon")}))
        return nullptr;
    for (QAction* menu : app.MainFrame()->menuBar()->actions()) {
        if (menu->text() == QStringLiteral("ﾂｰﾙ(&T)"))
            menu->menu()->actions().at(0)->trigger();
    }
    return app.MainFrame()->Compendium();
}

// The window as the user left it in the last run: column widths, sort and
// filters; a value in the store that is bad or of another kind is ignored.
TEST_F(CompendiumTest, RemembersItsColumnsSortAndFiltersAcrossRuns)
{
    {
        CompendiumWindow& window = Open();
        Type(window.TextFilter(), QStringLiteral("じ"));
        PickEntry(window.RaceFilter(), 7);
        SetLevel(window.MinLevel(), 20);
        ClickHeader(window.Table(), kHpColumn);
        ClickHeader(window.Table(), kHpColumn);
        window.Table()->setColumnWidth(kFireColumn, 77);
        QTest::keyClick(window.TextFilter(), Qt::Key_Escape);
        ASSERT_FALSE(window.isVisible());
    }
    {
        CKorvoApp next;
        CompendiumWindow* again = OpenCompendium(next);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->TextFilter()->text(), QStringLiteral("じ"));
        EXPECT_EQ(again->RaceFilter()->currentIndex(), 7);
        EXPECT_EQ(again->MinLevel()->value(), 20);
        EXPECT_EQ(again->Table()->horizontalHeader()->sortIndicatorSection(), kHpColumn);
        EXPECT_EQ(again->Table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        EXPECT_EQ(again->Table()->columnWidth(kFireColumn), 77);
        // What the filters and the sort show, too.
        const QList<int> hp = Numbers(ColumnTexts(again->Table(), kHpColumn));
        EXPECT_TRUE(std::is_sorted(hp.rbegin(), hp.rend()));
        EXPECT_EQ(ColumnTexts(again->Table(), kRaceColumn), QStringList(hp.size(), QStringLiteral("妖魔")));
    }
    // Foreign values: each ignored, the window as it opens the first time.
    const std::pair<const char*, QVariant> foreign[] = {
        {"Text", QString(101, QLatin1Char('x'))},
        {"Race", QStringLiteral("99")},
        {"MinLevel", QStringLiteral("0")},
        {"MaxLevel", QStringLiteral("abc")},
        {"Affinity", QStringLiteral("1,2")},
        {"Mark", QStringLiteral("-1")},
        {"TableWidths", QStringLiteral("1,2,3")},
        {"TableSort", QStringLiteral("30,0")},
        {"Place", QStringLiteral("10,10,5,5")},
    };
    for (const auto& [key, value] : foreign)
        StoreSetting(QStringLiteral("Tool Windows/Compendium/") + QLatin1String(key), value);
    CKorvoApp next;
    CompendiumWindow* fresh = OpenCompendium(next);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->TextFilter()->text().isEmpty());
    EXPECT_EQ(fresh->RaceFilter()->currentIndex(), 0);
    EXPECT_EQ(fresh->MinLevel()->value(), 1);
    EXPECT_EQ(fresh->MaxLevel()->value(), 99);
    EXPECT_EQ(fresh->AffinityField()->currentIndex(), 0);
    EXPECT_EQ(fresh->AffinityMark()->currentIndex(), 0);
    EXPECT_EQ(fresh->Table()->horizontalHeader()->sortIndicatorSection(), -1);
    EXPECT_EQ(fresh->Count()->text(), QStringLiteral("168 / 168 体"));
    EXPECT_GT(fresh->width(), 100);
}

// The window's place and size as the user left them in the last run; a place
// no screen shows any more gives the size alone, inside the screen.
TEST_F(CompendiumTest, RemembersItsPlaceAcrossRuns)
{
    if (!PlatformHasFonts())
        GTEST_SKIP() << kNoFonts; // the window's least size is that of its texts, wider than the screen
    {
        CompendiumWindow& window = Open();
        window.resize(740, 450);
        window.move(40, 60);
        QTest::keyClick(window.TextFilter(), Qt::Key_Escape);
        ASSERT_FALSE(window.isVisible());
    }
    {
        CKorvoApp next;
        CompendiumWindow* again = OpenCompendium(next);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->size(), QSize(740, 450));
        EXPECT_EQ(again->frameGeometry().topLeft(), QPoint(40, 60));
    }
    StoreSetting(QStringLiteral("Tool Windows/Compendium/Place"), QStringLiteral("-15000,-12000,740,450"));
    CKorvoApp next;
    CompendiumWindow* again = OpenCompendium(next);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->size(), QSize(740, 450));
    EXPECT_TRUE(again->screen()->availableGeometry().contains(again->frameGeometry()));
}

// Each tool window opens inside the available area of the navigator's screen,
// its frame included, whatever the scale (QT_SCALE_FACTOR: this test runs again
// at 100, 125, 150 and 200 % on a 1600 x 1000 screen), with every control inside it.
TEST_F(CompendiumTest, ToolWindowsOpenInsideTheAvailableScreenArea)
{
    if (!PlatformHasFonts())
        GTEST_SKIP() << kNoFonts; // the windows' sizes are those of their texts
    for (int item = 0; item < 3; ++item) {
        ChooseToolsItem(item);
        QWidget* const windows[] = {Frame().Compendium(), Frame().Forward(), Frame().Planner()};
        QWidget* window = windows[item];
        ASSERT_TRUE(WaitUntilActive(window));
        const QRect room = Frame().screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(room.contains(frame)) << item << ": " << frame.x() << "," << frame.y() << " " << frame.width()
                                          << "x" << frame.height() << " in " << room.width() << "x" << room.height()
                                          << " minimum " << window->minimumSizeHint().width() << "x"
                                          << window->minimumSizeHint().height();
        for (const QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisible() && !child->isWindow() && child->parentWidget() == window) {
                EXPECT_TRUE(window->rect().contains(child->geometry())) << item << " " << child->metaObject()->className();
            }
        }
    }
}

// What a screen reader says of each list, table, tree, edit and combo box of the
// tool windows: its caption or the label that describes it, never only its value.
TEST_F(CompendiumTest, EveryListTableTreeEditAndComboBoxIsNamedForScreenReaders)
{
    QStringList names;
    for (int item = 0; item < 3; ++item) {
        ChooseToolsItem(item);
        QWidget* const windows[] = {Frame().Compendium(), Frame().Forward(), Frame().Planner()};
        ASSERT_TRUE(WaitUntilActive(windows[item]));
        names << SpokenNames(windows[item]);
    }
    names.sort();
    EXPECT_EQ(names, (QStringList {"LV", "LV 上限", "レベル制限", "合体の手順", "合体の手順のツリー", "合体結果一覧", "名前・特技", "名前・特技", "悪魔", "悪魔一覧", "悪魔一覧 LV・種族・名前", "手持ちの悪魔", "目的の悪魔", "相性", "相性の効き方", "種族", "種族", "絞り込み", "選んだ悪魔"}));
}

// Escape in an open drop-down list closes the list alone; the next one closes
// the window. In each tool window's drop-down lists.
TEST_F(CompendiumTest, EscapeInAnOpenDropDownClosesOnlyTheDropDown)
{
    const auto expectEscapes = [](QWidget* window, QComboBox* combo) {
        const QString name = combo->currentText();
        combo->setFocus();
        combo->showPopup();
        QWidget* popup = combo->view()->window();
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); })) << name.toStdString();
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); })) << name.toStdString();
        EXPECT_TRUE(window->isVisible()) << name.toStdString();
        QTest::keyClick(combo, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << name.toStdString();
    };
    CompendiumWindow& compendium = Open();
    expectEscapes(&compendium, compendium.AffinityField());
    ChooseToolsItem(1);
    ASSERT_TRUE(WaitUntilActive(Frame().Forward()));
    expectEscapes(Frame().Forward(), Frame().Forward()->DemonChoice());
    ChooseToolsItem(2);
    ASSERT_TRUE(WaitUntilActive(Frame().Planner()));
    expectEscapes(Frame().Planner(), Frame().Planner()->Target());
}

} // namespace
} // namespace zephalon
