// What screen readers call the controls: a combo box by its name, apart from its
// value, and the navigator form's lists, edits and combo boxes by the captions
// that describe them.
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

} // namespace zephalon
