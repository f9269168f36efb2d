// The navigator form through its widgets: start-up, choosing targets, pairs and
// combos, the switches and caps, typing, layout and tab order.
#include "window_fixture.h"

#include "form/form_template.h"
#include "ui/qt/form/dialog_units.h"
#include "ui/qt/form/form_widgets.h"
#include "headless/headless_navigator.h"
#include "data/level_index.h"
#include "data/races.h"
#include "form/status_panes.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace zephalon {
namespace {

constexpr int kYoma = 6; // 妖魔
constexpr int kJinn = 2; // ジン, slot 2 of 妖魔
constexpr int kArchangel = 21; // 大天使
constexpr int kMichael = 0; // ミカエル

// Pane edits: race, name and level of each pane.
constexpr int kTargetName = 1034;
constexpr int kMaterialAName = 1062;
constexpr int kMaterialBName = 1092;

TEST_F(WindowTest, StartUpShowsTheFirstRace)
{
    EXPECT_EQ(Text(IDC_RACE), QStringLiteral("魔神   "));
    EXPECT_EQ(Selected(IDC_RACE), 0);
    EXPECT_EQ(Lines(IDC_RACE).size(), 31);
    EXPECT_EQ(Text(IDC_MATERIAL_RACE), QStringLiteral("指定なし"));
    EXPECT_EQ(Lines(IDC_MATERIAL_RACE).size(), 30);
    EXPECT_EQ(Lines(IDC_LEVEL_LIST).size(), 168);
    EXPECT_EQ(Text(IDC_LEVEL_LIST), QString());
    EXPECT_EQ(Lines(IDC_RACE_MEMBERS),
        (QStringList {"LV93 ヴィシュヌ", "LV78 ミトラ", "LV65 オーディン", "LV56 アマテラス", "LV47 アタバク", "LV38 ホルス"}));
    EXPECT_EQ(Selected(IDC_RACE_MEMBERS), -1);
    ASSERT_EQ(Lines(IDC_RACE_PAIRS).size(), 15);
    EXPECT_EQ(Lines(IDC_RACE_PAIRS).front(), QStringLiteral("女神    x 破壊神"));
    EXPECT_TRUE(Lines(IDC_RESULTS).isEmpty());
    EXPECT_EQ(Text(IDC_LEVEL_CAP_VALUE), QStringLiteral("50"));
    EXPECT_EQ(Lines(IDC_SPECIAL_INFO), QStringList {QStringLiteral("特殊合体情報　なし")});
    EXPECT_FALSE(Widget(IDC_SPECIAL_INFO)->isEnabled());
    EXPECT_EQ(Text(IDC_NEUTRAL), QStringLiteral("NEUTRAL"));
    EXPECT_EQ(Text(IDC_REVERSE), QStringLiteral("反転"));
    EXPECT_FALSE(Checked(IDC_AUTO_LEVEL));
    EXPECT_FALSE(Checked(IDC_LEVEL_CAP));
    SaveScreenshot(QStringLiteral("1-startup"));
}

TEST_F(WindowTest, HiddenControlsAreNeverShownAndTheOthersAre)
{
    for (const QtNavigatorForm::Placed& p : Form().Controls()) {
        const bool hidden = (p.descriptor->style & kHidden) != 0;
        if (p.widget) {
            EXPECT_EQ(p.widget->isVisible(), !hidden) << p.descriptor->id << " " << p.descriptor->caption;
        } else if (p.descriptor->kind == ControlKind::List) {
            EXPECT_EQ(Form().GetCount(p.descriptor->id), 0) << p.descriptor->id; // drawn, or kept, until given lines
        } else if (hidden) {
            EXPECT_EQ(p.descriptor->kind, ControlKind::Edit) << p.descriptor->id; // kept as its text
        }
    }
    // Choosing targets, the caps and the switches leave them hidden, and so does
    // asking for their widgets.
    ChooseDemon(kYoma, kJinn);
    Click(IDC_NEUTRAL);
    Click(IDC_LEVEL_CAP);
    for (const QtNavigatorForm::Placed& p : Form().Controls()) {
        if (p.descriptor->style & kHidden) {
            QWidget* widget = Form().Control(p.descriptor->id);
            ASSERT_NE(widget, nullptr) << p.descriptor->id;
            EXPECT_FALSE(widget->isVisible()) << p.descriptor->id;
        }
    }
}

// The hidden edits are kept as their texts until asked for: what the controller
// wrote, its reads, a screen reader and the edit made later all agree.
TEST_F(WindowTest, HiddenEditsHoldWhatIsWrittenUntilTheirEditsAreMade)
{
    ChooseDemon(kYoma, kJinn);
    Click(IDC_NEUTRAL);
    struct Case {
        int id;
        const char* text; // as the pick and the switch leave it
    };
    const Case cases[] = {
        {IDC_ECHO_NEUTRAL, "1"},
        {IDC_ECHO_REVERSE, "0"},
        {IDC_RACE_A_TEXT, ""},
        {IDC_RACE_B_TEXT, ""},
    };
    // The race texts are those of the first race pair, whatever it is.
    const std::string raceA = Form().GetText(IDC_RACE_A_TEXT);
    ASSERT_FALSE(raceA.empty());
    for (const Case& c : cases) {
        const std::string held = Form().GetText(c.id);
        if (*c.text) {
            EXPECT_EQ(held, c.text) << c.id;
        }
        Form().Enable(c.id, c.id != IDC_RACE_B_TEXT);
        auto* edit = qobject_cast<QLineEdit*>(Form().Control(c.id));
        ASSERT_NE(edit, nullptr) << c.id;
        EXPECT_EQ(edit->text().toStdString(), held) << c.id;
        EXPECT_EQ(edit->isEnabled(), c.id != IDC_RACE_B_TEXT) << c.id;
        EXPECT_FALSE(edit->isVisible()) << c.id;
        EXPECT_EQ(edit->geometry(), Form().Units().Map(FindControl(c.id)->place)) << c.id;
        // Made, it takes the writes.
        Form().SetText(c.id, "9");
        EXPECT_EQ(edit->text(), QStringLiteral("9")) << c.id;
        EXPECT_EQ(Form().Control(c.id), edit) << c.id;
    }
    // A screen reader walking the form finds every hidden edit as an edit, hidden.
    QAccessible::setActive(true);
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(&Form());
    std::set<QObject*> found;
    for (int i = 0; i < form->childCount(); ++i) {
        if (QAccessibleInterface* child = form->child(i); child && child->object())
            found.insert(child->object());
    }
    for (const QtNavigatorForm::Field& f : Form().KeptHidden()) {
        ASSERT_NE(f.edit, nullptr) << f.descriptor->id;
        EXPECT_TRUE(found.count(f.edit)) << f.descriptor->id;
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(f.edit)->state().invisible) << f.descriptor->id;
        EXPECT_EQ(f.edit->text().toStdString(), Form().GetText(f.descriptor->id)) << f.descriptor->id;
    }
    QAccessible::setActive(false);

