// What screen readers call the controls: a combo box by its name, apart from its
// value, and the navigator form's lists, edits and combo boxes by the captions
// that describe them; and the captions and group boxes the form draws itself.
#pragma once

#include <QString>

class QWidget;

namespace zephalon {

class QtNavigatorForm;

// Once a window's combo boxes are named: screen readers hear each one's name
// apart from its value (Qt's own interface tells only the value on Linux).
void NameComboBoxesForScreenReaders(QWidget* window);

// Names the form's lists, edits and combo boxes, now or as soon as a screen reader is on.
void NameFormControls(QtNavigatorForm& form);

// From now on screen readers find among a navigator form's children the captions
// and group boxes it draws itself, as a label's or group box's own interface
// tells them, in the order their widgets would take among its children.
void InstallDrawnControlReader();

} // namespace zephalon
