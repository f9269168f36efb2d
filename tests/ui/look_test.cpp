// How the form and the about box look: group boxes as Windows dialogs draw them,
// every text whole where the template puts it, the about box's frame.
#include "window_fixture.h"

#include "form/form_template.h"
#include "ui/qt/shell/about_dlg.h"
#include "ui/qt/form/control_factory.h"
#include "ui/qt/form/dialog_units.h"
#include "ui/qt/form/form_widgets.h"
#include "ui/qt/form/fusion_shortcuts.h"
#include "ui/qt/form/qt_text.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QListWidget>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

namespace zephalon {
namespace {

// The rows of `image` inside `columns` and `rows` where some pixel differs from `background`.
struct Ink {
    int top = -1;
    int bottom = -1;
};

Ink InkRows(const QImage& image, int left, int right, int top, int bottom, QRgb background)
{
    Ink ink;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (image.pixel(x, y) != background) {
                if (ink.top < 0)
                    ink.top = y;
                ink.bottom = y;
                break;
            }
        }
    }
    return ink;
}

// The device pixels that the widget's logical pixels `first` to `last` (one axis)
// cover, wholly or in part, in an image at `ratio`.
std::pair<int, int> DevicePixels(int first, int last, qreal ratio)
{
    return {int(std::floor(first * ratio)), int(std::ceil((last + 1) * ratio)) - 1};
}

// The device pixel whose centre falls inside the logical pixel: at every scale of
// 100 % and above, one such pixel shows what is drawn there.
int CentralDevicePixel(int logical, qreal ratio)
{
    return int(std::floor((logical + 0.5) * ratio));
}

// In device pixels: at a fractional scale the frame's line may fall a device
// pixel either way of the logical pixel it is drawn on.
TEST_F(WindowTest, GroupBoxTitlesSitInTheFramesTopLine)
{
    const QImage shot = Form().grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QRgb background = Form().palette().color(QPalette::Window).rgb();
    int boxes = 0;
    for (const QtNavigatorForm::Drawn& d : Form().DrawnControls()) {
        if (d.descriptor->kind != ControlKind::GroupBox)
            continue;
        ++boxes;
        const QRect place = d.place;
        const QFontMetrics metrics(d.font);
        const int height = metrics.height();
        const QString& title = d.text;
        const auto [scanTop, scanBottom] = DevicePixels(place.top(), place.top() + 2 * height, ratio);
        // The frame's top line, seen near the right edge, where no title runs: the
        // middle of the title's height, give or take a pixel.
        const int x = CentralDevicePixel(place.right() - 4, ratio);
        const Ink line = InkRows(shot, x, x, scanTop, scanBottom, background);
        ASSERT_GE(line.top, 0) << title.toStdString();
        const int middle = place.top() + height / 2;
        const auto [highest, lowest] = DevicePixels(middle - 1, middle + 1, ratio);
        EXPECT_GE(line.top, highest) << title.toStdString();
        EXPECT_LE(line.top, lowest) << title.toStdString();
        int lineBottom = line.top;
        while (shot.pixel(x, lineBottom + 1) != background)
            ++lineBottom;
        // The title's letters reach above and below that line, its shadow and light.
        const int titleLeft = place.left() + 7;
        const int titleRight = titleLeft + metrics.horizontalAdvance(title) - 1;
        const Ink letters = InkRows(shot, CentralDevicePixel(titleLeft, ratio), CentralDevicePixel(titleRight, ratio),
            scanTop, scanBottom, background);
        EXPECT_LT(letters.top, line.top) << title.toStdString();
        EXPECT_GT(letters.bottom, lineBottom) << title.toStdString();
        // Nothing of the frame is drawn across the title.
        for (int y = line.top; y <= lineBottom; ++y)
            EXPECT_EQ(shot.pixel(CentralDevicePixel(titleLeft - 1, ratio), y), background) << title.toStdString();
    }
    EXPECT_EQ(boxes, 5);
}

// The colours met along a row or column of device pixels, each run of one colour once.
std::vector<QRgb> ColourRuns(const QImage& image, QPoint from, QPoint step, int count)
{
    std::vector<QRgb> runs;
    for (QPoint at = from; count-- > 0; at += step) {
        const QRgb colour = image.pixel(at);
        if (runs.empty() || runs.back() != colour)
            runs.push_back(colour);
    }
    return runs;
}

