// The fusion planner's window: owned demons checked in the list and kept across
// runs, the steps that zephalon-cli plan prints and the same plan as a tree, why
// there is none, a demon of the plan double-clicked into the navigator, and a
// window that answers while it plans.
#include "tool_window_fixture.h"

#include "cli/fusion_commands.h"
#include "data/level_index.h"
#include "ui/qt/tools/compendium_window.h"
#include "ui/qt/tools/forward_window.h"
#include "ui/qt/tools/planner_window.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <sstream>

#if !defined(Q_OS_WIN)
#include <sys/stat.h>
#endif

namespace zephalon {
namespace {

const QString kOwnedKey = QStringLiteral("Fusion Planner/Owned");

QSettings ProgramSettings()
{
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope,
        QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Quorvane ZEPHALON"));
}

class PlannerTest : public ToolWindowTest {
protected:
    PlannerWindow& Open()
    {
        ChooseToolsItem(2);
        PlannerWindow* window = Frame().Planner();
        EXPECT_TRUE(WaitUntilActive(window));
        return *window;
    }

    // Finds the demon by typing its name in hiragana, then checks or unchecks it with the space bar.
    void ToggleOwned(PlannerWindow& window, const QString& typed, const QString& entry)
    {
        window.OwnedFilter()->clear();
        Type(window.OwnedFilter(), typed);
        QListView* list = window.OwnedList();
        const QStringList shown = ColumnTexts(list, 0);
        const int row = shown.indexOf(entry);
        ASSERT_GE(row, 0) << entry.toStdString();
        list->setFocus();
        list->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(list, Qt::Key_Space);
        window.OwnedFilter()->clear();
        EXPECT_TRUE(PlanShown(window));
    }

    // The planner of another run of the program, opened from its tools menu.
    static PlannerWindow* OpenPlanner(CKorvoApp& app)
    {
        for (QAction* menu : app.MainFrame()->menuBar()->actions()) {
            if (menu->text() == QStringLiteral("ﾂｰﾙ(&T)"))
                menu->menu()->actions().at(2)->trigger();
        }
        return app.MainFrame()->Planner();
    }

    static QStringList CheckedEntries(const PlannerWindow& window)
    {
        QStringList checked;
        const QAbstractItemModel* model = window.OwnedList()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                checked << model->index(row, 0).data().toString();
        }
        return checked;
    }

    // The plan asked for last, once its search has ended.
    static bool PlanShown(const PlannerWindow& window)
    {
        return QTest::qWaitFor([&] { return !window.Planning(); }, 20000);
    }

    static void SetCap(PlannerWindow& window, int cap)
    {
        if (!window.LevelCap()->isChecked())
            QTest::mouseClick(window.LevelCap(), Qt::LeftButton);
        QSpinBox* box = window.LevelCapValue();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(cap));
        EXPECT_TRUE(PlanShown(window));
    }

    static void PickTarget(PlannerWindow& window, int race, int slot)
    {
        QComboBox* target = window.Target();
        target->setFocus();
        const int entry = LevelPosition(race, slot);
        while (target->currentIndex() < entry)
            QTest::keyClick(target, Qt::Key_Down);
        while (target->currentIndex() > entry)
            QTest::keyClick(target, Qt::Key_Up);
        EXPECT_TRUE(PlanShown(window));
    }

