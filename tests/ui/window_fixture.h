// The program started as from the command line, and a user at its window: mouse
// clicks and key presses on the real widgets, and what the window shows.
#pragma once

#include "form/control_ids.h"
#include "ui/qt/shell/korvo_app.h"
#include "ui/qt/shell/main_frame.h"
#include "ui/qt/form/qt_navigator_form.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace zephalon {

// Qt's offscreen platform reads no fonts on Windows: there, what depends on the
// shapes of the dialog font is checked on the windows platform.
bool PlatformHasFonts();
inline constexpr const char* kNoFonts = "this platform offers no fonts (Qt's offscreen platform on Windows)";
// Windows programs run under Wine here, which stands in for Windows only so far.
bool RunsUnderWine();
// Why the widths of texts say nothing of the room the templates give them, or
// nullptr: no fonts, or, under Wine, another face answering to MS PGothic's name.
const char* WhyTextWidthsAreNotTheDialogFonts();

class WindowTest : public ::testing::Test {
public:
    // Runs `action` on the next modal dialog of type T once it is shown.
    template <class T>
    static void WhenModal(std::function<void(T*)> action);

protected:
    void SetUp() override;

    CMainFrame& Frame() const { return *m_app.MainFrame(); }
    QtNavigatorForm& Form() const { return Frame().Form(); }
    QWidget* Widget(int id) const;
    QComboBox* Combo(int id) const;
    QListWidget* List(int id) const;
    QLineEdit* Edit(int id) const;

    // What the window shows.
    QStringList Lines(int id) const; // a list's lines or a combo box's entries
    QString Text(int id) const; // an edit's text, a button's caption, a combo box's text field
    int Selected(int id) const; // the selected line or entry, -1 for none
    bool Checked(int id) const;
    QString StatusText() const;

    // The user's actions.
    void Click(int id); // the left button in the middle of a button, check box or caption
    void ClickLine(int id, int row); // a line of a list, scrolled into view first
    void PickWithKeys(int comboId, int index); // opens the drop-down list, moves there, Return
    void StepWithKeys(QWidget* widget, Qt::Key key, int times);
    void Type(QWidget* widget, const QString& text); // as key presses carrying the text
    void Shortcut(QKeySequence keys);
    // Picks the race in the race selector, then clicks the demon in the member list.
    void ChooseDemon(int raceIndex, int slot);

    void SaveScreenshot(const QString& name) const;

    // What a screen reader calls each list, table, tree, edit and combo box shown
    // in the window, each checked to be a name, a combo box's apart from its value.
    static QStringList SpokenNames(const QWidget* window);

    CKorvoApp m_app;

private:
    static void WhenModalWidget(std::function<bool(QWidget*)> action);
};

template <class T>
void WindowTest::WhenModal(std::function<void(T*)> action)
{
    WhenModalWidget([action](QWidget* modal) {
        T* dialog = qobject_cast<T*>(modal);
        if (!dialog)
            return false;
        action(dialog);
        return true;
    });
}

} // namespace zephalon
