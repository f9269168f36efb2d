// Qt models over the core's tables: the compendium, one demon's forward-fusion
// rows, and a proxy that sorts them by a sort value and filters them with the
// core's filters. Every row and cell names the demon it shows, so that views can
// hand a picked demon on.
#pragma once

#include "plan/demon_filter.h"
#include "data/level_index.h"
#include "plan/forward_fusion.h"
#include "ui/qt/form/qt_text.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace zephalon {

// What a cell is sorted by: numbers as numbers, marks by how well they protect.
inline constexpr int kSortRole = Qt::UserRole;
// The level-list position of the demon a cell shows, or -1.
inline constexpr int kDemonRole = Qt::UserRole + 1;
// What a row means, the same on every cell: the level-list position of the demon
// a double-click on the row makes the navigator's target.
inline constexpr int kPickRole = Qt::UserRole + 2;
// A forward-fusion row's result and partner, -1 where there is none.
inline constexpr int kResultRole = Qt::UserRole + 3;
inline constexpr int kPartnerRole = Qt::UserRole + 4;
// A skill cell that holds the text filter's text.
inline constexpr int kMatchedRole = Qt::UserRole + 5;

// The demon's name, as every window shows and the settings keep it.
QString NameText(Demon demon);

// Every demon in level-list order, one column per shown cell: level, race, name,
// HP, MP, the five parameters, the ten affinity marks, the nine skills, and how
// the demon is made.
class CompendiumModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kFirstParameterColumn = 5; // 力 to 運
    static constexpr int kFirstMarkColumn = 10; // 物理, then the other nine affinities
    static constexpr int kFirstSkillColumn = 20;
    static constexpr int kFrozenColumns = 3; // LV, 種族, 名前: who each row is

    using QAbstractTableModel::QAbstractTableModel;

    // Marks the skill cells that hold the text, as the filter finds it; none for no text.
    void MarkSkills(const DemonFilter& filter);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    DemonFilter m_marked;
};

// What one demon makes with every other demon, partners in level-list order.
class ForwardModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Level,
        Race,
        Partner,
        ResultLevel,
        ResultRace,
        Result,
        Why,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    void SetDemon(Demon demon);
    const FusionRow& Row(int row) const { return m_rows[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::optional<Demon> m_demon; // none until the first SetDemon
    std::vector<FusionRow> m_rows;
};

// The record of a demon as lines: its entry, each group of cells with its
// captions, its affinities in words, and how it is made, a special demon's recipe in one line.
QString RecordText(Demon demon);

// Why a pair makes nothing, in the window's words; empty when it makes a demon.
QString WhyNothing(Demon a, Demon b, const FusionOutcome& outcome);

// Sorts by kSortRole, ties in the source's order, and shows the source rows that
// the predicate accepts.
class DemonRowProxy final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using Predicate = std::function<bool(int sourceRow)>;

    explicit DemonRowProxy(QObject* parent = nullptr);

    // Filters again with the new predicate; an empty one accepts every row.
    void SetPredicate(Predicate accepts);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    Predicate m_accepts;
};

} // namespace zephalon
