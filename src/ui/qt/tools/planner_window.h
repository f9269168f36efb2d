// The fusion planner's window: the demons the user owns as a checkable list, a
// target and an optional level cap, and the tree with the fewest fusions that
// makes the target from them, or why there is none.
#pragma once

#include "ui/qt/tools/demon_views.h"
#include "ui/qt/shell/owned_demons.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSpinBox;
class QTreeView;

namespace zephalon {

class DemonRowProxy;
class OwnedListModel;
class PlanTreeModel;

class PlannerWindow final : public QWidget {
    Q_OBJECT
public:
    // Opens on the demon of a level-list entry as the target, with the owned demons kept in the settings.
    PlannerWindow(int entry, PickDemon pick, QWidget* parent);

    QLineEdit* OwnedFilter() const { return m_filter; }
    QCheckBox* OwnedOnly() const { return m_ownedOnly; }
    QListView* OwnedList() const { return m_ownedList; }
    QLabel* OwnedCount() const { return m_ownedCount; }
    QPushButton* ClearOwned() const { return m_clear; }
    QComboBox* Target() const { return m_target; }
    QCheckBox* LevelCap() const { return m_capOn; }
    QSpinBox* LevelCapValue() const { return m_cap; }
    QLabel* Verdict() const { return m_verdict; }
    QTreeView* Tree() const { return m_tree; }

private:
    void Replan();
    void OwnedChanged();
    void RefilterOwned();

    OwnedDemons m_owned;
    OwnedListModel* m_ownedModel;
    DemonRowProxy* m_ownedProxy;
    PlanTreeModel* m_plan;
    QLineEdit* m_filter;
    QCheckBox* m_ownedOnly;
    QListView* m_ownedList;
    QLabel* m_ownedCount;
    QPushButton* m_clear;
    QComboBox* m_target;
    QCheckBox* m_capOn;
    QSpinBox* m_cap;
    QLabel* m_verdict;
    QTreeView* m_tree;
};

} // namespace zephalon
