#include "ui/qt/tools/planner_models.h"

#include "data/level_index.h"
#include "ui/qt/tools/demon_models.h"
#include "ui/qt/shell/owned_demons.h"
#include "ui/qt/tools/window_strings.h"

namespace zephalon {

namespace {

QString EntryText(Demon demon)
{
    return ToQString(LevelLabel(demon));
}

} // namespace

OwnedListModel::OwnedListModel(OwnedDemons& owned, QObject* parent)
    : QAbstractListModel(parent)
    , m_owned(owned)
{
}

void OwnedListModel::ClearAll()
{
    m_owned.Clear();
    emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
    emit OwnedChanged();
}

int OwnedListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(g_LevelIndex.size());
}

QVariant OwnedListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Demon demon = g_LevelIndex[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return EntryText(demon);
    case Qt::CheckStateRole:
        return m_owned.Owns(demon) ? Qt::Checked : Qt::Unchecked;
    case kDemonRole:
        return index.row();
    default:
        return {};
    }
}

bool OwnedListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    m_owned.Set(g_LevelIndex[index.row()], value.toInt() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit OwnedChanged();
    return true;
}

Qt::ItemFlags OwnedListModel::flags(const QModelIndex& index) const
{
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}

void PlanTreeModel::SetPlan(const Plan& plan)
{
    beginResetModel();
    m_nodes = plan.verdict == PlanVerdict::Found ? plan.nodes : std::vector<PlanNode> {};
    m_parents.assign(m_nodes.size(), -1);
    for (std::size_t n = 0; n < m_nodes.size(); ++n) {
        if (m_nodes[n].Owned())
            continue;
        m_parents[static_cast<std::size_t>(m_nodes[n].materialA)] = static_cast<int>(n);
        m_parents[static_cast<std::size_t>(m_nodes[n].materialB)] = static_cast<int>(n);
    }
    endResetModel();
}

const PlanNode& PlanTreeModel::Node(const QModelIndex& index) const
{
    return m_nodes[static_cast<std::size_t>(index.internalId())];
}

int PlanTreeModel::RowOf(int node) const
{
    const int parent = m_parents[static_cast<std::size_t>(node)];
    return parent >= 0 && m_nodes[static_cast<std::size_t>(parent)].materialB == node ? 1 : 0;
}

QModelIndex PlanTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, quintptr(0));
    const PlanNode& fusion = Node(parent);
    return createIndex(row, column, quintptr(row == 0 ? fusion.materialA : fusion.materialB));
}

QModelIndex PlanTreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    const int parent = m_parents[static_cast<std::size_t>(child.internalId())];
    if (parent < 0)
        return {};
    return createIndex(RowOf(parent), 0, quintptr(parent));
}

int PlanTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return m_nodes.empty() ? 0 : 1;
    if (parent.column() != 0 || Node(parent).Owned())
        return 0;
    return 2;
}

int PlanTreeModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QVariant PlanTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const PlanNode& node = Node(index);
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == DemonColumn)
            return EntryText(node.demon);
        return node.Owned() ? strings::kHowOwned : strings::kHowFused;
    case kDemonRole:
        return LevelPosition(node.demon);
    default:
        return {};
    }
}

QVariant PlanTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == DemonColumn ? strings::kHeaderDemon : strings::kHeaderHow;
}

} // namespace zephalon
