#include "ui/qt/form/spoken_names.h"

#include "form/control_ids.h"
#include "form/status_panes.h"
#include "ui/qt/form/qt_navigator_form.h"
#include "ui/qt/form/qt_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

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

} // namespace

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
    for (const SpokenName& spoken : kSpokenNames) {
        if (QWidget* control = form.Control(spoken.id))
            control->setAccessibleName(QString::fromUtf8(spoken.name));
    }
    for (const PaneField& row : PaneFields()) {
        for (const Pane pane : {Pane::Target, Pane::MaterialA, Pane::MaterialB}) {
            if (QWidget* edit = form.Control(PaneControl(row, pane)))
                edit->setAccessibleName(PaneEditName(row, static_cast<int>(pane)));
        }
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
