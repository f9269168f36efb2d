/*
 * Feeds the planner's views: a checkable list of demons that writes ticks through to the owned
 * set, and one plan shown both as numbered steps and as a tree. The two plan models take the same
 * Plan through SetPlan, which resets them, and both stay empty unless the verdict is Found. Tree
 * nodes lie in one vector and refer to each other by position, which is also the internal id of a
 * model index. Step numbers shown start at 1 in both, so a number in the tree finds its line in
 * the list.
 */
#include "ui/qt/tools/planner_models.h"

#include "data/level_index.h"
#include "ui/qt/form/qt_text.h"
#include "ui/qt/tools/demon_models.h"
#include "ui/qt/shell/owned_demons.h"
#include "ui/qt/tools/window_strings.h"

#include <algorithm>

namespace zephalon {

namespace {

QString EntryText(Demon demon)
{
    return ToQString(LevelLabel(demon));
}

} // namespace

// Holds a reference, so `owned` must live as long as the model is in use.
OwnedListModel::OwnedListModel(OwnedDemons& owned, QObject* parent)
    : QAbstractListModel(parent)
    , m_owned(owned)
{
}

void OwnedListModel::ClearAll()
{
    // One signal of each kind covers the whole list, so whoever listens to OwnedChanged saves and
    // plans once rather than once a demon.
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
    case kPickRole:
        // Rows follow g_LevelIndex, so the row already is the level-list position that the plan
        // models look up with LevelPosition.
        return index.row();
    default:
        return {};
    }
}

bool OwnedListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    // The value is a check state, and anything but Checked, a partial check included, makes the
    // demon not owned.
    m_owned.Set(g_LevelIndex[index.row()], value.toInt() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit OwnedChanged();
    return true;
}

Qt::ItemFlags OwnedListModel::flags(const QModelIndex& index) const
{
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}

void PlanStepsModel::SetPlan(const Plan& plan)
{
    beginResetModel();
    m_plan = plan.verdict == PlanVerdict::Found ? plan : Plan {};
    endResetModel();
}

int PlanStepsModel::rowCount(const QModelIndex& parent) const
{
    // data() uses the row as an index into the steps, so this must not exceed their number.
    return parent.isValid() ? 0 : m_plan.Fusions();
}

QVariant PlanStepsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const PlanStep& step = m_plan.steps[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return ToQString(StepLine(step, index.row() + 1));
    case kDemonRole:
    case kPickRole:
    case kResultRole:
        return LevelPosition(step.result);
    default:
        return {};
    }
}

void PlanTreeModel::SetPlan(const Plan& plan)
{
    beginResetModel();
    m_nodes.clear();
    if (plan.verdict == PlanVerdict::Found) {
        std::vector<bool> unfolded(plan.steps.size(), false);
        // The last step makes the target, so its result is the root. A found plan without steps
        // has no such result: the node added for it is dropped again below, and the tree stays
        // empty.
        Add(plan, plan.steps.empty() ? Demon(0, 0) : plan.steps.back().result, -1, 0, unfolded);
        if (plan.steps.empty())
            m_nodes.clear();
    }
    endResetModel();
}

// Appends the demon's node, then its materials' nodes, depth first, and returns the node's
// position. For the steps P + Q = R and R + R = T the vector becomes T, R, P, Q, R: the first R is
// unfolded, the second is a leaf that refers to step 1. A demon that no step makes gets step -1.
int PlanTreeModel::Add(const Plan& plan, Demon demon, int parent, int row, std::vector<bool>& unfolded)
{
    const auto made = std::find_if(plan.steps.begin(), plan.steps.end(), [demon](const PlanStep& s) { return s.result == demon; });
    const int step = made == plan.steps.end() ? -1 : static_cast<int>(made - plan.steps.begin());
    const bool unfold = step >= 0 && !unfolded[static_cast<std::size_t>(step)];
    const int node = static_cast<int>(m_nodes.size());
    m_nodes.push_back({demon, step, unfold, parent, row, {}});
    if (!unfold)
        return node;
    // Marked before descending, so each step is unfolded at most once in the tree.
    unfolded[static_cast<std::size_t>(step)] = true;
    std::vector<int> children {Add(plan, made->materialA, node, 0, unfolded)};
    if (made->materialB)
        children.push_back(Add(plan, *made->materialB, node, 1, unfolded));
    // Looked up again by position, as the calls above may have grown the vector and moved its
    // nodes.
    m_nodes[static_cast<std::size_t>(node)].children = std::move(children);
    return node;
}

const PlanTreeModel::Node& PlanTreeModel::NodeOf(const QModelIndex& index) const
{
    return m_nodes[static_cast<std::size_t>(index.internalId())];
}

QModelIndex PlanTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    // The root is node 0, because Add stores a node before its children.
    if (!parent.isValid())
        return createIndex(row, column, quintptr(0));
    return createIndex(row, column, quintptr(NodeOf(parent).children[static_cast<std::size_t>(row)]));
}

QModelIndex PlanTreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    const int parent = NodeOf(child).parent;
    if (parent < 0)
        return {};
    return createIndex(m_nodes[static_cast<std::size_t>(parent)].row, 0, quintptr(parent));
}

int PlanTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return m_nodes.empty() ? 0 : 1;
    // Children hang from column 0 only, which matches the column parent() returns.
    if (parent.column() != 0)
        return 0;
    return static_cast<int>(NodeOf(parent).children.size());
}

int PlanTreeModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QVariant PlanTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Node& node = NodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == DemonColumn)
            return EntryText(node.demon);
        if (node.step < 0)
            return strings::kHowOwned;
        return (node.unfolded ? strings::kHowStep : strings::kHowMadeAt).arg(node.step + 1);
    case kDemonRole:
    case kPickRole:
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
