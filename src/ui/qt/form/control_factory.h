// The widgets that a dialog template's descriptors make alike in every dialog: captions
// (clickable ones included), the icon and push buttons. Each dialog wires their
// signals itself.
#pragma once

#include "form/form_template.h"

#include <QString>

class QWidget;

namespace zephalon {

// The horizontal alignment a descriptor's style asks for.
Qt::Alignment HorizontalAlignment(unsigned style);

// The widget of a label (a NotifyLabel when it reports clicks), the icon or a push
// button (a QPushButton, the default one when its style says so); nullptr for any
// other kind.
QWidget* CreateStaticControl(const ControlDescriptor& c, QWidget* parent);

} // namespace zephalon