// At every scale each side of a group box shows its etched line whole: the shadow,
// then the light line inside it on the left and top, outside it on the right and
// bottom, each at least one device pixel across, on the box's two outermost pixels.
TEST_F(WindowTest, GroupBoxFramesShowBothLinesOnAllFourSides)
{
    const QImage shot = Form().grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QPalette& palette = Form().palette();
    const QRgb background = palette.color(QPalette::Window).rgb();
    const QRgb dark = palette.color(QPalette::Dark).rgb();
    const QRgb light = palette.color(QPalette::Light).rgb();
    const std::vector<QRgb> inward {background, dark, light, background};
    const std::vector<QRgb> outward {background, light, dark, background};
    for (const QtNavigatorForm::Drawn& d : Form().DrawnControls()) {
        if (d.descriptor->kind != ControlKind::GroupBox)
            continue;
        const QRect g = d.place;
        const QString& title = d.text;
        const int midX = CentralDevicePixel(g.left() + g.width() / 2, ratio);
        const int midY = CentralDevicePixel(g.top() + g.height() / 2, ratio);
        // From the form's background just outside the box's two outermost pixels to
        // the background just inside them.
        const auto [left, leftEnd] = DevicePixels(g.left() - 1, g.left() + 2, ratio);
        EXPECT_EQ(ColourRuns(shot, {left, midY}, {1, 0}, leftEnd - left + 1), inward) << title.toStdString() << " left";
        const auto [right, rightEnd] = DevicePixels(g.right() - 2, g.right() + 1, ratio);
        EXPECT_EQ(ColourRuns(shot, {rightEnd, midY}, {-1, 0}, rightEnd - right + 1), outward)
            << title.toStdString() << " right";
        const auto [bottom, bottomEnd] = DevicePixels(g.bottom() - 2, g.bottom() + 1, ratio);
        EXPECT_EQ(ColourRuns(shot, {midX, bottomEnd}, {0, -1}, bottomEnd - bottom + 1), outward)
            << title.toStdString() << " bottom";
        // The top line runs through the title's middle, right of the title.
        const auto [top, topEnd] = DevicePixels(g.top(), g.top() + QFontMetrics(d.font).height(), ratio);
        EXPECT_EQ(ColourRuns(shot, {CentralDevicePixel(g.right() - 4, ratio), top}, {0, 1}, topEnd - top + 1), inward)
            << title.toStdString() << " top";
    }
}

