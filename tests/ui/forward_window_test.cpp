// The forward-fusion window: a demon's rows as `zephalon-cli fuse` gives them,
// filtered and sorted, and a partner or result double-clicked into the navigator.
#include "tool_window_fixture.h"

#include "cli/fusion_commands.h"
#include "data/level_index.h"
#include "ui/qt/tools/demon_models.h"
#include "ui/qt/tools/forward_window.h"
#include "ui/qt/tools/planner_window.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <sstream>

namespace zephalon {
namespace {

constexpr int kPartnerColumn = 2;
constexpr int kResultLevelColumn = 3;
constexpr int kResultColumn = 5;
constexpr int kWhyColumn = 6;

class ForwardTest : public ToolWindowTest {
protected:
    ForwardWindow& Open()
    {
        ChooseToolsItem(1);
        ForwardWindow* window = Frame().Forward();
        EXPECT_TRUE(WaitUntilActive(window));
        return *window;
    }

    // Each row shown, in the command's terms: the partner's level-list entry, a tab,
    // and the result's entry, or "nothing" when the window shows why there is none.
    static QStringList Rows(const QTableView* table)
    {
        QStringList rows;
        const QAbstractItemModel* model = table->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const auto label = [&](int column) {
                const Demon d = g_LevelIndex[model->index(row, column).data(kDemonRole).toInt()];
                // The window's own texts of the demon, checked against its entry.
                EXPECT_TRUE(QString::fromStdString(LevelLabel(d))
                                .endsWith(model->index(row, column).data().toString()));
                return QString::fromStdString(LevelLabel(d));
            };
            const bool nothing = model->index(row, kResultColumn).data().toString().isEmpty();
            EXPECT_EQ(nothing, !model->index(row, kWhyColumn).data().toString().isEmpty()) << row;
            rows << label(kPartnerColumn) + QLatin1Char('\t') + (nothing ? QStringLiteral("nothing") : label(kResultColumn));
        }
        return rows;
    }

    // The same from the command line.
    static QStringList CommandRows(const char* demon)
    {
        std::ostringstream out;
        cli::PrintFuse({demon}, false, out);
        QStringList rows = QString::fromStdString(out.str()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (QString& row : rows) {
            if (row.section(QLatin1Char('\t'), 1).startsWith(QStringLiteral("nothing")))
                row = row.section(QLatin1Char('\t'), 0, 0) + QStringLiteral("\tnothing");
        }
        return rows;
    }
};

TEST_F(ForwardTest, OpensOnTheNavigatorsTargetWithTheRowsTheCommandLineGives)
{
    ChooseDemon(3, 0); // スカディ
    ForwardWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("合体結果一覧"));
    ExpectDialogFont(&window);
    EXPECT_EQ(window.DemonChoice()->currentText(), QStringLiteral("LV74 地母神 スカディ"));
    EXPECT_EQ(window.Count()->text(), QStringLiteral("167 / 167 件"));
    EXPECT_EQ(Rows(window.Table()), CommandRows("スカディ"));
    QStringList headers;
    for (int c = 0; c < window.Table()->model()->columnCount(); ++c)
        headers << window.Table()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList {"LV", "種族", "相手", "LV", "種族", "合体結果", "備考"}));
    // Why nothing, in the window's words.
    const QStringList partners = ColumnTexts(window.Table(), kPartnerColumn);
    const QStringList why = ColumnTexts(window.Table(), kWhyColumn);
    EXPECT_EQ(why[partners.indexOf(QStringLiteral("カーリー"))], QStringLiteral("地母神と地母神は合体しません"));
    EXPECT_EQ(why[partners.indexOf(QStringLiteral("サキミタマ"))], QStringLiteral("御霊は種族同士の合体に加わりません"));
    EXPECT_TRUE(why.filter(QStringLiteral("が高すぎて")).size() + why.filter(QStringLiteral("通常合体不能")).size() > 0);
    // Levels in the form's own word, as its "レベル制限" writes it.
    for (const QString& reason : why.filter(QStringLiteral("+")))
        EXPECT_TRUE(reason.startsWith(QStringLiteral("レベル "))) << reason.toStdString();
    ExpectNoTextCutOff(window.Table());
    ExpectLabelsFit(&window);
    SaveWindowShot(&window, QStringLiteral("forward"));

    // Another demon, picked with the keys: its rows at once.
    window.DemonChoice()->setFocus();
    const int pixie = LevelPosition(7, 8);
    while (window.DemonChoice()->currentIndex() < pixie)
        QTest::keyClick(window.DemonChoice(), Qt::Key_Down);
    EXPECT_EQ(window.DemonChoice()->currentText(), QStringLiteral("LV 2 妖精    ピクシー"));
    EXPECT_EQ(Rows(window.Table()), CommandRows("ピクシー"));
}

