// The compendium window: every demon in a table that sorts by any column and
// narrows as the user types a name or skill, picks a race, a level range or an
// affinity mark. Level, race and name stay in view while the table scrolls
// sideways; the skills that matched are marked; the chosen demon's record, and a
// special demon's recipe, are shown below the table.
#pragma once

#include "ui/qt/tools/demon_views.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTableView;

namespace zephalon {

class CompendiumModel;
class DemonRowProxy;

class CompendiumWindow final : public QWidget {
    Q_OBJECT
public:
    CompendiumWindow(PickDemon pick, QWidget* parent);
    // Keeps its place, columns and filters for the next run, as hiding it does.
    ~CompendiumWindow() override;

    QLineEdit* TextFilter() const { return m_text; }
    QComboBox* RaceFilter() const { return m_race; }
    QSpinBox* MinLevel() const { return m_minLevel; }
    QSpinBox* MaxLevel() const { return m_maxLevel; }
    QComboBox* AffinityField() const { return m_field; }
    QComboBox* AffinityMark() const { return m_mark; }
    // The columns from HP on, which scroll sideways.
    QTableView* Table() const { return m_table; }
    // LV, 種族 and 名前, beside them.
    QTableView* FrozenTable() const { return m_frozen; }
    QPlainTextEdit* Detail() const { return m_detail; }
    QLabel* Count() const { return m_count; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void Keep() const;
    template <typename Visit>
    void ForEachRemembered(Visit visit) const;
    void Refilter();
    void ShowDetail(const QModelIndex& current);

    CompendiumModel* m_model;
    DemonRowProxy* m_proxy;
    QLineEdit* m_text;
    QComboBox* m_race;
    QSpinBox* m_minLevel;
    QSpinBox* m_maxLevel;
    QComboBox* m_field;
    QComboBox* m_mark;
    QLabel* m_count;
    QTableView* m_frozen;
    QTableView* m_table;
    QPlainTextEdit* m_detail;
};

} // namespace zephalon