    // The tree as the view shows it: each line's demon and how it is had, indented.
    static QStringList TreeLines(const QTreeView* tree)
    {
        QStringList lines;
        const QAbstractItemModel* model = tree->model();
        const std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int depth) {
            for (int row = 0; row < model->rowCount(parent); ++row) {
                const QModelIndex demon = model->index(row, 0, parent);
                EXPECT_TRUE(tree->isExpanded(demon) || model->rowCount(demon) == 0);
                lines << QString(2 * depth, QLatin1Char(' ')) + demon.data().toString() + QStringLiteral(" / ")
                        + model->index(row, 1, parent).data().toString();
                walk(demon, depth + 1);
            }
        };
        walk({}, 0);
        return lines;
    }

    // The steps as the window lists them, and the count, in the command's form.
    static QStringList StepLines(const PlannerWindow& window)
    {
        QStringList lines = ColumnTexts(window.Steps(), 0);
        lines << QStringLiteral("fusions: %1").arg(lines.size());
        return lines;
    }

    static QStringList CommandSteps(const char* target, const char* have, std::optional<std::string> cap)
    {
        std::ostringstream out;
        cli::PrintPlan(target, std::string(have), cap, false, out);
        return QString::fromStdString(out.str()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(PlannerTest, CheckedOwnedDemonsGiveTheStepsThatThePlanCommandPrints)
{
    ChooseDemon(12, 4); // ネコマタ
    PlannerWindow& window = Open();
    ASSERT_TRUE(PlanShown(window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("合体計画"));
    ExpectDialogFont(&window);
    ExpectItemsFit(window.OwnedList());
    EXPECT_EQ(window.Target()->currentText(), QStringLiteral("LV18 魔獣    ネコマタ"));
    EXPECT_EQ(window.OwnedList()->model()->rowCount(), 168);
    EXPECT_TRUE(CheckedEntries(window).isEmpty());
    EXPECT_EQ(window.OwnedCount()->text(), QStringLiteral("手持ち 0 体"));
    // Nothing ticked yet: what to do.
    EXPECT_EQ(window.Verdict()->text(), QStringLiteral("手持ちの悪魔にチェックを入れてください"));
    EXPECT_EQ(window.Tree()->model()->rowCount(), 0);
    EXPECT_EQ(window.Steps()->model()->rowCount(), 0);
    EXPECT_FALSE(window.CopySteps()->isEnabled());

    // Typing in the owned filter narrows the list, kana folded.
    Type(window.OwnedFilter(), QStringLiteral("ぴくしー"));
    EXPECT_EQ(ColumnTexts(window.OwnedList(), 0),
        (QStringList {"LV10 妖精    ハイピクシー", "LV 2 妖精    ピクシー"}));
    ToggleOwned(window, QStringLiteral("ぴくしー"), QStringLiteral("LV 2 妖精    ピクシー"));
    ToggleOwned(window, QStringLiteral("こだま"), QStringLiteral("LV 3 地霊    コダマ"));
    ToggleOwned(window, QStringLiteral("うぃるお"), QStringLiteral("LV 1 外道    ウィルオウィスプ"));
    ToggleOwned(window, QStringLiteral("しきがみ"), QStringLiteral("LV 4 妖鬼    シキガミ"));
    EXPECT_EQ(window.OwnedList()->model()->rowCount(), 168);
    EXPECT_EQ(window.OwnedCount()->text(), QStringLiteral("手持ち 4 体"));
    // The owned ones alone, in level order; one unchecked there leaves the list at once.
    QTest::mouseClick(window.OwnedOnly(), Qt::LeftButton);
    EXPECT_EQ(ColumnTexts(window.OwnedList(), 0),
        (QStringList {"LV 4 妖鬼    シキガミ", "LV 3 地霊    コダマ", "LV 2 妖精    ピクシー", "LV 1 外道    ウィルオウィスプ"}));
    window.OwnedList()->setFocus();
    window.OwnedList()->setCurrentIndex(window.OwnedList()->model()->index(0, 0));
    QTest::keyClick(window.OwnedList(), Qt::Key_Space);
    EXPECT_EQ(ColumnTexts(window.OwnedList(), 0).size(), 3);
    QTest::keyClick(window.OwnedList(), Qt::Key_Space); // the current line is コダマ now
    EXPECT_EQ(ColumnTexts(window.OwnedList(), 0).size(), 2);
    QTest::mouseClick(window.OwnedOnly(), Qt::LeftButton);
    ToggleOwned(window, QStringLiteral("しきがみ"), QStringLiteral("LV 4 妖鬼    シキガミ"));
    ToggleOwned(window, QStringLiteral("こだま"), QStringLiteral("LV 3 地霊    コダマ"));
    EXPECT_EQ(window.OwnedCount()->text(), QStringLiteral("手持ち 4 体"));
    const char* have = "ピクシー,コダマ,ウィルオウィスプ,シキガミ";
    EXPECT_EQ(StepLines(window), CommandSteps("ネコマタ", have, std::nullopt));

    // Below モムノフ's level: アプサラス, which two materials need, is made once
    // and referred to by its step where the tree meets it again.
    SetCap(window, 19);
    EXPECT_EQ(StepLines(window), CommandSteps("ネコマタ", have, "19"));
    EXPECT_EQ(window.Verdict()->text(), QStringLiteral("合体 5 回で作れます。"));
    EXPECT_EQ(TreeLines(window.Tree()), (QStringList {
                                            "LV18 魔獣    ネコマタ / 手順 5",
                                            "  LV13 聖獣    シーサー / 手順 2",
                                            "    LV 8 妖魔    アプサラス / 手順 1",
                                            "      LV 2 妖精    ピクシー / 手持ち",
                                            "      LV 3 地霊    コダマ / 手持ち",
                                            "    LV 2 妖精    ピクシー / 手持ち",
                                            "  LV13 地霊    スダマ / 手順 4",
                                            "    LV 8 妖魔    アプサラス / 手順 1 で作成済み",
                                            "    LV 4 幽鬼    ガキ / 手順 3",
                                            "      LV 2 妖精    ピクシー / 手持ち",
                                            "      LV 1 外道    ウィルオウィスプ / 手持ち",
                                        }));
    ExpectLabelsFit(&window);
    ExpectItemsFit(window.Tree());
    ExpectItemsFit(window.Steps());
    SaveWindowShot(&window, QStringLiteral("planner-steps"));

    // The steps copied as text, with the button and with Ctrl+C on the steps.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(window.CopySteps(), Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts), ColumnTexts(window.Steps(), 0));
    QGuiApplication::clipboard()->clear();
    window.Steps()->setFocus();
    QTest::keyClick(window.Steps(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), copied);
    SetCap(window, 20);
    QTest::mouseClick(window.OwnedOnly(), Qt::LeftButton);
    SaveWindowShot(&window, QStringLiteral("planner"));

    // The user folds a step away with the keyboard.
    QTreeView* tree = window.Tree();
    const QModelIndex root = tree->model()->index(0, 0);
    tree->setFocus();
    tree->setCurrentIndex(root);
    QTest::keyClick(tree, Qt::Key_Left);
    EXPECT_FALSE(tree->isExpanded(root));
    QTest::keyClick(tree, Qt::Key_Right);
    EXPECT_TRUE(tree->isExpanded(root));
}

TEST_F(PlannerTest, OwnedDemonsAreKeptInTheSettingsForTheNextRun)
{
    {
        PlannerWindow& window = Open();
        // すべて外す is offered only while something is ticked.
        EXPECT_FALSE(window.ClearOwned()->isEnabled());
        ToggleOwned(window, QStringLiteral("ぴくしー"), QStringLiteral("LV 2 妖精    ピクシー"));
        EXPECT_TRUE(window.ClearOwned()->isEnabled());
        ToggleOwned(window, QStringLiteral("ｺﾀﾞﾏ"), QStringLiteral("LV 3 地霊    コダマ"));
        EXPECT_EQ(ProgramSettings().value(kOwnedKey).toStringList(), (QStringList {"コダマ", "ピクシー"}));
        // The other windows, used, keep only their own places and filters.
        ChooseToolsItem(0);
        Type(Frame().Compendium()->TextFilter(), QStringLiteral("じん"));
        ChooseToolsItem(1);
        QTest::mouseClick(Frame().Forward()->MadeOnly(), Qt::LeftButton);
        Frame().Compendium()->close();
        Frame().Forward()->close();
        QStringList others = ProgramSettings().allKeys();
        others.removeIf([](const QString& key) { return key.startsWith(QStringLiteral("Tool Windows/")); });
        EXPECT_EQ(others, QStringList {kOwnedKey});
    }
    // A second run of the program shows the same checks.
    CKorvoApp next;
    ASSERT_TRUE(next.InitInstance({QStringLiteral("zephalon")}));
    EXPECT_EQ(next.MainFrame()->Planner(), nullptr);
    PlannerWindow* again = OpenPlanner(next);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(CheckedEntries(*again), (QStringList {"LV 3 地霊    コダマ", "LV 2 妖精    ピクシー"}));
    EXPECT_EQ(again->OwnedCount()->text(), QStringLiteral("手持ち 2 体"));
    EXPECT_TRUE(again->ClearOwned()->isEnabled());

    // Unchecking one, then all of them.
    ToggleOwned(*again, QStringLiteral("こだま"), QStringLiteral("LV 3 地霊    コダマ"));
    EXPECT_EQ(ProgramSettings().value(kOwnedKey).toStringList(), QStringList {QStringLiteral("ピクシー")});
    // Clearing them all asks first: No keeps them.
    QString asked;
    WhenModal<QMessageBox>([&asked](QMessageBox* box) {
        asked = box->text();
        box->button(QMessageBox::No)->click();
    });
    QTest::mouseClick(again->ClearOwned(), Qt::LeftButton);
    EXPECT_EQ(asked, QStringLiteral("手持ちの悪魔 1 体のチェックをすべて外しますか?"));
    EXPECT_EQ(CheckedEntries(*again), QStringList {QStringLiteral("LV 2 妖精    ピクシー")});
    WhenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    QTest::mouseClick(again->ClearOwned(), Qt::LeftButton);
    EXPECT_TRUE(CheckedEntries(*again).isEmpty());
    EXPECT_FALSE(ProgramSettings().contains(kOwnedKey));
    EXPECT_FALSE(again->ClearOwned()->isEnabled());
    // Unticking the last one by hand leaves nothing to untick either.
    ToggleOwned(*again, QStringLiteral("こだま"), QStringLiteral("LV 3 地霊    コダマ"));
    EXPECT_TRUE(again->ClearOwned()->isEnabled());
    ToggleOwned(*again, QStringLiteral("こだま"), QStringLiteral("LV 3 地霊    コダマ"));
    EXPECT_FALSE(again->ClearOwned()->isEnabled());
}

#if !defined(Q_OS_WIN)
// A settings file that is a FIFO, or far too large, is neither read nor written
// by the planner either: the window opens with nothing owned, and checks work
// for the run.
TEST_F(PlannerTest, OwnedDemonsLeaveASettingsFileThatIsNoOrdinaryFileOrHugeAlone)
{
    const QString file = ProgramSettings().fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    QFile::remove(file);
    ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    {
        CKorvoApp app;
        ASSERT_TRUE(app.InitInstance({QStringLiteral("zephalon")}));
        PlannerWindow* planner = OpenPlanner(app);
        ASSERT_NE(planner, nullptr);
        EXPECT_TRUE(CheckedEntries(*planner).isEmpty());
        // The user is told that the tick is not kept.
        WhenModal<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
        ToggleOwned(*planner, QStringLiteral("ぴくしー"), QStringLiteral("LV 2 妖精    ピクシー"));
        EXPECT_EQ(CheckedEntries(*planner), QStringList {QStringLiteral("LV 2 妖精    ピクシー")});
    }
    EXPECT_FALSE(QFileInfo(file).isFile()) << "still the FIFO";
    QFile::remove(file);

    const QByteArray start = "[Fusion%20Planner]\nOwned=ピクシー\n";
    {
        QFile big(file);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_EQ(big.write(start), start.size());
        ASSERT_TRUE(big.resize(100 * 1024 * 1024));
    }
    {
        CKorvoApp app;
        ASSERT_TRUE(app.InitInstance({QStringLiteral("zephalon")}));
        PlannerWindow* planner = OpenPlanner(app);
        ASSERT_NE(planner, nullptr);
        EXPECT_TRUE(CheckedEntries(*planner).isEmpty());
        WhenModal<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
        ToggleOwned(*planner, QStringLiteral("こだま"), QStringLiteral("LV 3 地霊    コダマ"));
    }
    EXPECT_EQ(QFileInfo(file).size(), 100 * 1024 * 1024);
    QFile big(file);
    ASSERT_TRUE(big.open(QIODevice::ReadOnly));
    EXPECT_EQ(big.read(start.size()), start);
    big.close();
    // The same file, small, is read.
    ASSERT_TRUE(big.resize(start.size()));
    {
        CKorvoApp app;
        ASSERT_TRUE(app.InitInstance({QStringLiteral("zephalon")}));
        PlannerWindow* planner = OpenPlanner(app);
        ASSERT_NE(planner, nullptr);
        EXPECT_EQ(CheckedEntries(*planner), QStringList {QStringLiteral("LV 2 妖精    ピクシー")});
    }
    QFile::remove(file);
}
#endif

TEST_F(PlannerTest, SpecialTargetsShowTheirRecipeAndUnreachableOnesWhy)
{
    PlannerWindow& window = Open();
    ToggleOwned(window, QStringLiteral("ぴくしー"), QStringLiteral("LV 2 妖精    ピクシー"));
    ToggleOwned(window, QStringLiteral("こだま"), QStringLiteral("LV 3 地霊    コダマ"));

    PickTarget(window, 2, 0); // シヴァ
    const QStringList recipe = window.Verdict()->text().split(QLatin1Char('\n'));
    EXPECT_EQ(recipe.value(0), QStringLiteral("シヴァは通常合体では作れません。作り方:"));
    EXPECT_EQ(recipe.value(1), QStringLiteral("　特殊合体"));
    EXPECT_GT(recipe.size(), 2);
    EXPECT_EQ(window.Tree()->model()->rowCount(), 0);
    ExpectLabelsFit(&window);
    SaveWindowShot(&window, QStringLiteral("planner-special"));

    PickTarget(window, 8, 8); // リリム
    EXPECT_EQ(window.Tree()->model()->rowCount(), 1);
    EXPECT_EQ(window.Steps()->model()->rowCount(), 4);
    SetCap(window, 8);
    EXPECT_EQ(window.Verdict()->text(), QStringLiteral("リリムを作るには、どの方法にもレベル 8 を超える悪魔が入ります。"));
    EXPECT_EQ(window.Tree()->model()->rowCount(), 0);
    SetCap(window, 7);
    EXPECT_EQ(window.Verdict()->text(), QStringLiteral("リリムはレベル制限 7 を超えています。"));
    // No cap again: the plan is back.
    QTest::mouseClick(window.LevelCap(), Qt::LeftButton);
    EXPECT_TRUE(PlanShown(window));
    EXPECT_FALSE(window.LevelCapValue()->isEnabled());
    EXPECT_EQ(StepLines(window), CommandSteps("リリム", "ピクシー,コダマ", std::nullopt));
    // A "変化" is one step from the demon its recipe names: リリス from リリム.
    PickTarget(window, 8, 0);
    EXPECT_EQ(StepLines(window), CommandSteps("リリス", "ピクシー,コダマ", std::nullopt));
    EXPECT_EQ(ColumnTexts(window.Steps(), 0).last(), QStringLiteral("5. リリム を 変化 → リリス"));
    EXPECT_EQ(window.Verdict()->text(), QStringLiteral("合体 4 回と変化 1 回で作れます。"));
    // An owned target needs no step.
    PickTarget(window, 7, 8);
    EXPECT_EQ(window.Verdict()->text(), QStringLiteral("ピクシーは手持ちです。"));
    EXPECT_EQ(window.Steps()->model()->rowCount(), 0);
}

// With nothing ticked, only a demon that owned demons could make asks for them: a
// special demon shows its recipe, and one above the cap says so, as they do with
// demons ticked, since ticking some changes neither.
TEST_F(PlannerTest, WithNothingTickedOnlyADemonOwnedOnesCouldMakeAsksForThem)
{
    PlannerWindow& window = Open();
    const struct {
        int race, slot;
        std::optional<int> cap;
        const char* says; // the verdict's first line
    } cases[] = {
        {12, 4, std::nullopt, "手持ちの悪魔にチェックを入れてください"}, // ネコマタ
        {21, 0, std::nullopt, "ミカエルは通常合体では作れません。作り方:"},
        {2, 0, 99, "シヴァは通常合体では作れません。作り方:"},
        {8, 8, 7, "リリムはレベル制限 7 を超えています。"},
    };
    for (const auto& c : cases) {
        if (window.LevelCap()->isChecked() != c.cap.has_value())
            QTest::mouseClick(window.LevelCap(), Qt::LeftButton);
        PickTarget(window, c.race, c.slot);
        if (c.cap)
            SetCap(window, *c.cap);
        EXPECT_EQ(window.Verdict()->text().section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(c.says));
        EXPECT_EQ(window.Tree()->model()->rowCount(), 0) << c.says;
    }
    // The whole recipe, as with demons ticked.
    QTest::mouseClick(window.LevelCap(), Qt::LeftButton);
    PickTarget(window, 21, 0);
    EXPECT_EQ(window.Verdict()->text().split(QLatin1Char('\n')).mid(1),
        (QStringList {"　特殊合体", "　LV87 大天使ガブリエル", "　LV84 大天使ラファエル", "　LV73 大天使ウリエル"}));
}

TEST_F(PlannerTest, DoubleClickOnADemonOfTheTreeTheStepsOrTheListMakesItTheNavigatorsTarget)
{
    ChooseDemon(3, 4); // キクリヒメ, which the tree of ネコマタ fuses first
    const QStringList kikuri = NavigatorView();
    ChooseDemon(7, 8); // ピクシー
    const QStringList pixie = NavigatorView();
    ChooseDemon(12, 4); // ネコマタ
    PlannerWindow& window = Open();
    ToggleOwned(window, QStringLiteral("ぴくしー"), QStringLiteral("LV 2 妖精    ピクシー"));
    ToggleOwned(window, QStringLiteral("こだま"), QStringLiteral("LV 3 地霊    コダマ"));
    QTreeView* tree = window.Tree();
    const QModelIndex first = tree->model()->index(0, 0, tree->model()->index(0, 0));
    ASSERT_EQ(first.data().toString(), QStringLiteral("LV24 地母神 キクリヒメ"));
    DoubleClickCell(tree, 0, 0); // the target itself, ネコマタ: the navigator stays
    tree->scrollTo(first);
    const QPoint at = tree->visualRect(first).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(NavigatorView(), kikuri);
    // It did that one thing: the branch stays unfolded.
    EXPECT_TRUE(tree->isExpanded(first));
    EXPECT_TRUE(tree->isExpanded(tree->model()->index(0, 0)));
    // Return on a line of the owned list.
    window.OwnedList()->setFocus();
    window.OwnedList()->setCurrentIndex(window.OwnedList()->model()->index(LevelPosition(7, 8), 0));
    QTest::keyClick(window.OwnedList(), Qt::Key_Return);
    EXPECT_EQ(NavigatorView(), pixie);
}

TEST_F(PlannerTest, EveryControlIsReachedWithTheTabKey)
{
    PlannerWindow& window = Open();
    // すべて外す takes the focus once there is something to untick.
    ToggleOwned(window, QStringLiteral("ぴくしー"), QStringLiteral("LV 2 妖精    ピクシー"));
    QWidget* chain[] = {window.OwnedFilter(), window.OwnedOnly(), window.OwnedList(), window.ClearOwned(),
        window.Target(), window.LevelCap(), window.Steps(), window.Tree()};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        EXPECT_TRUE(TabReaches(chain[i], chain[i + 1])) << i;
    window.Tree()->setFocus();
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), window.OwnedList());
    QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), window.Target());
}