bool ShowsColour(const QImage& image, std::pair<int, int> xs, std::pair<int, int> ys, QRgb colour)
{
    for (int y = ys.first; y <= ys.second; ++y)
        for (int x = xs.first; x <= xs.second; ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

// A list's frame as the style draws it at 100 %, on a transparent image of the list's size.
QImage FrameAtOneHundredPercent(const QListWidget& list)
{
    QImage own(list.size(), QImage::Format_ARGB32_Premultiplied);
    own.fill(Qt::transparent);
    QPainter painter(&own);
    QStyleOptionFrame option;
    option.initFrom(&list);
    option.rect = own.rect();
    option.frameShape = list.frameShape();
    option.state |= list.frameShadow() == QFrame::Sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    option.lineWidth = list.lineWidth();
    option.midLineWidth = list.midLineWidth();
    list.style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, &list);
    return own;
}

// At fractional scales a list's edges fall between the screen's pixels; each of
// its four frame lines still shows where the list's outermost pixels are. At
// every scale the frame is the style's frame at 100 %, put over the form's
// background at the list's place as an image is drawn there (at 100 % the list
// draws it in place, above it scales it up). So it is for a list the form still
// draws, empty, and for every list once made.
TEST_F(WindowTest, ListFramesShowOnAllFourSides)
{
    int stillDrawn = 0;
    for (const QtNavigatorForm::DrawnList& l : Form().DrawnLists())
        stillDrawn += l.lines->Made() || (l.descriptor->style & kHidden) ? 0 : 1;
    EXPECT_EQ(stillDrawn, 3); // the material lists and the results, empty until a pick
    const QImage drawn = Form().grab().toImage();
    std::vector<std::pair<int, QListWidget*>> made;
    for (const QtNavigatorForm::Placed& p : Form().Controls()) {
        if (p.descriptor->kind == ControlKind::List && (p.descriptor->style & kHidden) == 0)
            made.emplace_back(p.descriptor->id, qobject_cast<QListWidget*>(Form().Control(p.descriptor->id)));
    }
    const QImage shown = Form().grab().toImage();
    const struct {
        const char* when;
        const QImage& shot;
    } shots[] = {{"as drawn", drawn}, {"once made", shown}};
    const qreal ratio = shown.devicePixelRatio();
    const QColor background = Form().palette().color(QPalette::Window);
    int lists = 0;
    for (const auto& [id, list] : made) {
        ++lists;
        ASSERT_NE(list, nullptr) << id;
        for (const auto& [when, shot] : shots) {
            // The frame's colour on each side, as the style draws it at 100 %.
            const QImage own = FrameAtOneHundredPercent(*list);
            const QRect g = list->geometry();
            const int midX = g.left() + g.width() / 2;
            const int midY = g.top() + g.height() / 2;
            const struct {
                const char* side;
                QPoint inOwn;
                QPoint first;
                QPoint last;
            } sides[] = {
                {"left", {0, g.height() / 2}, {g.left(), midY}, {g.left(), midY}},
                {"right", {g.width() - 1, g.height() / 2}, {g.right(), midY}, {g.right(), midY}},
                {"top", {g.width() / 2, 0}, {midX, g.top()}, {midX, g.top()}},
                {"bottom", {g.width() / 2, g.height() - 1}, {midX, g.bottom()}, {midX, g.bottom()}},
            };
            for (const auto& side : sides) {
                const QRgb colour = own.pixel(side.inOwn);
                ASSERT_EQ(qAlpha(colour), 255) << id << " " << when << " " << side.side;
                EXPECT_TRUE(ShowsColour(shot, DevicePixels(side.first.x(), side.last.x(), ratio),
                    DevicePixels(side.first.y(), side.last.y(), ratio), colour))
                    << id << " " << when << " " << side.side;
            }
            QImage expected(shot.size(), shot.format());
            expected.setDevicePixelRatio(ratio);
            expected.fill(background);
            QPainter(&expected).drawImage(g, own);
            // Every pixel the frame covers shows as it would there.
            const QRect place = QRectF(QPointF(g.topLeft()) * ratio, QSizeF(g.size()) * ratio).toAlignedRect();
            int covered = 0;
            int wrong = 0;
            for (int y = place.top(); y <= place.bottom(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x) {
                    if (expected.pixel(x, y) == background.rgb())
                        continue;
                    ++covered;
                    wrong += shot.pixel(x, y) != expected.pixel(x, y);
                }
            }
            EXPECT_GT(covered, 0) << id << " " << when;
            EXPECT_EQ(wrong, 0) << id << " " << when << " of " << covered;
        }
    }
    EXPECT_EQ(lists, 6);
}

// The captions the form draws look, at every scale, as labels of their own at
// the same places draw them, on a widget of the form's size, font and palette,
// as the form shows them enabled and disabled.
TEST_F(WindowTest, DrawnCaptionsLookAsLabelsDrawThem)
{
    QWidget labels;
    labels.setFont(Form().font());
    labels.setPalette(Form().palette());
    labels.setAutoFillBackground(true);
    labels.setFixedSize(Form().size());
    int captions = 0;
    for (const QtNavigatorForm::Drawn& d : Form().DrawnControls()) {
        if (d.descriptor->kind != ControlKind::Label)
            continue;
        ++captions;
        auto* label = new QLabel(ToQString(d.descriptor->caption), &labels);
        label->setTextFormat(Qt::PlainText);
        label->setFont(CaptionFont(Form().font(), label->text()));
        label->setAlignment(HorizontalAlignment(d.descriptor->style) | Qt::AlignTop);
        label->setGeometry(Form().Units().Map(d.descriptor->place));
    }
    EXPECT_EQ(captions, 67);
    for (const bool enabled : {true, false}) {
        Form().setEnabled(enabled);
        labels.setEnabled(enabled);
        const QImage drawn = Form().grab().toImage();
        const QImage own = labels.grab().toImage();
        ASSERT_EQ(drawn.size(), own.size());
        const qreal ratio = drawn.devicePixelRatio();
        for (const QtNavigatorForm::Drawn& d : Form().DrawnControls()) {
            if (d.descriptor->kind != ControlKind::Label)
                continue;
            // The device pixels wholly inside the caption's place.
            const QRect r = d.place;
            const QRect pixels(QPoint(int(std::ceil(r.left() * ratio)), int(std::ceil(r.top() * ratio))),
                QPoint(int(std::floor((r.right() + 1) * ratio)) - 1, int(std::floor((r.bottom() + 1) * ratio)) - 1));
            EXPECT_EQ(drawn.copy(pixels), own.copy(pixels)) << d.text.toStdString() << (enabled ? "" : " disabled");
        }
    }
    Form().setEnabled(true);
}

// The form drawn on its own, and the window as the screen shows it once repainted.
struct Shots {
    QImage form, window;
};

Shots Shoot(QWidget& form, QWidget& window)
{
    QApplication::processEvents();
    return Shots {form.grab().toImage(), window.screen()->grabWindow(window.winId()).toImage()};
}

// Each pane field the form draws looks as the edit it becomes: the form before
// and after every field is reached, with texts short, empty, wider than the
// field (two of them, the longer first: an edit's scrolling depends on what it
// showed before) and numbers, some fields disabled, and all of it again with
// the whole form disabled; and the screen shows each write as it comes.
TEST_F(WindowTest, DrawnFieldsLookAsTheEditsTheyBecome)
{
    const auto shoot = [this] { return Shoot(Form(), Frame()); };
    const auto shots = [&] {
        std::pair<Shots, Shots> taken;
        taken.first = shoot();
        Form().setEnabled(false);
        taken.second = shoot();
        Form().setEnabled(true);
        return taken;
    };
    // Disabling the form takes the focus out of it, for every shot alike.
    Form().setEnabled(false);
    Form().setEnabled(true);
    shoot();

    const char* const texts[] = {"ジン", "", "ケルベロスとオルトロスとアメノウズメ", "ケルベロスとオルトロス", "99", "12345678"};
    const std::vector<QtNavigatorForm::Field>& fields = Form().Fields();
    ASSERT_EQ(fields.size(), 94u); // 90 of the panes, the two markers and the two race names
    std::vector<int> ids;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        ASSERT_EQ(fields[i].edit, nullptr) << fields[i].descriptor->id;
        const int id = fields[i].descriptor->id;
        ids.push_back(id);
        Form().SetText(id, texts[i % std::size(texts)]);
        if (i % 5 == 3)
            Form().Enable(id, false);
    }
    const QImage written = shoot().window;
    const auto drawn = shots();
    for (const int id : ids)
        ASSERT_NE(qobject_cast<QLineEdit*>(Form().Control(id)), nullptr) << id;
    for (const QtNavigatorForm::Field& f : fields)
        ASSERT_NE(f.edit, nullptr) << f.descriptor->id;
    const auto edits = shots();
    for (const auto& [was, is, state] :
        {std::tuple(drawn.first, edits.first, ""), std::tuple(drawn.second, edits.second, " in the disabled form")}) {
        ASSERT_EQ(was.form.size(), is.form.size());
        const qreal ratio = was.form.devicePixelRatio();
        for (const QtNavigatorForm::Field& f : fields) {
            const QRect r = f.place;
            const QRect pixels(QPoint(int(std::floor(r.left() * ratio)), int(std::floor(r.top() * ratio))),
                QPoint(int(std::ceil((r.right() + 1) * ratio)) - 1, int(std::ceil((r.bottom() + 1) * ratio)) - 1));
            EXPECT_EQ(was.form.copy(pixels), is.form.copy(pixels))
                << f.descriptor->id << " " << f.text.toStdString() << state;
        }
        EXPECT_EQ(was.form, is.form) << "the whole form" << state;
        // The screen showed each write and state as the edits show them.
        EXPECT_EQ(was.window, is.window) << "the window on the screen" << state;
    }
    EXPECT_EQ(written, edits.first.window) << "the window on the screen right after the writes";
}