    // Made before its form is shown, a hidden edit stays hidden when it is.
    QtNavigatorForm early;
    QWidget* echo = early.Control(IDC_ECHO_NEUTRAL);
    ASSERT_NE(echo, nullptr);
    early.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&early));
    EXPECT_FALSE(echo->isVisible());
}

// The pixel figures below were measured in IPAPGothic at 9 points on a 96 dpi screen,
// whose base units are 7 x 13 pixels; with another font only the rule is checked.
bool IsTheFontTheFiguresWereMeasuredIn(const QWidget& widget)
{
    return QFontInfo(widget.font()).family() == QStringLiteral("IPAPGothic") && widget.logicalDpiY() == 96;
}

// The rounding of dialog units to pixels, on fixed base units: a quarter of the
// horizontal base and an eighth of the vertical one per unit, halves away from zero,
// corners mapped one by one so that controls touching in units touch in pixels.
TEST(DialogUnitsTest, RoundHalvesAwayFromZeroCornerByCorner)
{
    const DialogUnits units(7, 13);
    EXPECT_EQ(units.X(1), 2); // 1.75
    EXPECT_EQ(units.X(2), 4); // 3.5
    EXPECT_EQ(units.X(-2), -4); // -3.5
    EXPECT_EQ(units.X(10), 18); // 17.5
    EXPECT_EQ(units.Y(1), 2); // 1.625
    EXPECT_EQ(units.Y(4), 7); // 6.5
    EXPECT_EQ(units.Y(3), 5); // 4.875
    // 1 unit wide at x = 1 is 2 pixels (4 - 2), 1 unit high at y = 1 only 1 (3 - 2).
    EXPECT_EQ(units.Map({1, 1, 1, 1}), QRect(2, 2, 2, 1));
    EXPECT_EQ(units.Map({1, 1, 1, 1}).right() + 1, units.Map({2, 1, 1, 1}).left());
    EXPECT_EQ(units.MapSize(kFormWidthDlu, kFormHeightDlu), QSize(987, 540)); // 987 x 539.5
    EXPECT_EQ(DialogUnits(8, 16).MapSize(kAboutWidthDlu, kAboutHeightDlu), QSize(414, 116));
}

TEST_F(WindowTest, FormUsesAJapaneseGothicAndFitsTheFrame)
{
    if (!PlatformHasFonts())
        GTEST_SKIP() << kNoFonts;
    const QString family = QFontInfo(Form().font()).family();
#ifdef Q_OS_WIN
    // MS PGothic, named in English or, on a Japanese Windows, in Japanese; the base
    // units are its own: the mean advance of A-Z and a-z, and its height.
    EXPECT_TRUE(QStringList({"MS PGothic", "ＭＳ Ｐゴシック"}).contains(family)) << family.toStdString();
    const QFontMetrics metrics(Form().font());
    const int advance = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(Form().Units().BaseX(), (advance + 26) / 52);
    EXPECT_EQ(Form().Units().BaseY(), metrics.height());
#else
    EXPECT_TRUE(QStringList({"IPAPGothic", "Noto Sans CJK JP", "MS PGothic"}).contains(family)) << family.toStdString();
#endif
    EXPECT_EQ(QFontInfo(Form().font()).pointSize(), 9);
    EXPECT_EQ(Form().size(), Form().Units().MapSize(kFormWidthDlu, kFormHeightDlu));
    if (IsTheFontTheFiguresWereMeasuredIn(Form())) {
        EXPECT_EQ(Form().Units().BaseX(), 7);
        EXPECT_EQ(Form().Units().BaseY(), 13);
        EXPECT_EQ(Form().size(), QSize(987, 540));
    }
    // The view equals the form: no scroll bars.
    QScrollArea& view = Frame().ScrollView();
    EXPECT_EQ(view.viewport()->size(), Form().size());
    EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view.verticalScrollBar()->isVisible());
}

TEST_F(WindowTest, SmallerFrameScrollsTheForm)
{
    Frame().resize(500, 300);
    QApplication::processEvents();
    QScrollArea& view = Frame().ScrollView();
    ASSERT_TRUE(view.verticalScrollBar()->isVisible());
    ASSERT_TRUE(view.horizontalScrollBar()->isVisible());
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    EXPECT_LT(Form().mapTo(&view, QPoint(0, 0)).y(), 0);
}

