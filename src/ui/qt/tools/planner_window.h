// The fusion planner's window: the demons the user owns as a checkable list, a
// target and an optional level cap, and the fewest steps that make the target
// from them, as numbered steps and as a tree, or why there are none. The planner
// runs on a thread of its own, so that the window answers while it searches.
#pragma once

#include "ui/qt/tools/demon_views.h"
#include "ui/qt/shell/owned_demons.h"

#include "plan/fusion_planner.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSpinBox;
class QThread;
class QTreeView;

namespace zephalon {

class DemonRowProxy;
class OwnedListModel;
class PlanStepsModel;
class PlanTreeModel;

class PlannerWindow final : public QWidget {
    Q_OBJECT
public:
    // Opens on the demon of a level-list entry as the target, with the owned demons kept in the settings.
    PlannerWindow(int entry, PickDemon pick, QWidget* parent);
    // Stops a search still running, its plan not wanted any more, and keeps its
    // place and filters for the next run, as hiding it does.
    ~PlannerWindow() override;

    QLineEdit* OwnedFilter() const { return m_filter; }
    QCheckBox* OwnedOnly() const { return m_ownedOnly; }
    QListView* OwnedList() const { return m_ownedList; }
    QLabel* OwnedCount() const { return m_ownedCount; }
    QPushButton* ClearOwned() const { return m_clear; }
    QComboBox* Target() const { return m_target; }
    QCheckBox* LevelCap() const { return m_capOn; }
    QSpinBox* LevelCapValue() const { return m_cap; }
    QLabel* Verdict() const { return m_verdict; }
    QListView* Steps() const { return m_steps; }
    QTreeView* Tree() const { return m_tree; }
    QPushButton* CopySteps() const { return m_copy; }
    // A search is running; the lists show the last plan until it ends.
    bool Planning() const { return m_running != nullptr; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct Search;

    void Keep() const;
    template <typename Visit>
    void ForEachRemembered(Visit visit) const;
    void Replan();
    void ShowPlan(const Search& search);
    void CopyPlan();
    void AskToClearOwned();
    void OwnedChanged();
    void ShowOwnedCount();
    void RefilterOwned();

    OwnedDemons m_owned;
    OwnedListModel* m_ownedModel;
    DemonRowProxy* m_ownedProxy;
    PlanStepsModel* m_stepsModel;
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
    QListView* m_steps;
    QTreeView* m_tree;
    QPushButton* m_copy;
    std::shared_ptr<Search> m_running; // the search whose plan is wanted, if one is running
    std::vector<QThread*> m_threads; // every search thread not yet finished
};

} // namespace zephalon
