#include "ui/qt/form/spoken_names.h"

#include "form/control_ids.h"
#include "form/status_panes.h"
#include "ui/qt/form/qt_navigator_form.h"
#include "ui/qt/form/qt_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace zephalon {

namespace {

class NamedComboBox final : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto* combo = static_cast<const QComboBox*>(widget());
        if (t == QAccessible::Value)
            return combo->currentText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {showMenuAction()}; }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            static_cast<QComboBox*>(widget())->showPopup();
    }
};

QAccessibleInterface* NamedComboBoxes(const QString&, QObject* object)
{
    auto* combo = qobject_cast<QComboBox*>(object);
    return combo && !combo->accessibleName().isEmpty() ? new NamedComboBox(combo) : nullptr;
}

struct SpokenName {
    int id;
    const char* name;
};

// The captions beside them, or what they show where none is.
constexpr SpokenName kSpokenNames[] = {
    {IDC_LEVEL_LIST, "レベル順検索"},
    {IDC_RACE, "種族別検索"},
    {IDC_RACE_MEMBERS, "種族別検索の悪魔"},
    {IDC_NEUTRAL_MARK, "NEUTRAL の印"},
    {IDC_REVERSE_MARK, "反転の印"},
    {IDC_LEVEL_CAP_VALUE, "LV 以下に制限"},
    {IDC_MATERIAL_RACE, "素材種族指定"},
    {IDC_RACE_PAIRS, "合体可能種族"},
    {IDC_MATERIAL_A, "素材悪魔 A"},
    {IDC_MATERIAL_B, "素材悪魔 B"},
    {IDC_RESULTS, "合体結果"},
    {IDC_SPECIAL_INFO, "特殊合体情報"},
    {IDC_RACE_A_NAME, "素材悪魔 A の種族"},
    {IDC_RACE_B_NAME, "素材悪魔 B の種族"},
};

constexpr const char* kPaneNames[] = {"悪魔ステータス", "素材悪魔 A", "素材悪魔 B"};

// A pane edit: its pane, and its caption; the affinities apart from the
// parameters (both have a 魔力), the skills numbered.
QString PaneEditName(const PaneField& row, int pane)
{
    QString caption = ToQString(row.caption);
    if (row.field == DF_RACE)
        caption = QStringLiteral("種族");
    else if (row.field == DF_NAME)
        caption = QStringLiteral("名前");
    else if (row.field >= DF_PHYSICAL && row.field <= DF_MIND)
        caption = QStringLiteral("相性 ") + caption;
    else if (row.field >= DF_SKILL1 && row.field <= DF_SKILL9 && row.field != DF_NEXT)
        caption += QLatin1Char(' ') + QString::number(row.field - DF_SKILL1 + (row.field > DF_NEXT ? 0 : 1));
    return QString::fromUtf8(kPaneNames[pane]) + QLatin1Char(' ') + caption;
}

// Something the form draws in place of a widget, with no children of its own:
// the `index`th of its kind.
class DrawnPart : public QAccessibleInterface {
public:
    DrawnPart(QtNavigatorForm* form, std::size_t index)
        : m_form(form)
        , m_index(index)
    {
    }

    bool isValid() const override { return !m_form.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        const QWidget* native = m_form ? m_form->nativeParentWidget() : nullptr;
        return native ? native->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_form ? QAccessible::queryAccessibleInterface(m_form.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

protected:
    // The place on the screen of a place on the form.
    QRect OnScreen(const QRect& place) const { return QRect(m_form->mapToGlobal(place.topLeft()), place.size()); }

    QPointer<QtNavigatorForm> m_form;
    std::size_t m_index;
};

// A caption or group box the form draws: the interface Qt gives a plain-text
// label or a group box, reading the form's state as the widget would.
class DrawnControl final : public DrawnPart {
public:
    using DrawnPart::DrawnPart;

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && m_form ? Drawn().text : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!m_form)
            return {};
        return OnScreen(Drawn().place);
    }
    QAccessible::Role role() const override
    {
        return m_form && Drawn().descriptor->kind == ControlKind::GroupBox ? QAccessible::Grouping
                                                                           : QAccessible::StaticText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_form || !m_form->isVisible();
        state.disabled = m_form && !m_form->isEnabled();
        return state;
    }

private:
    const QtNavigatorForm::Drawn& Drawn() const { return m_form->DrawnControls()[m_index]; }
};