// Each list the form draws until it is given lines looks as the list it becomes:
// the form and the screen before and after every list is made, one of them
// disabled, with the form enabled and disabled and in an inactive window; and
// the screen shows the write that disabled it.
TEST_F(WindowTest, DrawnListsLookAsTheListsTheyBecome)
{
    const auto shoot = [this] { return Shoot(Form(), Frame()); };
    const auto activate = [this] {
        Frame().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        // The focus, given back with the window, shows in no shot.
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
    };
    QWidget other;
    const auto shots = [&] {
        std::vector<std::pair<Shots, const char*>> taken;
        activate();
        taken.emplace_back(shoot(), "");
        Form().setEnabled(false);
        taken.emplace_back(shoot(), " in the disabled form");
        Form().setEnabled(true);
        other.show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
        taken.emplace_back(shoot(), " in an inactive window");
        other.hide();
        return taken;
    };
    std::vector<const QtNavigatorForm::DrawnList*> drawn;
    for (const QtNavigatorForm::DrawnList& l : Form().DrawnLists()) {
        if (!l.lines->Made() && (l.descriptor->style & kHidden) == 0)
            drawn.push_back(&l);
    }
    ASSERT_EQ(drawn.size(), 3u); // the material lists and the results
    activate();
    shoot();
    Form().Enable(drawn[1]->descriptor->id, false);
    const QImage written = shoot().window;
    const auto before = shots();
    for (const QtNavigatorForm::DrawnList* l : drawn) {
        auto* list = qobject_cast<QListWidget*>(Form().Control(l->descriptor->id));
        ASSERT_NE(list, nullptr) << l->descriptor->id;
        EXPECT_EQ(list->isEnabled(), l != drawn[1]) << l->descriptor->id;
        EXPECT_EQ(list->geometry(), l->place) << l->descriptor->id;
    }
    const auto after = shots();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto& [was, state] = before[i];
        const Shots& is = after[i].first;
        ASSERT_EQ(was.form.size(), is.form.size());
        const qreal ratio = was.form.devicePixelRatio();
        for (const QtNavigatorForm::DrawnList* l : drawn) {
            const QRect r = l->place;
            const QRect pixels(QPoint(int(std::floor(r.left() * ratio)), int(std::floor(r.top() * ratio))),
                QPoint(int(std::ceil((r.right() + 1) * ratio)) - 1, int(std::ceil((r.bottom() + 1) * ratio)) - 1));
            EXPECT_EQ(was.form.copy(pixels), is.form.copy(pixels)) << l->descriptor->id << state;
        }
        EXPECT_EQ(was.form, is.form) << "the whole form" << state;
        EXPECT_EQ(was.window, is.window) << "the window on the screen" << state;
    }
    EXPECT_EQ(written, after.front().first.window) << "the window on the screen right after the write";
}