TEST_F(WindowTest, ControlsSitAtTheirTemplatePlaces)
{
    const DialogUnits& dlu = Form().Units();
    // Every control but the combo boxes and the up-down control and its buddy at
    // its place, the captions and group boxes the form draws too.
    for (const auto& placed : Form().Controls()) {
        const ControlDescriptor& c = *placed.descriptor;
        if (!placed.widget)
            continue;
        if (c.kind != ControlKind::Combo && c.kind != ControlKind::UpDown && c.id != IDC_LEVEL_CAP_VALUE) {
            EXPECT_EQ(placed.widget->geometry(), dlu.Map(c.place)) << c.id << " " << c.caption;
        }
    }
    for (const QtNavigatorForm::Drawn& d : Form().DrawnControls())
        EXPECT_EQ(d.place, dlu.Map(d.descriptor->place)) << d.descriptor->caption;
    struct Case {
        int id;
        QRect expected;
    };
    const int spin = dlu.X(10); // the up-down control's width
    const Case measured[] = {
        {IDC_RACE_MEMBERS, QRect(23, 119, 126, 122)},
        {IDC_RESULTS, QRect(340, 179, 255, 333)},
        {IDC_NEUTRAL, QRect(35, 265, 68, 26)},
        {IDC_AUTO_LEVEL_LABEL, QRect(51, 319, 82, 13)},
        {1035, QRect(712, 24, 20, 20)}, // the target pane's level
        // 1019 gives the up-down control the right end of its place.
        {IDC_LEVEL_CAP_VALUE, QRect(68, 345, 39 - spin, 19)},
        {IDC_LEVEL_CAP_SPIN, QRect(68 + 39 - spin, 345, spin, 19)},
    };
    if (IsTheFontTheFiguresWereMeasuredIn(Form())) {
        for (const Case& c : measured)
            EXPECT_EQ(Widget(c.id)->geometry(), c.expected) << c.id;
    }
    // 1019 gives the up-down control the right end of its place, whatever the font.
    const QRect buddy = dlu.Map(FindControl(IDC_LEVEL_CAP_VALUE)->place);
    EXPECT_EQ(Widget(IDC_LEVEL_CAP_VALUE)->geometry(), buddy.adjusted(0, 0, -spin, 0));
    EXPECT_EQ(Widget(IDC_LEVEL_CAP_SPIN)->geometry(), QRect(buddy.right() - spin + 1, buddy.top(), spin, buddy.height()));
    // Combo boxes keep their place's left, top and width; the closed box is one line high.
    for (const int id : {IDC_LEVEL_LIST, IDC_RACE, IDC_MATERIAL_RACE}) {
        const QRect place = dlu.Map(FindControl(id)->place);
        const QRect got = Widget(id)->geometry();
        EXPECT_EQ(got.topLeft(), place.topLeft()) << id;
        EXPECT_EQ(got.width(), place.width()) << id;
        EXPECT_LE(got.height(), dlu.Y(14)) << id;
        EXPECT_GE(got.height(), dlu.Y(12)) << id;
    }
}

TEST_F(WindowTest, EveryRecordFitsThePaneEdits)
{
    if (const char* why = WhyTextWidthsAreNotTheDialogFonts())
        GTEST_SKIP() << why;
    // Every cell of each field in each pane, against what its edit shows.
    for (const Pane pane : {Pane::Target, Pane::MaterialA, Pane::MaterialB}) {
        for (const PaneField& row : PaneFields()) {
            const QLineEdit* edit = Edit(PaneControl(row, pane));
            const QFontMetricsF metrics(edit->font());
            for (int race = 0; race < kRaceCount; ++race) {
                for (int slot = 0; slot < g_RaceCount[race]; ++slot) {
                    const std::string_view text = Cell(race, slot, row.field);
                    const QString cell = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
                    EXPECT_LE(metrics.horizontalAdvance(cell), TextRoom(*edit))
                        << cell.toStdString() << " in " << PaneControl(row, pane);
                }
            }
        }
    }
}

// The pane fields and the lists the form still draws take the focus in their
// turn, as their widgets would: each is a tab stop unless its style says
// otherwise and it is enabled.
TEST_F(WindowTest, TabAndShiftTabFollowTheTemplateOrder)
{
    const auto drawnEnabled = [this](const ControlDescriptor* c) {
        for (const QtNavigatorForm::Field& f : Form().Fields()) {
            if (f.descriptor == c && !f.edit)
                return f.enabled;
        }
        for (const QtNavigatorForm::DrawnList& l : Form().DrawnLists()) {
            if (l.descriptor == c && !l.lines->Made())
                return l.enabled && (c->style & kHidden) == 0;
        }
        return false;
    };
    QStringList expected;
    for (const QtNavigatorForm::Placed& p : Form().Controls()) {
        const bool stop = p.widget
            ? p.widget->isVisible() && p.widget->isEnabled() && p.widget->focusPolicy() & Qt::TabFocus
            : drawnEnabled(p.descriptor) && (p.descriptor->style & kNoTabStop) == 0;
        if (stop)
            expected << QString::number(p.descriptor->id);
    }
    ASSERT_EQ(expected.front(), QString::number(IDC_LEVEL_LIST));
    EXPECT_EQ(expected.size(), 102); // 15 of the search and result columns and 87 pane edits
    auto owner = [this](QWidget* focus) {
        for (const QtNavigatorForm::Placed& p : Form().Controls()) {
            if (p.widget && (p.widget == focus || p.widget->isAncestorOf(focus)))
                return QString::number(p.descriptor->id);
        }
        return QStringLiteral("outside the form");
    };
    const auto walk = [&](Qt::Key key) {
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            visited << owner(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        return visited;
    };
    Widget(IDC_LEVEL_LIST)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(walk(Qt::Key_Tab), expected);
    // Past the last control it comes round to the first again.
    EXPECT_EQ(owner(QApplication::focusWidget()), QString::number(IDC_LEVEL_LIST));
    // Backwards from the first, round to the last and on, now over the edits the walk made.
    QStringList backwards = expected.mid(1);
    std::reverse(backwards.begin(), backwards.end());
    backwards.prepend(expected.front());
    EXPECT_EQ(walk(Qt::Key_Backtab), backwards);
    EXPECT_EQ(owner(QApplication::focusWidget()), QString::number(IDC_LEVEL_LIST));
}

enum class Way {
    Mouse,
    Keyboard
};

class ChoosingJin : public WindowTest, public ::testing::WithParamInterface<Way> { };

TEST_P(ChoosingJin, ListsElevenPairsAndAllTheirCombos)
{
    if (GetParam() == Way::Mouse) {
        ChooseDemon(kYoma, kJinn);
    } else {
        // Down on the closed race selector picks the next race each time; Tab moves
        // on to the member list, where the first Down selects the first member.
        Combo(IDC_RACE)->setFocus(Qt::TabFocusReason);
        StepWithKeys(Combo(IDC_RACE), Qt::Key_Down, kYoma);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), Widget(IDC_RACE_MEMBERS));
        StepWithKeys(Widget(IDC_RACE_MEMBERS), Qt::Key_Down, kJinn + 1);
    }
    EXPECT_EQ(Text(IDC_RACE), QStringLiteral("妖魔   "));
    EXPECT_EQ(Selected(IDC_RACE_MEMBERS), kJinn);
    EXPECT_EQ(Lines(IDC_RACE_PAIRS).size(), 11);
    const QStringList results = Lines(IDC_RESULTS);
    ASSERT_EQ(results.size(), 267);
    EXPECT_EQ(results.mid(0, 3), (QStringList {"LV74 地母神 スカディ", "LV10 妖精    ハイピクシー", ""}));
    EXPECT_EQ(Selected(IDC_LEVEL_LIST), LevelPosition(kYoma, kJinn));
    EXPECT_EQ(Text(IDC_LEVEL_LIST), QStringLiteral("LV44 妖魔    ジン"));
    EXPECT_EQ(Text(kTargetName), QStringLiteral("ジン"));
    EXPECT_EQ(Text(1035), QStringLiteral("44"));
    if (GetParam() == Way::Mouse)
        SaveScreenshot(QStringLiteral("2-jin"));
}