// A pane field the form draws: the interface Qt gives a line edit, reading the
// field's state; asked to take the focus or a text, the field becomes its edit,
// which does it.
class DrawnField final : public DrawnPart, public QAccessibleActionInterface {
public:
    using DrawnPart::DrawnPart;

    QString text(QAccessible::Text t) const override
    {
        if (!m_form)
            return {};
        const QtNavigatorForm::Field& field = Field();
        if (t == QAccessible::Name)
            return field.edit ? field.edit->accessibleName() : field.accessibleName;
        if (t == QAccessible::Value)
            return field.edit ? field.edit->text() : field.text;
        return {};
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (!m_form)
            return;
        if (QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(m_form->Reach(m_index)))
            edit->setText(t, text);
    }
    QRect rect() const override
    {
        if (!m_form)
            return {};
        return OnScreen(Field().place);
    }
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_form || !m_form->isVisible();
        state.disabled = m_form && (!m_form->isEnabled() || !Field().enabled);
        state.focusable = true;
        state.editable = true;
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {setFocusAction()}; }
    void doAction(const QString& action) override
    {
        if (m_form && action == setFocusAction())
            m_form->Reach(m_index)->setFocus(Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    const QtNavigatorForm::Field& Field() const { return m_form->Fields()[m_index]; }
};

// The form's children as Qt's own interface lists its child widgets, with the
// drawn controls among them where their widgets stood: the group boxes first,
// as they were lowered behind every control, then every other control in
// template order, a caption or a field still drawn as its own interface.
class FormReader final : public QAccessibleWidget {
public:
    explicit FormReader(QtNavigatorForm* form)
        : QAccessibleWidget(form)
        , m_drawn(form->DrawnControls().size())
        , m_fields(form->Fields().size())
    {
    }

    ~FormReader() override
    {
        for (const std::vector<QAccessible::Id>* ids : {&m_drawn, &m_fields}) {
            for (const QAccessible::Id id : *ids) {
                if (id != 0)
                    QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const std::vector<Child>& children = Children();
        if (index < 0 || index >= static_cast<int>(children.size()))
            return nullptr;
        const Child& c = children[static_cast<std::size_t>(index)];
        if (c.widget)
            return QAccessible::queryAccessibleInterface(c.widget);
        QAccessible::Id& id = c.field ? m_fields[c.index] : m_drawn[c.index];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(c.field
                    ? static_cast<QAccessibleInterface*>(new DrawnField(Form(), c.index))
                    : new DrawnControl(Form(), c.index));
        }
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        const std::vector<Child>& children = Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Child& c = children[i];
            const QAccessible::Id id = c.field ? m_fields[c.index] : m_drawn[c.index];
            const bool same
                = c.widget ? child->object() == c.widget : id != 0 && QAccessible::accessibleInterface(id) == child;
            if (same)
                return static_cast<int>(i);
        }
        return -1;
    }

private:
    struct Child {
        QWidget* widget; // nullptr for a drawn control or field
        bool field;
        std::size_t index; // in the form's drawn controls or fields
    };

    QtNavigatorForm* Form() const { return static_cast<QtNavigatorForm*>(widget()); }

    const std::vector<Child>& Children() const
    {
        QtNavigatorForm* form = Form();
        const std::vector<QtNavigatorForm::Placed>& placed = form->Controls();
        // The children change only as fields and lists become widgets.
        std::vector<QWidget*> widgets;
        widgets.reserve(placed.size());
        for (const QtNavigatorForm::Placed& p : placed)
            widgets.push_back(p.widget);
        if (widgets == m_widgets && !m_children.empty())
            return m_children;
        m_widgets = std::move(widgets);
        m_children.clear();
        const std::vector<QtNavigatorForm::Drawn>& drawn = form->DrawnControls();
        const std::vector<QtNavigatorForm::Field>& fields = form->Fields();
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].descriptor->kind == ControlKind::GroupBox)
                m_children.push_back({nullptr, false, i});
        }
        for (const QtNavigatorForm::Placed& p : placed) {
            if (p.descriptor->kind == ControlKind::GroupBox)
                continue;
            if (p.widget) {
                m_children.push_back({p.widget, false, 0});
                continue;
            }
            const auto caption = std::find_if(drawn.begin(), drawn.end(),
                [&p](const QtNavigatorForm::Drawn& d) { return d.descriptor == p.descriptor; });
            if (caption != drawn.end()) {
                m_children.push_back({nullptr, false, static_cast<std::size_t>(caption - drawn.begin())});
                continue;
            }
            const auto field = std::find_if(fields.begin(), fields.end(),
                [&p](const QtNavigatorForm::Field& f) { return f.descriptor == p.descriptor; });
            if (field == fields.end()) {
                // A hidden edit the form keeps as its text, or a list it draws: a
                // reader finds its widget.
                m_children.push_back({form->Control(p.descriptor->id), false, 0});
                continue;
            }
            m_children.push_back({nullptr, true, static_cast<std::size_t>(field - fields.begin())});
        }
        return m_children;
    }

    mutable std::vector<QAccessible::Id> m_drawn; // each drawn control's interface, once asked for
    mutable std::vector<QAccessible::Id> m_fields; // each drawn field's interface, once asked for
    mutable std::vector<QWidget*> m_widgets;
    mutable std::vector<Child> m_children;
};