// So they do wherever the form sits: a form of its own, every list drawn (no
// controller fills them), one disabled, at offsets that put the lists' edges at
// every fraction of a device pixel the scales give.
TEST_F(WindowTest, DrawnListsLookAsTheirListsWhereverTheFormSits)
{
    for (const int offset : {0, 1, 2, 3}) {
        QWidget holder;
        holder.setAutoFillBackground(true);
        auto* form = new QtNavigatorForm(&holder);
        form->move(offset, offset);
        holder.resize(form->size() + QSize(offset, offset));
        holder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
        int drawn = 0;
        for (const QtNavigatorForm::DrawnList& l : form->DrawnLists())
            drawn += l.lines->Made() || (l.descriptor->style & kHidden) ? 0 : 1;
        ASSERT_EQ(drawn, 6) << offset;
        form->Enable(IDC_RACE_PAIRS, false);
        QApplication::processEvents();
        const QImage before = holder.grab().toImage();
        for (const QtNavigatorForm::DrawnList& l : form->DrawnLists())
            ASSERT_NE(qobject_cast<QListWidget*>(form->Control(l.descriptor->id)), nullptr) << l.descriptor->id;
        QApplication::processEvents();
        EXPECT_EQ(before, holder.grab().toImage()) << "at " << offset;
    }
}

// A text shown in a control, and the room the control gives it.
struct ShownText {
    QString text;
    QSize needed;
    QSize room;
};

// Every text a control of `window` draws, with the room it is drawn in.
std::vector<ShownText> ShownTexts(const QWidget& window)
{
    std::vector<ShownText> texts;
    const auto add = [&texts](const QString& text, const QFontMetrics& metrics, const QRect& room) {
        if (!text.isEmpty())
            texts.push_back({text, QSize(metrics.horizontalAdvance(text), metrics.height()), room.size()});
    };
    // The captions and group boxes the form draws: a group box's title runs from
    // its place to the frame's right edge.
    if (const auto* form = qobject_cast<const QtNavigatorForm*>(&window)) {
        for (const QtNavigatorForm::Drawn& d : form->DrawnControls()) {
            const QFontMetrics metrics(d.font);
            if (d.descriptor->kind == ControlKind::GroupBox)
                add(d.text, metrics, QRect(GroupTitleRect(metrics, d.text).topLeft(), QPoint(d.place.width() - 3, d.place.height())));
            else
                add(d.text, metrics, QRect(QPoint(0, 0), d.place.size()));
        }
    }
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            add(label->text(), label->fontMetrics(), label->contentsRect());
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            add(button->text(), button->fontMetrics(), button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button));
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            const QLineEdit& edit = *combo->lineEdit();
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i), edit.fontMetrics(), QRect(0, 0, TextRoom(edit), edit.height()));
        }
    }
    return texts;
}