INSTANTIATE_TEST_SUITE_P(Ways, ChoosingJin, ::testing::Values(Way::Mouse, Way::Keyboard),
    [](const ::testing::TestParamInfo<Way>& info) { return info.param == Way::Mouse ? "Mouse" : "Keyboard"; });

TEST_F(WindowTest, RacePairShowsItsMembersAndCombos)
{
    ChooseDemon(kYoma, kJinn);
    ClickLine(IDC_RACE_PAIRS, 0);
    EXPECT_EQ(Selected(IDC_RACE_PAIRS), 0);
    EXPECT_EQ(Lines(IDC_RACE_PAIRS)[0], QStringLiteral("地母神 x 妖精   "));
    EXPECT_EQ(Lines(IDC_MATERIAL_A).size(), 5);
    EXPECT_EQ(Lines(IDC_MATERIAL_B).size(), 9);
    EXPECT_EQ(Lines(IDC_RESULTS).size(), 33);
    EXPECT_EQ(Text(IDC_RACE_A_NAME), QStringLiteral("地母神"));
    EXPECT_EQ(Text(IDC_RACE_B_NAME), QStringLiteral("妖精   "));
    // A member of either race fills its material pane.
    ClickLine(IDC_MATERIAL_B, 8);
    EXPECT_EQ(Text(kMaterialBName), QStringLiteral("ピクシー"));
    EXPECT_EQ(Text(1093), QStringLiteral(" 2"));
    ClickLine(IDC_MATERIAL_A, 0);
    EXPECT_EQ(Text(kMaterialAName), QStringLiteral("スカディ"));
}

TEST_F(WindowTest, ResultLineShowsBothMaterials)
{
    ChooseDemon(kYoma, kJinn);
    ClickLine(IDC_RESULTS, 0);
    EXPECT_EQ(Text(kTargetName), QStringLiteral("ジン"));
    EXPECT_EQ(Text(kMaterialAName), QStringLiteral("スカディ"));
    EXPECT_EQ(Text(kMaterialBName), QStringLiteral("ハイピクシー"));
    EXPECT_EQ(Selected(IDC_MATERIAL_A), 0);
    EXPECT_EQ(Selected(IDC_MATERIAL_B), 6);
    EXPECT_EQ(Lines(IDC_RESULTS).size(), 267);
    SaveScreenshot(QStringLiteral("3-combo"));
    // Clicking the selected line again shows its combo again.
    ClickLine(IDC_MATERIAL_B, 8);
    EXPECT_EQ(Text(kMaterialBName), QStringLiteral("ピクシー"));
    ClickLine(IDC_RESULTS, 0);
    EXPECT_EQ(Text(kMaterialBName), QStringLiteral("ハイピクシー"));
    EXPECT_EQ(Selected(IDC_MATERIAL_B), 6);
}

TEST_F(WindowTest, LevelCapsByCheckBoxAndByCaption)
{
    struct Case {
        const char* how;
        int clicked;
        int box;
        int lines;
    };
    const Case cases[] = {
        {"automatic cap, its box", IDC_AUTO_LEVEL, IDC_AUTO_LEVEL, 51}, // 17 combos at level 44
        {"automatic cap, its caption", IDC_AUTO_LEVEL_LABEL, IDC_AUTO_LEVEL, 51},
        {"manual cap, its box", IDC_LEVEL_CAP, IDC_LEVEL_CAP, 111}, // 37 combos at level 50
        {"manual cap, caption LV", IDC_LEVEL_CAP_LABEL, IDC_LEVEL_CAP, 111},
        {"manual cap, caption 以下に制限", IDC_LEVEL_CAP_LABEL2, IDC_LEVEL_CAP, 111},
    };
    ChooseDemon(kYoma, kJinn);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Click(c.clicked);
        EXPECT_TRUE(Checked(c.box));
        EXPECT_EQ(Lines(IDC_RESULTS).size(), c.lines);
        Click(c.clicked);
        EXPECT_FALSE(Checked(c.box));
        EXPECT_EQ(Lines(IDC_RESULTS).size(), 267);
    }
    // Checking one cap clears the other.
    Click(IDC_AUTO_LEVEL);
    Click(IDC_LEVEL_CAP);
    EXPECT_FALSE(Checked(IDC_AUTO_LEVEL));
    EXPECT_EQ(Lines(IDC_RESULTS).size(), 111);
    // A screen reader names each box by the captions that the user reads beside it.
    EXPECT_EQ(Widget(IDC_AUTO_LEVEL)->accessibleName(), QStringLiteral("自動レベル制限"));
    EXPECT_EQ(Widget(IDC_LEVEL_CAP)->accessibleName(), QStringLiteral("LV 以下に制限"));
}

