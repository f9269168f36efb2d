/*
 * Turns one template descriptor into a child widget, chosen by its kind and styled by its flag
 * bits. The parent supplies the font for captions and owns the result; placing the widget is left
 * to the caller.
 */
#include "ui/qt/form/control_factory.h"

#include "ui/qt/shell/app_icon.h"
#include "ui/qt/form/form_widgets.h"
#include "ui/qt/form/qt_text.h"

#include <QLabel>
#include <QPushButton>

namespace zephalon {

namespace {

// The icon control shows the icon at its natural size, as a 32-pixel icon.
constexpr int kIconSize = 32;

} // namespace

// Centre is tested first and so wins if both bits are set; with neither, the text goes left.
Qt::Alignment HorizontalAlignment(unsigned style)
{
    if (style & kAlignCentre)
        return Qt::AlignHCenter;
    if (style & kAlignRight)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

QWidget* CreateStaticControl(const ControlDescriptor& c, QWidget* parent)
{
    switch (c.kind) {
    case ControlKind::Label: {
        const QString caption = ToQString(c.caption);
        QLabel* label = (c.style & kNotify) ? new NotifyLabel(caption, parent) : new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        // Based on the parent's font, so the parent must have its font set before its controls are
        // created.
        label->setFont(CaptionFont(parent->font(), label->text()));
        label->setAlignment(HorizontalAlignment(c.style) | Qt::AlignTop);
        return label;
    }
    case ControlKind::Icon: {
        auto* icon = new QLabel(parent);
        icon->setPixmap(AppIcon().pixmap(kIconSize, kIconSize));
        icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return icon;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(ToQString(c.caption), parent);
        // Return presses the button that has the focus, as in a dialog.
        button->setAutoDefault(true);
        button->setDefault((c.style & kDefaultButton) != 0);
        return button;
    }
    default:
        // Callers must test for this before using the widget.
        return nullptr;
    }
}

} // namespace zephalon