QAccessibleInterface* FormReaders(const QString&, QObject* object)
{
    auto* form = qobject_cast<QtNavigatorForm*>(object);
    return form ? new FormReader(form) : nullptr;
}

} // namespace

void InstallDrawnControlReader()
{
    static const bool installed = (QAccessible::installFactory(FormReaders), true);
    (void)installed;
}

void NameComboBoxesForScreenReaders(QWidget* window)
{
    static const bool installed = (QAccessible::installFactory(NamedComboBoxes), true);
    (void)installed;
    // Qt made and kept the boxes' interfaces while they were built, before they were named.
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(combo);
        if (made && !dynamic_cast<NamedComboBox*>(made) && !combo->accessibleName().isEmpty())
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

namespace {

void NameNow(QtNavigatorForm& form)
{
    for (const SpokenName& spoken : kSpokenNames)
        form.SetAccessibleName(spoken.id, QString::fromUtf8(spoken.name));
    for (const PaneField& row : PaneFields()) {
        for (const Pane pane : {Pane::Target, Pane::MaterialA, Pane::MaterialB})
            form.SetAccessibleName(PaneControl(row, pane), PaneEditName(row, static_cast<int>(pane)));
    }
    NameComboBoxesForScreenReaders(&form);
}

// Names the form once a screen reader comes: naming a control makes its
// interface at once, work a start-up without one does not need.
class NamesWhenReadersCome final : public QObject, public QAccessible::ActivationObserver {
public:
    explicit NamesWhenReadersCome(QtNavigatorForm& form)
        : QObject(&form)
        , m_form(form)
    {
        QAccessible::installActivationObserver(this);
    }

    ~NamesWhenReadersCome() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        if (active && !m_named) {
            m_named = true;
            NameNow(m_form);
        }
    }

private:
    QtNavigatorForm& m_form;
    bool m_named = false;
};

} // namespace

void NameFormControls(QtNavigatorForm& form)
{
    if (QAccessible::isActive())
        NameNow(form);
    else
        new NamesWhenReadersCome(form);
}

} // namespace zephalon