// A column the user made wider stays so when another demon is chosen, and one
// made too narrow widens again to the new rows' texts.
TEST_F(ForwardTest, ColumnsTheUserWidenedStayAsAnotherDemonIsChosen)
{
    ChooseDemon(3, 0); // スカディ
    ForwardWindow& window = Open();
    QTableView* table = window.Table();
    const int partner = table->columnWidth(kPartnerColumn);
    table->setColumnWidth(kPartnerColumn, partner + 60);
    table->setColumnWidth(kResultColumn, 5);
    window.DemonChoice()->setFocus();
    QTest::keyClick(window.DemonChoice(), Qt::Key_Down);
    EXPECT_EQ(window.DemonChoice()->currentText(), QStringLiteral("LV74 魔王    スルト"));
    EXPECT_EQ(table->columnWidth(kPartnerColumn), partner + 60);
    ExpectNoTextCutOff(table);
}

TEST_F(ForwardTest, FiltersByTextRaceAndMadeOnlyAndSortsByTheResultsLevel)
{
    ChooseDemon(3, 0);
    ForwardWindow& window = Open();
    QTableView* table = window.Table();
    QTest::mouseClick(window.MadeOnly(), Qt::LeftButton);
    const QStringList made = ColumnTexts(table, kResultColumn);
    EXPECT_FALSE(made.isEmpty());
    EXPECT_FALSE(made.contains(QString()));
    EXPECT_EQ(window.Count()->text(), QStringLiteral("%1 / 167 件").arg(made.size()));
    // Typed kana finds a partner or a result: ジン is made with ハイピクシー.
    Type(window.TextFilter(), QStringLiteral("じん"));
    const QStringList partners = ColumnTexts(table, kPartnerColumn);
    const QStringList results = ColumnTexts(table, kResultColumn);
    ASSERT_FALSE(partners.isEmpty());
    EXPECT_EQ(results[partners.indexOf(QStringLiteral("ハイピクシー"))], QStringLiteral("ジン"));
    window.TextFilter()->clear();
    // Partners of one race.
    window.RaceFilter()->setFocus();
    while (window.RaceFilter()->currentIndex() < 8) // 妖精
        QTest::keyClick(window.RaceFilter(), Qt::Key_Down);
    EXPECT_EQ(ColumnTexts(table, 1), QStringList(table->model()->rowCount(), QStringLiteral("妖精")));
    window.RaceFilter()->setCurrentIndex(0);
    // ピクシー makes demons of one and two digits.
    window.DemonChoice()->setCurrentIndex(LevelPosition(7, 8));
    const int madeWithPixie = table->model()->rowCount();
    ClickHeader(table, kResultLevelColumn);
    QList<int> levels;
    for (const QString& level : ColumnTexts(table, kResultLevelColumn))
        levels << level.toInt();
    EXPECT_EQ(levels.size(), madeWithPixie);
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
    EXPECT_LT(levels.front(), 10); // numbers, not texts: one-digit levels first
    EXPECT_GE(levels.back(), 10);
}