// While a long search runs on its own thread the window takes the user's keys at
// once, and the plan asked for last is the one shown.
TEST_F(PlannerTest, AnswersKeysWhilePlanning)
{
    PlannerWindow& window = Open();
    for (const char* typed : {"ぴくしー", "うぃるお", "こだま", "しきがみ", "がき"}) {
        window.OwnedFilter()->clear();
        Type(window.OwnedFilter(), QString::fromUtf8(typed));
        QListView* list = window.OwnedList();
        list->setCurrentIndex(list->model()->index(list->model()->rowCount() - 1, 0));
        QTest::keyClick(list, Qt::Key_Space);
    }
    window.OwnedFilter()->clear();
    ASSERT_TRUE(PlanShown(window));
    PickTarget(window, 17, 3); // アバドン, whose search runs to its bound
    EXPECT_FALSE(window.Verdict()->text().contains(QStringLiteral("手持ち")));
    EXPECT_TRUE(window.Verdict()->text().contains(QStringLiteral("確かめきれませんでした")));
    const QStringList abaddon = ColumnTexts(window.Steps(), 0);
    PickTarget(window, 12, 4); // ネコマタ
    // Asked again: the search runs, and typing is taken meanwhile.
    window.Target()->setCurrentIndex(LevelPosition(17, 3));
    ASSERT_TRUE(window.Planning());
    Type(window.OwnedFilter(), QStringLiteral("ねこ"));
    EXPECT_EQ(window.OwnedFilter()->text(), QStringLiteral("ねこ"));
    EXPECT_TRUE(window.Planning());
    EXPECT_EQ(window.Verdict()->text(), QStringLiteral("計画を探しています…"));
    ASSERT_TRUE(PlanShown(window));
    EXPECT_EQ(ColumnTexts(window.Steps(), 0), abaddon);
}

} // namespace
} // namespace zephalon