TEST_F(WindowTest, UpDownArrowsStepTheManualCapAndWrap)
{
    auto* upDown = qobject_cast<UpDownControl*>(Widget(IDC_LEVEL_CAP_SPIN));
    ASSERT_NE(upDown, nullptr);
    ChooseDemon(kYoma, kJinn);
    Click(IDC_LEVEL_CAP);
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(upDown->DownArrow(), Qt::LeftButton);
    EXPECT_EQ(Text(IDC_LEVEL_CAP_VALUE), QStringLiteral("40"));
    EXPECT_EQ(Lines(IDC_RESULTS).size(), 12); // 4 combos

    // The arrows start from the number typed into the edit.
    QLineEdit* edit = Edit(IDC_LEVEL_CAP_VALUE);
    ClickLine(IDC_RACE_MEMBERS, kJinn); // the focus leaves the edit and comes back with a click
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "99");
    EXPECT_EQ(Text(IDC_LEVEL_CAP_VALUE), QStringLiteral("99"));
    EXPECT_EQ(Lines(IDC_RESULTS).size(), 267);
    QTest::mouseClick(upDown->UpArrow(), Qt::LeftButton);
    EXPECT_EQ(Text(IDC_LEVEL_CAP_VALUE), QStringLiteral("0"));
    EXPECT_TRUE(Lines(IDC_RESULTS).isEmpty());
    QTest::mouseClick(upDown->DownArrow(), Qt::LeftButton);
    EXPECT_EQ(Text(IDC_LEVEL_CAP_VALUE), QStringLiteral("99"));

    // The arrow keys step it while the edit has the focus.
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(Text(IDC_LEVEL_CAP_VALUE), QStringLiteral("0"));
    StepWithKeys(edit, Qt::Key_Down, 51);
    EXPECT_EQ(Text(IDC_LEVEL_CAP_VALUE), QStringLiteral("49"));
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

TEST_F(WindowTest, NeutralAndReverseButtonsToggleTheirCaptionsAndMarkers)
{
    struct Case {
        int button, marker;
        QString caption, mark;
    };
    const Case cases[] = {
        {IDC_NEUTRAL, IDC_NEUTRAL_MARK, QStringLiteral("NEUTRAL"), QStringLiteral("Ｎ")},
        {IDC_REVERSE, IDC_REVERSE_MARK, QStringLiteral("反転"), QStringLiteral("反")},
    };
    ChooseDemon(kYoma, kJinn);
    HeadlessNavigator twin;
    ASSERT_EQ(twin.Form().Pick(IDC_RACE, kYoma), ActionStatus::Done);
    ASSERT_EQ(twin.Form().Pick(IDC_RACE_MEMBERS, kJinn), ActionStatus::Done);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        Click(c.button);
        ASSERT_EQ(twin.Form().Click(c.button), ActionStatus::Done);
        EXPECT_EQ(Text(c.button), QStringLiteral("戻す"));
        EXPECT_EQ(Text(c.marker), c.mark);
        // The lists follow as the navigator fills them.
        for (const int list : {IDC_RACE_PAIRS, IDC_RESULTS}) {
            QStringList want;
            for (const std::string& line : twin.Form().Control(list)->lines)
                want << QString::fromStdString(line);
            EXPECT_EQ(Lines(list), want) << list;
        }
        Click(c.button);
        ASSERT_EQ(twin.Form().Click(c.button), ActionStatus::Done);
        EXPECT_EQ(Text(c.button), c.caption);
        EXPECT_EQ(Text(c.marker), QString());
        EXPECT_EQ(Lines(IDC_RESULTS).size(), 267);
    }
}

// A dropped list shows as many rows as the platform's list of the template's
// height: the rows of the font's height below the closed box; the level list's
// 296 units hold about 35.
TEST_F(WindowTest, DropDownsHoldTheRowsOfTheirTemplateHeight)
{
    for (const int id : {IDC_LEVEL_LIST, IDC_RACE, IDC_MATERIAL_RACE}) {
        QComboBox* combo = Combo(id);
        const auto descriptor = std::find_if(NavigatorTemplate().begin(), NavigatorTemplate().end(),
            [id](const ControlDescriptor& c) { return c.id == id; });
        ASSERT_NE(descriptor, NavigatorTemplate().end());
        const int height = DialogUnits::Of(Form().font()).Map(descriptor->place).height();
        const int rows = std::min<int>(combo->count(), (height - combo->height()) / QFontMetrics(Form().font()).height());
        // A screen that ends above the template's height cuts the list short there:
        // the screen must hold it (in logical pixels a screen shrinks as the scale grows).
        const int listBottom = combo->mapToGlobal(QPoint(0, height - 1)).y();
        ASSERT_LE(listBottom, combo->screen()->availableGeometry().bottom()) << id << ": the screen is too small";
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
        int shown = 0;
        for (int row = 0; row < combo->count(); ++row)
            shown += view->viewport()->rect().contains(view->visualRect(view->model()->index(row, 0))) ? 1 : 0;
        combo->hidePopup();
        EXPECT_EQ(shown, rows) << id;
        if (id == IDC_LEVEL_LIST && PlatformHasFonts()) {
            EXPECT_GE(shown, 34);
        }
    }
}

// What a screen reader, once it is on, says of each list, edit and combo box of
// the form: the caption beside it, a pane's edit by pane and caption; a combo
// box's name apart from its value.
TEST_F(WindowTest, EveryListEditAndComboBoxIsNamedForScreenReaders)
{
    QAccessible::setActive(true);
    // The pane fields the form still draws are named where their edits stand; the
    // lists it draws become lists as the reader walks the form.
    QStringList names;
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(&Form());
    for (int i = 0; i < form->childCount(); ++i) {
        QAccessibleInterface* child = form->child(i);
        if (!child->object() && child->role() == QAccessible::EditableText) {
            EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << i;
            names << child->text(QAccessible::Name);
        }
    }
    names << SpokenNames(&Form());
    QAccessible::setActive(false);
    EXPECT_EQ(names.removeDuplicates(), 0) << names.join(QLatin1Char(',')).toStdString();
    for (const char* expected : {"レベル順検索", "種族別検索", "種族別検索の悪魔", "素材種族指定", "合体可能種族", "合体結果",
             "特殊合体情報", "素材悪魔 A", "悪魔ステータス HP", "悪魔ステータス 魔力", "悪魔ステータス 相性 魔力",
             "素材悪魔 B 特技 9", "LV 以下に制限"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(expected))) << expected;
}