// A row means one demon wherever it is clicked: its result, or with none its
// partner. The context menu offers both, and copying the row.
TEST_F(ForwardTest, DoubleClickAnywhereOnARowMakesItsResultTheNavigatorsTarget)
{
    ChooseDemon(6, 2); // ジン
    const QStringList jinn = NavigatorView();
    ChooseDemon(7, 6); // ハイピクシー
    const QStringList highPixie = NavigatorView();
    ChooseDemon(3, 1); // カーリー
    const QStringList kali = NavigatorView();
    ChooseDemon(3, 0);
    ForwardWindow& window = Open();
    EXPECT_TRUE(window.Table()->toolTip().contains(QStringLiteral("ダブルクリック")));
    Type(window.TextFilter(), QStringLiteral("はいぴくしー"));
    const int row = ColumnTexts(window.Table(), kPartnerColumn).indexOf(QStringLiteral("ハイピクシー"));
    ASSERT_GE(row, 0);
    for (const int column : {kPartnerColumn, kResultColumn, kWhyColumn}) {
        ChooseDemon(0, 0);
        DoubleClickCell(window.Table(), row, column);
        EXPECT_EQ(NavigatorView(), jinn) << column;
    }
    // The navigator comes to the front, its new lists in view.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Frame(); }));
    window.move(Frame().frameGeometry().right() - 200, Frame().y() + 120);
    SaveScreenShot(&window, QStringLiteral("pick"));

    // From the context menu, the partner.
    const auto menuOf = [&](int at, int column) {
        const QModelIndex index = window.Table()->model()->index(at, column);
        window.Table()->scrollTo(index);
        emit window.Table()->customContextMenuRequested(window.Table()->visualRect(index).center());
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    QMenu* menu = menuOf(row, kResultColumn);
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* action : menu->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList {"合体結果を目的に(&R)", "相手を目的に(&P)", "", "「合体結果」の昇順に並べ替え(&A)", "「合体結果」の降順に並べ替え(&D)", "", "コピー(&C)"}));
    menu->actions()[1]->trigger();
    menu->close();
    EXPECT_EQ(NavigatorView(), highPixie);
    menu = menuOf(row, kPartnerColumn);
    ASSERT_NE(menu, nullptr);
    menu->actions().back()->trigger();
    menu->close();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("ハイピクシー\t")));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("\tジン\t")));

    // A row that makes nothing means its partner, and offers only that.
    window.TextFilter()->clear();
    Type(window.TextFilter(), QStringLiteral("かーりー"));
    const int nothing = ColumnTexts(window.Table(), kPartnerColumn).indexOf(QStringLiteral("カーリー"));
    ASSERT_GE(nothing, 0);
    DoubleClickCell(window.Table(), nothing, kWhyColumn);
    EXPECT_EQ(NavigatorView(), kali);
    menu = menuOf(nothing, kPartnerColumn);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("相手を目的に(&P)"));
    menu->close();
    // The window keeps its own demon.
    EXPECT_EQ(window.DemonChoice()->currentText(), QStringLiteral("LV74 地母神 スカディ"));
}

// The demon choices of this window and the planner take a typed name, in
// hiragana, katakana or half-width katakana: the matching demons are offered
// below it, and Enter picks the one moved to.
TEST_F(ForwardTest, TypedNamesOfferTheMatchingDemonsAndEnterPicksOne)
{
    ChooseToolsItem(2);
    ASSERT_TRUE(WaitUntilActive(Frame().Planner()));
    QComboBox* planned = Frame().Planner()->Target();
    ForwardWindow& window = Open();
    for (QComboBox* choice : {window.DemonChoice(), planned}) {
        for (const QString& typed : {QStringLiteral("ねこ"), QStringLiteral("ネコ"), QStringLiteral("ﾈｺ")}) {
            choice->window()->activateWindow();
            choice->setCurrentIndex(0);
            choice->setFocus();
            choice->lineEdit()->selectAll();
            Type(choice->lineEdit(), typed);
            QAbstractItemView* offered = choice->completer()->popup();
            ASSERT_TRUE(QTest::qWaitFor([&] { return offered->isVisible(); })) << typed.toStdString();
            EXPECT_EQ(ColumnTexts(offered, 0), QStringList {QStringLiteral("LV18 魔獣    ネコマタ")})
                << typed.toStdString();
            QTest::keyClick(offered, Qt::Key_Down);
            QTest::keyClick(offered, Qt::Key_Return);
            EXPECT_FALSE(offered->isVisible());
            EXPECT_EQ(choice->currentText(), QStringLiteral("LV18 魔獣    ネコマタ")) << typed.toStdString();
        }
    }
    EXPECT_EQ(Rows(window.Table()), CommandRows("ネコマタ"));
}