void ExpectEveryTextFits(const QWidget& window)
{
    if (const char* why = WhyTextWidthsAreNotTheDialogFonts())
        GTEST_SKIP() << why;
    const std::vector<ShownText> texts = ShownTexts(window);
    EXPECT_FALSE(texts.empty());
    for (const ShownText& t : texts) {
        EXPECT_LE(t.needed.width(), t.room.width()) << t.text.toStdString();
        EXPECT_LE(t.needed.height(), t.room.height()) << t.text.toStdString();
    }
}

TEST_F(WindowTest, EveryTextOfTheFormShowsWhole)
{
    ExpectEveryTextFits(Form());
}

constexpr const char* kNoShortcuts = "no Fusion shortcuts: the application's style is not Fusion, or they are off";

// The form as it is, against the same form drawn with the Fusion shortcuts off:
// every line, edit and scroll bar then drawn by the style itself.
void ExpectShortcutsLookAsDrawn(QWidget& form, const char* when)
{
    const QImage shortcut = form.grab().toImage();
    SetFusionShortcuts(false);
    const QImage drawn = form.grab().toImage();
    SetFusionShortcuts(true);
    EXPECT_EQ(shortcut, drawn) << when;
}

// The edits' frames copied from one drawing look as the application's style draws
// each: the form after start-up and after a pick that fills the target pane, with
// an edit holding the focus and a disabled one among them.
TEST_F(WindowTest, EditsLookAsTheApplicationStyleDrawsThem)
{
    if (!CopiedPanelStyle::Instance())
        GTEST_SKIP() << kNoShortcuts;
    // The level cap's edit and two pane fields made edits, the last to be disabled.
    const std::vector<QtNavigatorForm::Field>& fields = Form().Fields();
    ASSERT_GE(fields.size(), 2U);
    const std::vector<QWidget*> edits {Form().Control(IDC_LEVEL_CAP_VALUE), Form().Control(fields.front().descriptor->id),
        Form().Control(fields.back().descriptor->id)};
    for (QWidget* edit : edits)
        ASSERT_NE(qobject_cast<QLineEdit*>(edit), nullptr);
    ExpectShortcutsLookAsDrawn(Form(), "after start-up");
    ChooseDemon(14, 5);
    ASSERT_FALSE(Lines(IDC_RESULTS).isEmpty());
    edits.back()->setEnabled(false);
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    edits.front()->setFocus();
    ASSERT_TRUE(edits.front()->hasFocus());
    ExpectShortcutsLookAsDrawn(Form(), "after a pick, an edit focused");
}

// Every line of every list as the application's style draws it with Qt's own
// item drawing: plain lines, the selected line, the focused one, a line too long
// for its list, the lines of a disabled list, and all of them again in an
// inactive window.
TEST_F(WindowTest, ListLinesLookAsTheApplicationStyleDrawsThem)
{
    if (!CopiedPanelStyle::Instance())
        GTEST_SKIP() << kNoShortcuts;
    std::vector<QListWidget*> lists;
    for (const QtNavigatorForm::Placed& p : Form().Controls()) {
        if (auto* list = qobject_cast<QListWidget*>(p.widget))
            lists.push_back(list);
    }
    ASSERT_FALSE(lists.empty());
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    ExpectShortcutsLookAsDrawn(Form(), "after start-up");
    ChooseDemon(14, 5);
    QListWidget* results = qobject_cast<QListWidget*>(Form().Control(IDC_RESULTS));
    ASSERT_GT(results->count(), 2);
    results->item(1)->setText(results->item(1)->text().repeated(4));
    results->setCurrentRow(2);
    results->setFocus();
    ASSERT_TRUE(results->hasFocus());
    lists.front()->setEnabled(false);
    ExpectShortcutsLookAsDrawn(Form(), "after a pick, a list focused, one disabled");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ExpectShortcutsLookAsDrawn(Form(), "in an inactive window");
}

