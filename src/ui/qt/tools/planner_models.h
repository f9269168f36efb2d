// The fusion planner's models: the owned demons as a checkable list, and the
// planner's tree of fusions, each fusion with its two materials below it.
#pragma once

#include "plan/fusion_planner.h"

#include <QAbstractItemModel>
#include <QAbstractListModel>

#include <vector>

namespace zephalon {

class OwnedDemons;

// Every demon in level-list order, checked when owned; checking one changes `owned`.
class OwnedListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    OwnedListModel(OwnedDemons& owned, QObject* parent);

    // Unchecks every demon.
    void ClearAll();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void OwnedChanged();

private:
    OwnedDemons& m_owned;
};

// A found plan's steps, one a row, numbered as zephalon-cli plan prints them; a
// row's demon is the step's result.
class PlanStepsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // No rows for a plan that found none.
    void SetPlan(const Plan& plan);
    const Plan& CurrentPlan() const { return m_plan; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    Plan m_plan;
};

// The same plan as a tree: the target at the top, each step's materials below it.
// A made demon is unfolded where the tree first meets it and referred to by its
// step after that; columns: the demon's level-list entry, and how it is had.
class PlanTreeModel final : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column {
        DemonColumn,
        HowColumn,
        ColumnCount
    };

    using QAbstractItemModel::QAbstractItemModel;

    // An empty tree for a plan that found none.
    void SetPlan(const Plan& plan);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Node {
        Demon demon;
        int step; // the step that makes it, -1 for a demon owned
        bool unfolded; // its materials are below it
        int parent;
        int row;
        std::vector<int> children;
    };

    int Add(const Plan& plan, Demon demon, int parent, int row, std::vector<bool>& unfolded);
    const Node& NodeOf(const QModelIndex& index) const;

    std::vector<Node> m_nodes;
};

} // namespace zephalon
