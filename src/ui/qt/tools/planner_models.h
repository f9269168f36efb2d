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

// A found plan as a tree: the target at the top, each fusion's materials A and B
// below it; columns: the demon's level-list entry, and whether it is owned or fused.
class PlanTreeModel final : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { DemonColumn, HowColumn, ColumnCount };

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
    const PlanNode& Node(const QModelIndex& index) const;
    int RowOf(int node) const;

    std::vector<PlanNode> m_nodes;
    std::vector<int> m_parents; // the node whose material each node is; -1 for the target
};

} // namespace zephalon
