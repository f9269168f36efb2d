// The forward-fusion window: a demon the user picks, and what it makes with every
// other demon (or why it makes nothing), sorted and filtered as the compendium is.
#pragma once

#include "ui/qt/tools/demon_views.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace zephalon {

class DemonRowProxy;
class ForwardModel;

class ForwardWindow final : public QWidget {
    Q_OBJECT
public:
    // Opens on the demon of a level-list entry.
    ForwardWindow(int entry, PickDemon pick, QWidget* parent);
    // Keeps its place, columns and filters for the next run, as hiding it does.
    ~ForwardWindow() override;

    QComboBox* DemonChoice() const { return m_demon; }
    QLineEdit* TextFilter() const { return m_text; }
    QComboBox* RaceFilter() const { return m_race; }
    QCheckBox* MadeOnly() const { return m_madeOnly; }
    QTableView* Table() const { return m_table; }
    QLabel* Count() const { return m_count; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void Keep() const;
    template <typename Visit>
    void ForEachRemembered(Visit visit) const;
    void ShowDemon();
    void Refilter();

    ForwardModel* m_model;
    DemonRowProxy* m_proxy;
    QComboBox* m_demon;
    QLineEdit* m_text;
    QComboBox* m_race;
    QCheckBox* m_madeOnly;
    QLabel* m_count;
    QTableView* m_table;
};

} // namespace zephalon
