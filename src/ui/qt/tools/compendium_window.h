// The compendium window: every demon in a table that sorts by any column and
// narrows as the user types a name or skill, picks a race, a level range or an
// affinity mark.
#pragma once

#include "ui/qt/tools/demon_views.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableView;

namespace zephalon {

class CompendiumModel;
class DemonRowProxy;

class CompendiumWindow final : public QWidget {
    Q_OBJECT
public:
    CompendiumWindow(PickDemon pick, QWidget* parent);

    QLineEdit* TextFilter() const { return m_text; }
    QComboBox* RaceFilter() const { return m_race; }
    QSpinBox* MinLevel() const { return m_minLevel; }
    QSpinBox* MaxLevel() const { return m_maxLevel; }
    QComboBox* AffinityField() const { return m_field; }
    QComboBox* AffinityMark() const { return m_mark; }
    QTableView* Table() const { return m_table; }
    QLabel* Count() const { return m_count; }

private:
    void Refilter();

    CompendiumModel* m_model;
    DemonRowProxy* m_proxy;
    QLineEdit* m_text;
    QComboBox* m_race;
    QSpinBox* m_minLevel;
    QSpinBox* m_maxLevel;
    QComboBox* m_field;
    QComboBox* m_mark;
    QLabel* m_count;
    QTableView* m_table;
};

} // namespace zephalon
