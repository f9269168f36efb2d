#include "ui/qt/shell/menu_keys.h"

#include "ui/qt/shell/program_style.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>

namespace zephalon {

namespace {

// Lets the menu bar take a lone Alt, which Qt's own styles leave to the desktop
// on Linux.
class AltKeyMenuBarStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

void EnableMenuBarKeys(QMainWindow& frame)
{
    QMenuBar* bar = frame.menuBar();
    auto* style = new AltKeyMenuBarStyle(DrawingStyle(*QApplication::style()).name());
    style->setParent(bar);
    bar->setStyle(style);

    // The menu bar enters its keyboard mode on a lone Alt only: F10 hands it one,
    // pressed and released where keys go.
    auto* f10 = new QAction(&frame);
    f10->setShortcut(Qt::Key_F10);
    QObject::connect(f10, &QAction::triggered, &frame, [&frame] {
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus ? focus : &frame;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    });
    frame.addAction(f10);
}

} // namespace zephalon