// Enter straight after typing, with no offer moved to, picks the demon of the
// typed name, or else the first one offered; what matches nothing changes nothing.
TEST_F(ForwardTest, EnterOnATypedNamePicksThatDemonOrTheFirstOffered)
{
    ChooseToolsItem(2);
    ASSERT_TRUE(WaitUntilActive(Frame().Planner()));
    QComboBox* planned = Frame().Planner()->Target();
    ForwardWindow& window = Open();
    const struct {
        const char* typed;
        bool offers; // some demons are offered below it
        int downs; // moves through the offers before Enter
        const char* picked;
    } cases[] = {
        {"ねこ", true, 0, "LV18 魔獣    ネコマタ"}, // the one offered
        {"じん", true, 0, "LV44 妖魔    ジン"},
        {"ｼﾞﾝ", true, 0, "LV44 妖魔    ジン"},
        {"ぴくしー", true, 0, "LV 2 妖精    ピクシー"}, // its very name, though ハイピクシー is offered first
        {"ぴくしー", true, 1, "LV10 妖精    ハイピクシー"}, // the offer moved to
        {"てんぐ", true, 0, "LV38 幻魔    クラマテング"}, // none of that name: the first offered
        {"zz", false, 0, "LV93 魔神    ヴィシュヌ"}, // nothing offered: the choice stays
        {"", false, 0, "LV93 魔神    ヴィシュヌ"}, // nothing typed: the same
    };
    for (QComboBox* choice : {window.DemonChoice(), planned}) {
        for (const auto& c : cases) {
            const QString typed = QString::fromUtf8(c.typed);
            choice->window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(choice->window()));
            choice->setCurrentIndex(1);
            choice->setFocus();
            choice->lineEdit()->selectAll();
            QTest::keyClick(choice->lineEdit(), Qt::Key_Backspace);
            Type(choice->lineEdit(), typed);
            QAbstractItemView* offered = choice->completer()->popup();
            if (c.offers) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return offered->isVisible(); })) << c.typed;
            }
            // The keys go where the user's go: to the offers while they are shown.
            QWidget* keys = c.offers ? static_cast<QWidget*>(offered) : choice->lineEdit();
            StepWithKeys(keys, Qt::Key_Down, c.downs);
            QTest::keyClick(keys, Qt::Key_Return);
            EXPECT_FALSE(offered->isVisible()) << c.typed;
            EXPECT_EQ(choice->currentText(), QString::fromUtf8(c.picked)) << c.typed << " " << c.downs;
        }
    }
    EXPECT_EQ(Rows(window.Table()), CommandRows("ヴィシュヌ"));
}

TEST_F(ForwardTest, EveryControlIsReachedWithTheTabKey)
{
    ForwardWindow& window = Open();
    QWidget* chain[] = {window.DemonChoice(), window.TextFilter(), window.RaceFilter(), window.MadeOnly(),
        window.Table()};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        EXPECT_TRUE(TabReaches(chain[i], chain[i + 1])) << i;
    window.Table()->setFocus();
    QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), window.DemonChoice());
    // The check box's own mnemonic toggles it, as a click shown pressed for a moment.
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.MadeOnly()->isChecked(); }));
}

} // namespace
} // namespace zephalon