// The lists' scroll bars, their grooves copied from one drawing, look as the
// application's style draws each: after a pick that gives lists scroll bars, with
// one list disabled, one arrow held down, and in an inactive window.
TEST_F(WindowTest, ScrollBarsLookAsTheApplicationStyleDrawsThem)
{
    if (!CopiedPanelStyle::Instance())
        GTEST_SKIP() << kNoShortcuts;
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    ChooseDemon(14, 5);
    auto* results = qobject_cast<QListWidget*>(Form().Control(IDC_RESULTS));
    // The list lays out its lines, and shows its scroll bar, once the events are handled.
    QCoreApplication::processEvents();
    ASSERT_TRUE(results->verticalScrollBar()->isVisible());
    // Colours that tell a disabled or inactive groove from an active one.
    QPalette colours = results->palette();
    colours.setColor(QPalette::Disabled, QPalette::Button, Qt::red);
    colours.setColor(QPalette::Inactive, QPalette::Button, Qt::blue);
    results->setPalette(colours);
    ExpectShortcutsLookAsDrawn(Form(), "after a pick");
    QScrollBar* bar = results->verticalScrollBar();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 3));
    ASSERT_TRUE(bar->isSliderDown() || bar->value() > 0);
    ExpectShortcutsLookAsDrawn(Form(), "an arrow held down");
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 3));
    results->setEnabled(false);
    ExpectShortcutsLookAsDrawn(Form(), "a list disabled");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ExpectShortcutsLookAsDrawn(Form(), "in an inactive window");
}

// Every combo box of the form, dropped, shows its list exactly as a box that Qt's
// own setEditable made editable shows it: the same lines, scroll bar, frame and size.
TEST_F(WindowTest, DroppedListsLookAsAnEditableBoxShowsThem)
{
    ChooseDemon(14, 5);
    const auto dropped = [](QComboBox& combo) {
        combo.showPopup();
        QWidget* popup = combo.view()->window();
        EXPECT_TRUE(popup->isVisible());
        const QImage shot = popup->grab().toImage();
        combo.hidePopup();
        return shot;
    };
    int combos = 0;
    for (const QtNavigatorForm::Placed& p : Form().Controls()) {
        auto* combo = qobject_cast<QComboBox*>(p.widget);
        if (!combo)
            continue;
        ++combos;
        SCOPED_TRACE(p.descriptor->id);
        ASSERT_GT(combo->count(), 0);
        QComboBox reference(&Form());
        reference.setEditable(true);
        reference.setInsertPolicy(combo->insertPolicy());
        reference.setMaxVisibleItems(combo->maxVisibleItems());
        reference.setGeometry(combo->geometry());
        for (int i = 0; i < combo->count(); ++i)
            reference.addItem(combo->itemText(i));
        reference.setCurrentIndex(combo->currentIndex());
        reference.show();
        EXPECT_EQ(dropped(*combo), dropped(reference));
    }
    EXPECT_EQ(combos, 3);
}

TEST_F(WindowTest, EveryTextOfTheAboutBoxShowsWhole)
{
    CAboutDlg about(&Frame());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    ExpectEveryTextFits(about);
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(ZEPHALON_SCREENSHOT_DIR)));
    EXPECT_TRUE(about.grab().save(QStringLiteral(ZEPHALON_SCREENSHOT_DIR "/6-about.png")));
}

TEST_F(WindowTest, AboutBoxHasACaptionAndACloseBoxOnlyAndItsTemplateSize)
{
    CAboutDlg about(&Frame());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const Qt::WindowFlags flags = about.windowHandle()->flags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    // Only what is asked for: a caption, the system menu and its close box.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint));
    // A frame without sizing border, at the template's 207 x 58 units.
    EXPECT_TRUE(flags & Qt::MSWindowsFixedSizeDialogHint);
    const QSize size = DialogUnits::Of(about.font()).MapSize(kAboutWidthDlu, kAboutHeightDlu);
    EXPECT_EQ(about.size(), size);
    EXPECT_EQ(about.minimumSize(), size);
    EXPECT_EQ(about.maximumSize(), size);
}

} // namespace
} // namespace zephalon
