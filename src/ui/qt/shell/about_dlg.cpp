/*
 * Builds a fixed-size modal-style box from the descriptors of AboutTemplate, mapping their dialog
 * units to pixels with the dialog's own font. Each descriptor becomes a child widget placed at its
 * mapped rectangle, and the OK button closes the box.
 */
#include "ui/qt/shell/about_dlg.h"

#include "ui/qt/shell/app_icon.h"
#include "ui/qt/form/control_factory.h"
#include "ui/qt/form/dialog_units.h"
#include "form/form_template.h"
#include "ui/qt/shell/shell_strings.h"

#include <QPushButton>

namespace zephalon {

namespace {

constexpr int kIdOk = 1;

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(strings::kAboutCaption);
    setWindowIcon(AppIcon());
    // A caption with the system menu and its close box only, and no sizing border.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(DialogFont());
    // Measured from the font set just above; in the other order, size and placement would follow
    // the wrong font.
    const DialogUnits units = DialogUnits::Of(font());
    setFixedSize(units.MapSize(kAboutWidthDlu, kAboutHeightDlu));

    for (const ControlDescriptor& c : AboutTemplate()) {
        // A descriptor that yields no widget is skipped and the rest are still placed.
        QWidget* widget = CreateStaticControl(c, this);
        if (!widget)
            continue;
        if (auto* button = qobject_cast<QPushButton*>(widget); button && c.id == kIdOk)
            connect(button, &QPushButton::clicked, this, &QDialog::accept);
        widget->setGeometry(units.Map(c.place));
    }
}

} // namespace zephalon
