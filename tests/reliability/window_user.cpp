/*
 * Carries out user actions as synthetic mouse and keyboard input on the main frame's widgets, and
 * reads back what the form shows. Perform passes an action to the method for its kind; those that
 * act on a control return false when it is hidden and otherwise send the input. Where mouse and
 * keys lead to the same result, a draw from m_manner decides between them. Look refills one
 * snapshot owned by the object, so the reference it returns shows newer contents after the next
 * call.
 */
#include "window_user.h"

#include "form/control_ids.h"
#include "ui/qt/form/form_widgets.h"
#include "ui/qt/shell/main_frame.h"
#include "ui/qt/form/qt_navigator_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace zephalon {

namespace {

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// One key press and release carrying the text, as a keyboard or an input method sends it.
void KeyText(QWidget* widget, const QString& text)
{
    // The key code is 0, so the text alone says what was typed. sendEvent delivers at once and
    // takes no ownership, which is why both events can live on the stack.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

} // namespace

const SnapshotProbe& WindowUser::Look()
{
    for (const QtNavigatorForm::Placed& p : m_frame.Form().Controls()) {
        // Controls with this id share it, so a snapshot keyed by id could not tell them apart.
        if (p.descriptor->id == IDC_STATIC)
            continue;
        ControlState& c = m_look[p.descriptor->id];
        // The entry survives from the previous call, and without the reset the lines appended
        // below would pile up.
        c = ControlState {};
        c.descriptor = p.descriptor;
        QWidget* w = p.widget;
        if (!w) {
            // A pane field the form draws, as it draws it, or a hidden edit it keeps as its text.
            for (const auto* fields : {&m_frame.Form().Fields(), &m_frame.Form().KeptHidden()}) {
                for (const QtNavigatorForm::Field& f : *fields) {
                    if (f.descriptor == p.descriptor) {
                        // A widget's isEnabled already accounts for a disabled parent, but a drawn
                        // field has only its own flag, so the form's state is added here.
                        c.enabled = f.enabled && m_frame.Form().isEnabled();
                        c.text = Utf8(f.text);
                    }
                }
            }
            // A list the form draws, empty.
            for (const QtNavigatorForm::DrawnList& l : m_frame.Form().DrawnLists()) {
                if (l.descriptor == p.descriptor)
                    c.enabled = l.enabled && m_frame.Form().isEnabled();
            }
            continue;
        }
        c.enabled = w->isEnabled();
        if (const auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                c.lines.push_back(Utf8(combo->itemText(i)));
            c.selected = combo->currentIndex();
            // In an editable box the typed text need not match an entry, so it is read separately
            // from the index.
            c.text = Utf8(combo->currentText());
        } else if (const auto* list = qobject_cast<ListBox*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                c.lines.push_back(Utf8(list->item(i)->text()));
            c.selected = list->SelectedRow();
        } else if (const auto* edit = qobject_cast<QLineEdit*>(w)) {
            c.text = Utf8(edit->text());
        } else if (const auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            c.text = Utf8(plain->toPlainText());
        } else if (const auto* button = qobject_cast<QAbstractButton*>(w)) {
            c.text = Utf8(button->text());
            c.checked = button->isChecked();
        } else if (const auto* upDown = qobject_cast<UpDownControl*>(w)) {
            c.lower = upDown->Lower();
            c.upper = upDown->Upper();
            c.pos = upDown->Pos();
        }
    }
    return m_look;
}

bool WindowUser::Perform(const UserAction& action)
{
    switch (action.kind) {
    case UserAction::Kind::Pick:
        return Pick(action.id, action.index);
    case UserAction::Kind::Click:
        return Click(action.id);
    case UserAction::Kind::Type:
        return Type(action.id, action.text);
    case UserAction::Kind::Spin:
        return Spin(action.up);
    case UserAction::Kind::NewDocument:
        return NewDocument();
    }
    return false;
}

// Returns true when input was sent, not when the selection changed: a position outside a combo
// box's entries opens and closes its list and still counts.
bool WindowUser::Pick(int id, int index)
{
    QWidget* widget = m_frame.Form().Control(id);
    if (!widget->isVisible())
        return false;
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const int count = list->count();
        if (index < 0 || index >= count) {
            // A click into the empty space below the last line, when there is some.
            const QPoint below(list->viewport()->width() / 2, list->viewport()->height() - 2);
            // An item at this point means the lines fill the view, and a click there would pick
            // that item instead of hitting empty space.
            if (list->itemAt(below))
                return false;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, below);
            return true;
        }
        // Home and End reach only the two ends, so the keyboard way is limited to them and taken
        // one time in three. In a list of one entry Home is sent.
        if ((index == 0 || index == count - 1) && m_manner.Below(3) == 0) {
            list->setFocus();
            QTest::keyClick(list, index == 0 ? Qt::Key_Home : Qt::Key_End);
            return true;
        }
        QListWidgetItem* item = list->item(index);
        // The item's rectangle is in viewport coordinates, so the item has to be scrolled into
        // view first or the click would miss it.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
        return true;
    }
    auto* combo = qobject_cast<QComboBox*>(widget);
    combo->setFocus();
    const int current = combo->currentIndex();
    // With nothing selected current is -1, so entry 0 counts as the next one and Down reaches it.
    // The test for index >= 0 keeps -1 from passing as the entry before entry 0.
    if ((index == current + 1 || (index == current - 1 && index >= 0)) && index < combo->count()
        && m_manner.Below(2) == 0) {
        // On a closed box the arrow keys choose the next or the previous entry.
        QTest::keyClick(combo, index > current ? Qt::Key_Down : Qt::Key_Up);
        return true;
    }
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView* popup = combo->view();
    // A box without entries opens no list, so there is nothing to act on.
    if (!popup->isVisible())
        return false;
    if (index < 0 || index >= combo->count()) {
        // Escape closes the list without choosing, so it does not stay open and take the input of
        // the next action.
        QTest::keyClick(popup, Qt::Key_Escape);
        return true;
    }
    // The list opens at the current entry, so Home gives the steps a fixed start: index 3 is Home,
    // three times Down, then Return, which chooses the entry and closes the list.
    QTest::keyClick(popup, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    return true;
}