// A screen reader finds among the form's children, where their widgets stood, the
// captions it draws, read as labels, and its group boxes: the group boxes first,
// the last of the template first, then every other control in template order.
TEST_F(WindowTest, ScreenReadersFindTheDrawnCaptionsAndGroupBoxesAmongTheControls)
{
    QAccessible::setActive(true);
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(&Form());
    ASSERT_NE(form, nullptr);
    std::vector<const ControlDescriptor*> groups;
    std::vector<const QtNavigatorForm::Placed*> others;
    for (const QtNavigatorForm::Placed& p : Form().Controls()) {
        if (p.descriptor->kind == ControlKind::GroupBox)
            groups.insert(groups.begin(), p.descriptor);
        else
            others.push_back(&p);
    }
    ASSERT_EQ(groups.size(), 5u);
    ASSERT_EQ(form->childCount(), static_cast<int>(groups.size() + others.size()));
    const auto expectDrawn = [&](int index, const ControlDescriptor& c, QAccessible::Role role) {
        QAccessibleInterface* child = form->child(index);
        ASSERT_NE(child, nullptr) << c.caption;
        EXPECT_EQ(child->object(), nullptr) << c.caption;
        EXPECT_EQ(child->role(), role) << c.caption;
        EXPECT_EQ(child->text(QAccessible::Name), QString::fromUtf8(c.caption)) << c.caption;
        const QRect place = Form().Units().Map(c.place);
        EXPECT_EQ(child->rect(), QRect(Form().mapToGlobal(place.topLeft()), place.size())) << c.caption;
        EXPECT_FALSE(child->state().invisible) << c.caption;
        EXPECT_EQ(child->parent(), form) << c.caption;
        EXPECT_EQ(form->indexOfChild(child), index) << c.caption;
    };
    int index = 0;
    for (const ControlDescriptor* g : groups)
        expectDrawn(index++, *g, QAccessible::Grouping);
    for (const QtNavigatorForm::Placed* p : others) {
        if (p->widget) {
            QAccessibleInterface* child = form->child(index);
            ASSERT_NE(child, nullptr) << p->descriptor->id;
            EXPECT_EQ(child->object(), p->widget) << p->descriptor->id;
            EXPECT_EQ(form->indexOfChild(child), index) << p->descriptor->id;
        } else if (p->descriptor->kind == ControlKind::Edit) {
            // A pane field the form draws, read as its edit.
            QAccessibleInterface* child = form->child(index);
            ASSERT_NE(child, nullptr) << p->descriptor->id;
            EXPECT_EQ(child->object(), nullptr) << p->descriptor->id;
            EXPECT_EQ(child->role(), QAccessible::EditableText) << p->descriptor->id;
            EXPECT_EQ(form->indexOfChild(child), index) << p->descriptor->id;
        } else {
            expectDrawn(index, *p->descriptor, QAccessible::StaticText);
        }
        ++index;
    }
    QAccessible::setActive(false);
}

namespace {

// How the user or a caller reaches something the form draws.
enum class Reaching {
    MouseOver,
    Press,
    Wheel,
    Tab,
    ShiftTab,
    Drag,
    ContextMenu,
    Reader,
    Lines,
    Asked
};

// Hands the form the pointer moving, a click, the wheel, a drag entering or a
// context menu at `at` as the window system does (QTest moves the platform's
// cursor on some platforms instead), or Tab or Shift+Tab to the focus; false
// for the ways that are no such event.
bool SendTo(QWidget& form, Reaching way, QPoint at)
{
    switch (way) {
    case Reaching::MouseOver: {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(form.mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(&form, &move);
        return true;
    }
    case Reaching::Press:
        QTest::mouseClick(&form, Qt::LeftButton, Qt::NoModifier, at);
        return true;
    case Reaching::Wheel: {
        QWheelEvent wheel(QPointF(at), QPointF(form.mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&form, &wheel);
        return true;
    }
    case Reaching::Tab:
    case Reaching::ShiftTab:
        QTest::keyClick(QApplication::focusWidget(), way == Reaching::Tab ? Qt::Key_Tab : Qt::Key_Backtab);
        return true;
    case Reaching::Drag: {
        QMimeData text;
        text.setText(QStringLiteral("1"));
        QDragEnterEvent enter(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        return true;
    }
    case Reaching::ContextMenu: {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, form.mapToGlobal(at));
        QApplication::sendEvent(&form, &menu);
        return true;
    }
    case Reaching::Reader:
    case Reaching::Lines:
    case Reaching::Asked:
        break;
    }
    return false;
}

} // namespace

// However a pane field the form draws is reached, it is its edit from then on,
// at its place with the text it showed, named as before: by the mouse over it
// or pressing it, by the keyboard, or by a caller asking for its widget. The
// text is then selected and copied as in any edit.
TEST_F(WindowTest, ReachingADrawnFieldMakesItsEditWithItsText)
{
    struct Case {
        Reaching way;
        int id; // a field of the target pane
        int from; // the field the focus is in first
    };
    const Case cases[] = {
        {Reaching::MouseOver, 1036, 0},
        {Reaching::Press, kTargetName, 0},
        {Reaching::Tab, 1038, 1037},
        {Reaching::ShiftTab, 1040, 1041},
        {Reaching::Drag, 1035, 0}, // the level
        {Reaching::ContextMenu, 1042, 0}, // NEXT
        {Reaching::Asked, 1039, 0},
    };
    // The first demon of the race shown at start: no drop-down list takes the focus.
    ClickLine(IDC_RACE_MEMBERS, 0);
    const auto fieldOf = [this](int id) -> const QtNavigatorForm::Field& {
        for (const QtNavigatorForm::Field& f : Form().Fields()) {
            if (f.descriptor->id == id)
                return f;
        }
        throw std::logic_error("no such field");
    };
    for (const Case& c : cases) {
        const QtNavigatorForm::Field& field = fieldOf(c.id);
        ASSERT_EQ(field.edit, nullptr) << c.id;
        const QString shown = field.text;
        EXPECT_FALSE(shown.isEmpty()) << c.id;
        const QRect place = Form().Units().Map(FindControl(c.id)->place);
        if (c.from != 0)
            Form().Control(c.from)->setFocus(Qt::TabFocusReason);
        if (!SendTo(Form(), c.way, place.center()))
            Form().Control(c.id);
        if (c.way == Reaching::ContextMenu) {
            // The edit's own menu.
            auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(shown, nullptr) << c.id;
            EXPECT_EQ(shown->parentWidget(), field.edit) << c.id;
            shown->close();
        }
        QLineEdit* edit = field.edit;
        ASSERT_NE(edit, nullptr) << c.id;
        EXPECT_EQ(Form().Control(c.id), edit);
        EXPECT_TRUE(edit->isVisible()) << c.id;
        EXPECT_EQ(edit->geometry(), place) << c.id;
        EXPECT_EQ(edit->text(), shown) << c.id;
        EXPECT_EQ(Form().childAt(place.center()), edit) << c.id;
        EXPECT_EQ(edit->hasFocus(), c.from != 0 || c.way == Reaching::Press) << c.id;
    }
    // The selection copies as in any edit.
    QLineEdit* edit = Edit(kTargetName);
    ASSERT_FALSE(edit->text().isEmpty());
    edit->selectAll();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), edit->text());
    QGuiApplication::clipboard()->clear();
}

