/*
 * Plays a user at the started program's window. SetUp clears the stored settings, starts the
 * application and waits until its main window is exposed and active. Control ids are resolved
 * through the form, and both the readers, which return what a widget shows, and the actions, which
 * send mouse and key events, work on the widgets found that way. A modal dialog blocks the action
 * that opens it, so its answer is handed to a timer beforehand.
 */
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zephalon {

namespace {

// Compares each pixel with the top left one: a single other pixel is enough, while a flat or empty
// image gives false.
bool HasTwoColours(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
        }
    }
    return false;
}

} // namespace

bool PlatformHasFonts()
{
    return !QFontDatabase::families().isEmpty();
}

bool RunsUnderWine()
{
#ifdef Q_OS_WIN
    // Wine's ntdll exports this function and Windows' own does not. The module is loaded in every
    // process, so the handle needs no loading or freeing.
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}

const char* WhyTextWidthsAreNotTheDialogFonts()
{
    // Asked first, so a platform without fonts gives that reason under Wine too.
    if (!PlatformHasFonts())
        return kNoFonts;
    if (RunsUnderWine())
        return "under Wine another face stands in for MS PGothic, the font the templates were laid out in";
    return nullptr;
}

void WindowTest::SetUp()
{
    // The store of the private environment, never the user's.
    QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Local AppWizard-Generated Applications"),
        QStringLiteral("Quorvane ZEPHALON"))
        .clear();
    ASSERT_TRUE(m_app.InitInstance({QStringLiteral("zephalon")}));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
}

QWidget* WindowTest::Widget(int id) const
{
    // A method that returns a value cannot use ASSERT_NE, so an unknown id is recorded as a
    // failure and the null still reaches the caller.
    QWidget* widget = Form().Control(id);
    EXPECT_NE(widget, nullptr) << id;
    return widget;
}

QComboBox* WindowTest::Combo(int id) const
{
    return qobject_cast<QComboBox*>(Widget(id));
}

QListWidget* WindowTest::List(int id) const
{
    return qobject_cast<QListWidget*>(Widget(id));
}

QLineEdit* WindowTest::Edit(int id) const
{
    return qobject_cast<QLineEdit*>(Widget(id));
}

QStringList WindowTest::Lines(int id) const
{
    QStringList lines;
    // The casts in Combo and List give null for a widget of another class without failing the
    // test, which lets one id be tried as both.
    if (const QComboBox* combo = Combo(id)) {
        for (int i = 0; i < combo->count(); ++i)
            lines << combo->itemText(i);
    } else if (const QListWidget* list = List(id)) {
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
    }
    return lines;
}

