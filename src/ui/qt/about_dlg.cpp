/*
 * Builds the about box from its dialog template. The constructor fixes the font first, derives the
 * dialog units from it, sizes the window and then makes a child widget for each icon, label and
 * push button, placed by the same units. The widgets have the dialog as parent, which deletes them
 * with itself.
 */
#include "ui/qt/about_dlg.h"

#include "ui/qt/app_icon.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/form_widgets.h"
#include "form/form_template.h"
#include "ui/qt/shell_strings.h"

#include <QLabel>
#include <QPushButton>

namespace zephalon {

namespace {

constexpr int kIdOk = 1;
constexpr int kIconSize = 32;

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(strings::kAboutCaption);
    setWindowIcon(AppIcon());
    // A caption with the system menu and its close box only, and no sizing border.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Must precede the units, which are measured from this font; a later change would leave sizes
    // and text out of step.
    setFont(DialogFont());
    const DialogUnits units = DialogUnits::Of(font());
    setFixedSize(units.MapSize(kAboutWidthDlu, kAboutHeightDlu));

    for (const ControlDescriptor& c : AboutTemplate()) {
        const QString caption = QString::fromUtf8(c.caption.data(), static_cast<qsizetype>(c.caption.size()));
        QWidget* widget = nullptr;
        switch (c.kind) {
        case ControlKind::Icon: {
            auto* icon = new QLabel(this);
            icon->setPixmap(AppIcon().pixmap(kIconSize, kIconSize));
            icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = icon;
            break;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(caption, this);
            // Keeps Qt from guessing that a caption is rich text and interpreting markup in it.
            label->setTextFormat(Qt::PlainText);
            label->setFont(CaptionFont(font(), caption));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = label;
            break;
        }
        case ControlKind::PushButton: {
            auto* button = new QPushButton(caption, this);
            button->setDefault((c.style & kDefaultButton) != 0);
            // Only the button with this id closes the dialog; any other is shown unconnected.
            if (c.id == kIdOk)
                connect(button, &QPushButton::clicked, this, &QDialog::accept);
            widget = button;
            break;
        }
        default:
            // Skips the placement below, where widget would still be null.
            continue;
        }
        widget->setGeometry(units.Map(c.place));
    }
}

} // namespace zephalon