// However a list the form draws is reached, it is its list from then on, at its
// place, in its state and named as before, and what reached it goes on to the
// list: the mouse over it or pressing it, the wheel, the keyboard (a disabled
// list is passed over and stays drawn), a drag, a context menu, a screen reader
// walking the form, lines given to it, or a caller asking for its widget. Each
// case has a form of its own, whose lists are all drawn: no controller fills them.
TEST_F(WindowTest, ReachingADrawnListMakesItsList)
{
    struct Case {
        Reaching way;
        int id;
        int from; // the control the focus is in first
        int disabled; // a list disabled first
    };
    const Case cases[] = {
        {Reaching::MouseOver, IDC_MATERIAL_A, 0, 0},
        {Reaching::Press, IDC_RESULTS, 0, 0},
        {Reaching::Wheel, IDC_MATERIAL_B, 0, 0},
        {Reaching::Tab, IDC_MATERIAL_A, IDC_RACE_PAIRS, 0},
        {Reaching::Tab, IDC_MATERIAL_B, IDC_RACE_PAIRS, IDC_MATERIAL_A},
        {Reaching::ShiftTab, IDC_RESULTS, 1031, 0}, // from the target's race
        {Reaching::Drag, IDC_MATERIAL_B, 0, 0},
        {Reaching::ContextMenu, IDC_RESULTS, 0, 0},
        {Reaching::Reader, IDC_MATERIAL_A, 0, IDC_MATERIAL_A},
        {Reaching::Lines, IDC_MATERIAL_B, 0, IDC_MATERIAL_B},
        {Reaching::Asked, IDC_RESULTS, 0, IDC_RESULTS},
    };
    const QString name = QStringLiteral("素材悪魔");
    for (const Case& c : cases) {
        QtNavigatorForm form;
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        const auto drawn = [&form](int id) -> const QtNavigatorForm::DrawnList& {
            for (const QtNavigatorForm::DrawnList& l : form.DrawnLists()) {
                if (l.descriptor->id == id)
                    return l;
            }
            throw std::logic_error("no such list");
        };
        ASSERT_EQ(drawn(c.id).lines->Made(), nullptr) << c.id;
        const QRect place = form.Units().Map(FindControl(c.id)->place);
        const QPoint centre = place.center();
        // A reader coming names the controls first.
        if (c.way == Reaching::Reader)
            QAccessible::setActive(true);
        form.SetAccessibleName(c.id, name);
        if (c.disabled != 0)
            form.Enable(c.disabled, false);
        if (c.from != 0)
            form.Control(c.from)->setFocus(Qt::TabFocusReason);
        if (!SendTo(form, c.way, centre)) {
            switch (c.way) {
            case Reaching::Reader: {
                QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&form);
                bool found = false;
                for (int i = 0; i < reader->childCount(); ++i) {
                    QAccessibleInterface* child = reader->child(i);
                    if (child->object() && child->object() == drawn(c.id).lines->Made()) {
                        found = true;
                        EXPECT_EQ(child->role(), QAccessible::List) << c.id;
                        EXPECT_EQ(child->text(QAccessible::Name), name) << c.id;
                        EXPECT_TRUE(child->state().disabled) << c.id;
                    }
                }
                QAccessible::setActive(false);
                EXPECT_TRUE(found) << c.id;
                break;
            }
            case Reaching::Lines:
                form.AddString(c.id, "ジン");
                break;
            default:
                form.Control(c.id);
                break;
            }
        }
        ListBox* list = drawn(c.id).lines->Made();
        ASSERT_NE(list, nullptr) << c.id;
        EXPECT_EQ(form.Control(c.id), list);
        EXPECT_TRUE(list->isVisible()) << c.id;
        EXPECT_EQ(list->geometry(), place) << c.id;
        EXPECT_EQ(form.childAt(centre), list->viewport()) << c.id;
        EXPECT_EQ(list->isEnabled(), c.disabled != c.id) << c.id;
        EXPECT_EQ(list->accessibleName(), name) << c.id;
        EXPECT_EQ(list->count(), c.way == Reaching::Lines ? 1 : 0) << c.id;
        const bool focused = c.way == Reaching::Press || c.way == Reaching::Tab || c.way == Reaching::ShiftTab
            || (c.way == Reaching::Wheel && (list->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus);
        EXPECT_EQ(list->hasFocus(), focused) << c.id;
        if (c.disabled != 0 && c.disabled != c.id) {
            EXPECT_EQ(drawn(c.disabled).lines->Made(), nullptr) << c.disabled << " passed over";
        }
    }
}

// A press on a drawn field goes on as the edit's own: the drag that follows it
// selects, and a double click selects the word.
TEST_F(WindowTest, APressOnADrawnFieldSelectsAsTheEditWould)
{
    ChooseDemon(kYoma, kJinn);
    ASSERT_EQ(Form().GetText(kTargetName), "ジン");
    const QRect place = Form().Units().Map(FindControl(kTargetName)->place);
    const QPoint left(place.left() + 2, place.center().y());
    QTest::mousePress(&Form(), Qt::LeftButton, Qt::NoModifier, left);
    QTest::mouseMove(&Form(), QPoint(place.right() - 2, place.center().y()));
    QTest::mouseRelease(&Form(), Qt::LeftButton, Qt::NoModifier, QPoint(place.right() - 2, place.center().y()));
    EXPECT_EQ(Edit(kTargetName)->selectedText(), QStringLiteral("ジン"));
}

