#include "ui/qt/shell/program_style.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolButton>

namespace zephalon {

namespace {

// Qt gives every menu bar a button for the titles that do not fit, hidden until
// the window is too narrow for them, and makes its icon as it makes the bar, from
// three images. The first image Qt reads loads every image format plug-in
// installed, to ask each whether it reads the image's format: milliseconds of
// start-up for a button the window seldom shows. The button gets the very icon
// the style gives it when it is first shown.
class ProgramStyle final : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton && !option && qobject_cast<const QMenuBar*>(widget)) {
            // Asked while the button is being made, with its name already given.
            if (auto* button = widget->findChild<QToolButton*>(kButtonName, Qt::FindDirectChildrenOnly);
                button && button->icon().isNull()) {
                button->installEventFilter(const_cast<ProgramStyle*>(this));
                return {};
            }
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* button = static_cast<QToolButton*>(watched);
            button->removeEventFilter(this);
            button->setIcon(
                baseStyle()->standardIcon(SP_ToolBarHorizontalExtensionButton, nullptr, button->parentWidget()));
        }
        return QProxyStyle::eventFilter(watched, event);
    }

private:
    static constexpr QLatin1StringView kButtonName {"qt_menubar_ext_button"};
};

} // namespace

void InstallProgramStyle()
{
    QStyle* style = QApplication::style();
    if (!style || qobject_cast<ProgramStyle*>(style) || !IsFusion(*style))
        return;
    // The proxy takes the style as its own, so the application, handed the proxy, keeps it.
    QApplication::setStyle(new ProgramStyle(style));
}

const QStyle& DrawingStyle(const QStyle& style)
{
    if (const auto* program = qobject_cast<const ProgramStyle*>(&style))
        return *program->baseStyle();
    return style;
}

bool IsFusion(const QStyle& style)
{
    return DrawingStyle(style).name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0;
}

} // namespace zephalon

#include "program_style.moc"