bool WindowUser::Click(int id)
{
    QWidget* widget = m_frame.Form().Control(id);
    if (!widget->isVisible())
        return false;
    // Space presses a button only while it has the focus, hence setFocus first. Whether the
    // control is enabled is not checked here, and the result is true either way.
    if (qobject_cast<QAbstractButton*>(widget) && m_manner.Below(3) == 0) {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Space);
        return true;
    }
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    return true;
}

bool WindowUser::Type(int id, const std::string& text)
{
    QWidget* widget = m_frame.Form().Control(id);
    auto* combo = qobject_cast<QComboBox*>(widget);
    // A combo box that is not editable has no line edit, so typing into it ends in false below.
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(widget);
    if (!edit || !widget->isVisible())
        return false;
    edit->setFocus();
    // The new text replaces the whole field, as after selecting all of it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // The explicit length keeps zero bytes inside the text, and bytes that are not valid UTF-8
    // become replacement characters.
    const QString typed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (typed.isEmpty()) {
        // With no character to replace the selected text, Backspace has to delete it.
        QTest::keyClick(edit, Qt::Key_Backspace);
        return true;
    }
    // Going by code points sends a character outside the basic plane as one key press instead of
    // two surrogate halves. The first key replaces the selection and the later ones add to it.
    for (const char32_t codePoint : typed.toUcs4())
        KeyText(edit, QString::fromUcs4(&codePoint, 1));
    return true;
}

// Takes only the direction, as the control is looked up by its fixed id and not by the action's.
bool WindowUser::Spin(bool up)
{
    QtNavigatorForm& form = m_frame.Form();
    auto* upDown = qobject_cast<UpDownControl*>(form.Control(IDC_LEVEL_CAP_SPIN));
    if (!upDown->isVisible())
        return false;
    if (m_manner.Below(2) == 0) {
        QTest::mouseClick(up ? upDown->UpArrow() : upDown->DownArrow(), Qt::LeftButton);
        return true;
    }
    // The arrow keys step it while its buddy has the focus.
    QWidget* buddy = form.Control(IDC_LEVEL_CAP_VALUE);
    buddy->setFocus();
    QTest::keyClick(buddy, up ? Qt::Key_Up : Qt::Key_Down);
    return true;
}

bool WindowUser::NewDocument()
{
    // No widget may have the focus, and then the frame itself receives the shortcut.
    QWidget* focus = QApplication::focusWidget();
    QTest::keySequence(focus ? focus : &m_frame, QKeySequence(Qt::CTRL | Qt::Key_N));
    return true;
}

} // namespace zephalon