// What a screen reader finds of a pane field the form draws: its edit's name,
// text, place and state; asked to take the focus or a text, the field is its
// edit from then on, in the same place among the form's children.
TEST_F(WindowTest, ScreenReadersReadTheDrawnFieldsAndReachTheirEdits)
{
    QAccessible::setActive(true);
    ChooseDemon(kYoma, kJinn);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    Form().Enable(kMaterialBName, false);
    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(&Form());
    const auto childOf = [&](int id) -> QAccessibleInterface* {
        const std::vector<QtNavigatorForm::Placed>& placed = Form().Controls();
        int groups = 0;
        for (const QtNavigatorForm::Placed& p : placed)
            groups += p.descriptor->kind == ControlKind::GroupBox;
        int index = groups;
        for (const QtNavigatorForm::Placed& p : placed) {
            if (p.descriptor->id == id)
                return form->child(index);
            index += p.descriptor->kind != ControlKind::GroupBox;
        }
        return nullptr;
    };
    struct Case {
        int id;
        const char* name;
        bool enabled;
    };
    const Case cases[] = {
        {kTargetName, "悪魔ステータス 名前", true},
        {1035, "悪魔ステータス LV", true},
        {kMaterialBName, "素材悪魔 B 名前", false},
        {IDC_NEUTRAL_MARK, "NEUTRAL の印", true},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* child = childOf(c.id);
        ASSERT_NE(child, nullptr) << c.id;
        ASSERT_EQ(child->object(), nullptr) << c.id << " is drawn";
        EXPECT_EQ(child->role(), QAccessible::EditableText) << c.id;
        EXPECT_EQ(child->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.id;
        EXPECT_EQ(child->text(QAccessible::Value), QString::fromStdString(Form().GetText(c.id))) << c.id;
        const QRect place = Form().Units().Map(FindControl(c.id)->place);
        EXPECT_EQ(child->rect(), QRect(Form().mapToGlobal(place.topLeft()), place.size())) << c.id;
        EXPECT_TRUE(child->state().focusable) << c.id;
        EXPECT_TRUE(child->state().editable) << c.id;
        EXPECT_EQ(child->state().disabled, !c.enabled) << c.id;
        EXPECT_FALSE(child->state().invisible) << c.id;
    }
    EXPECT_EQ(childOf(kTargetName)->text(QAccessible::Value), QStringLiteral("ジン"));

    // The focus action: the field's edit takes the focus, showing the text.
    QAccessibleInterface* name = childOf(kTargetName);
    ASSERT_NE(name->actionInterface(), nullptr);
    name->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->geometry(), Form().Units().Map(FindControl(kTargetName)->place));
    EXPECT_EQ(focused->text(), QStringLiteral("ジン"));
    QAccessibleInterface* reached = childOf(kTargetName);
    ASSERT_NE(reached, nullptr);
    EXPECT_EQ(reached->object(), focused);
    EXPECT_EQ(reached->text(QAccessible::Name), QString::fromUtf8("悪魔ステータス 名前"));
    // A text set by the reader is the edit's.
    childOf(1035)->setText(QAccessible::Value, QStringLiteral("42"));
    ASSERT_NE(childOf(1035)->object(), nullptr);
    EXPECT_EQ(childOf(1035)->object(), Widget(1035));
    EXPECT_EQ(Edit(1035)->text(), QStringLiteral("42"));
    QAccessible::setActive(false);
}

TEST_F(WindowTest, TypingIntoAComboBoxIsUndone)
{
    ChooseDemon(kYoma, kJinn);
    QComboBox* race = Combo(IDC_RACE);
    race->setFocus();
    Type(race, QStringLiteral("悪"));
    EXPECT_EQ(Text(IDC_RACE), QStringLiteral("妖魔   "));
    EXPECT_EQ(Selected(IDC_RACE_MEMBERS), -1); // the race is applied afresh
    // Return inserts nothing.
    QTest::keyClick(race, Qt::Key_Return);
    EXPECT_EQ(Lines(IDC_RACE).size(), 31);

    PickWithKeys(IDC_MATERIAL_RACE, 27);
    EXPECT_EQ(Text(IDC_MATERIAL_RACE), QStringLiteral("霊鳥   "));
    Type(Combo(IDC_MATERIAL_RACE), QStringLiteral("x"));
    EXPECT_EQ(Text(IDC_MATERIAL_RACE), QStringLiteral("霊鳥   "));
    EXPECT_EQ(Selected(IDC_MATERIAL_RACE), 27);

    // Before any choice in the level list, typing there jumps to its first entry.
    Type(Combo(IDC_LEVEL_LIST), QStringLiteral("L"));
    EXPECT_EQ(Text(IDC_LEVEL_LIST), QStringLiteral("LV95 破壊神 シヴァ"));
    EXPECT_EQ(Text(kTargetName), QStringLiteral("シヴァ"));
}

TEST_F(WindowTest, SpecialTargetShowsItsRecipe)
{
    ChooseDemon(kArchangel, kMichael);
    EXPECT_EQ(Text(kTargetName), QStringLiteral("ミカエル"));
    EXPECT_TRUE(Widget(IDC_SPECIAL_INFO)->isEnabled());
    EXPECT_EQ(Lines(IDC_SPECIAL_INFO).mid(0, 4),
        (QStringList {"特殊合体", "LV87 大天使ガブリエル", "LV84 大天使ラファエル", "LV73 大天使ウリエル"}));
    EXPECT_EQ(Lines(IDC_RESULTS), QStringList {QStringLiteral("通常合体不能")});
    EXPECT_FALSE(Widget(IDC_RESULTS)->isEnabled());
    EXPECT_EQ(Text(IDC_RACE_A_NAME), QStringLiteral("- - -"));
    SaveScreenshot(QStringLiteral("4-michael"));
}

} // namespace
} // namespace zephalon