QString WindowTest::Text(int id) const
{
    QWidget* widget = Widget(id);
    if (const auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (const auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    // Check boxes are buttons too and give their caption. A widget of any other kind gives an
    // empty string.
    if (const auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return {};
}

int WindowTest::Selected(int id) const
{
    if (const QComboBox* combo = Combo(id))
        return combo->currentIndex();
    // Asks for the selection, as a list can have a current row that is not selected.
    const QList<QListWidgetItem*> selected = List(id)->selectedItems();
    return selected.isEmpty() ? -1 : List(id)->row(selected.first());
}

bool WindowTest::Checked(int id) const
{
    return qobject_cast<QCheckBox*>(Widget(id))->isChecked();
}

QString WindowTest::StatusText() const
{
    return Frame().statusBar()->currentMessage();
}

void WindowTest::Click(int id)
{
    QWidget* widget = Widget(id);
    // QTest sends the events straight to the widget, so a hidden one has to be ruled out here.
    ASSERT_TRUE(widget->isVisible()) << id;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void WindowTest::ClickLine(int id, int row)
{
    QListWidget* list = List(id);
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->count()) << id;
    QListWidgetItem* item = list->item(row);
    // The line's rectangle is in viewport coordinates and lies outside the viewport until the line
    // is scrolled in. The viewport is also the widget that takes the mouse events.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
}

void WindowTest::PickWithKeys(int comboId, int index)
{
    QComboBox* combo = Combo(comboId);
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView* popup = combo->view();
    ASSERT_TRUE(popup->isVisible());
    // With no entry chosen the current index is -1, and the steps are counted from 0. From entry 2
    // to entry 5 that makes three presses of Down, from 5 to 2 three of Up, and for the entry
    // already chosen none, just Return.
    const int from = std::max(combo->currentIndex(), 0);
    const Qt::Key key = index >= from ? Qt::Key_Down : Qt::Key_Up;
    for (int i = 0; i < std::abs(index - from); ++i)
        QTest::keyClick(popup, key);
    QTest::keyClick(popup, Qt::Key_Return);
}

void WindowTest::StepWithKeys(QWidget* widget, Qt::Key key, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(widget, key);
}

void WindowTest::Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // Key code 0 leaves the text alone to say what was typed, so characters without a key of
        // their own, such as Japanese ones, can be entered.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void WindowTest::Shortcut(QKeySequence keys)
{
    // The window takes its shortcuts while it is active. A window manager makes it
    // active again after a dialog; the offscreen platform has none.
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    // Keys go to the widget with the focus, as a user's would, and to the main window when none
    // has it.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &Frame();
    QTest::keySequence(target, keys);
}

void WindowTest::ChooseDemon(int raceIndex, int slot)
{
    // If the race is already selected, its drop-down list stays closed and the member is simply
    // clicked.
    if (Selected(IDC_RACE) != raceIndex)
        PickWithKeys(IDC_RACE, raceIndex);
    ClickLine(IDC_RACE_MEMBERS, slot);
}

// Call this before the action that opens the dialog: it returns at once, and the timer fires
// inside the dialog's own event loop. An action returning false means the dialog is not the
// expected one, and the search goes on.
void WindowTest::WhenModalWidget(std::function<bool(QWidget*)> action)
{
    // Looks for the dialog on each turn of the event loop that runs it.
    auto* timer = new QTimer;
    // Shared, because the lambda is copied into the connection and cannot change what it captured
    // by value.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, action] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool done = modal && modal->isVisible() && action(modal);
        // A dialog that never turns up fails the test, and one left open is closed.
        if (!done && ++*tries > 1000) {
            ADD_FAILURE() << "the expected dialog did not open";
            if (modal)
                modal->close();
        }
        if (done || *tries > 1000) {
            timer->stop();
            // The timer is still emitting its signal here, so its deletion has to wait for the
            // event loop.
            timer->deleteLater();
        }
    });
    timer->start(5);
}

void WindowTest::SaveScreenshot(const QString& name) const
{
    const QString dir = QStringLiteral(ZEPHALON_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(dir));
    // A list lays out new lines on a later turn of the event loop, and draws
    // none until then.
    QApplication::processEvents();
    const QImage shot = Frame().grab().toImage();
    if (PlatformHasFonts()) {
        // The picture shows each list's lines, as the screen does.
        for (const QListWidget* list : Frame().findChildren<QListWidget*>()) {
            // A list without lines is rightly one colour, and has no first item for the failure
            // message to quote.
            if (!list->isVisible() || list->count() == 0)
                continue;
            const QWidget* lines = list->viewport();
            // Widget positions are in logical units, the picture in device pixels. At a ratio of
            // 2, a viewport of 100 by 50 at (10, 20) is cut out as 200 by 100 at (20, 40).
            const QRect area(lines->mapTo(&Frame(), QPoint(0, 0)) * shot.devicePixelRatio(),
                lines->size() * shot.devicePixelRatio());
            EXPECT_TRUE(HasTwoColours(shot.copy(area)))
                << name.toStdString() << ": the list beginning " << list->item(0)->text().toStdString() << " is drawn empty";
        }
    }
    ASSERT_TRUE(shot.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

QStringList WindowTest::SpokenNames(const QWidget* window)
{
    QStringList names;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QWidget* holder = widget->parentWidget();
        // Headers are item views as well but are left out. The line edit inside a combo box or
        // spin box is skipped because its holder is already checked.
        const bool named = (qobject_cast<QAbstractItemView*>(widget) && !qobject_cast<QHeaderView*>(widget))
            || qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
            || qobject_cast<QPlainTextEdit*>(widget)
            || (qobject_cast<QLineEdit*>(widget) && !qobject_cast<const QComboBox*>(holder)
                && !qobject_cast<const QAbstractSpinBox*>(holder));
        // The search for children also descends into dialogs owned by the window, which the
        // comparison of windows drops. Visibility is taken relative to the given window, so that
        // window need not be on screen itself.
        if (!named || widget->window() != window->window() || !widget->isVisibleTo(window))
            continue;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
        if (!spoken) {
            ADD_FAILURE() << widget->metaObject()->className();
            continue;
        }
        const QString name = spoken->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << widget->metaObject()->className();
        if (const auto* combo = qobject_cast<QComboBox*>(widget)) {
            EXPECT_NE(name, combo->currentText());
            EXPECT_EQ(spoken->text(QAccessible::Value), combo->currentText());
        }
        names << name;
    }
    return names;
}

} // namespace zephalon
