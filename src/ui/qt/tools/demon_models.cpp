/*
 * Answers Qt's questions about cells from the core's tables and fusion results. CompendiumModel
 * looks up a column description for the field and kind of a cell, and the kind decides how it is
 * shown, sorted and aligned. ForwardModel holds the rows computed by SetDemon and answers first
 * the roles that concern a whole row, then those of a single cell. Neither model reorders its
 * rows; DemonRowProxy does the sorting and filtering on top, so a CompendiumModel row is always a
 * level-list position.
 */
#include "ui/qt/tools/demon_models.h"

#include "data/compendium.h"
#include "data/races.h"
#include "data/special.h"
#include "form/status_panes.h"
#include "plan/demon_record.h"
#include "ui/qt/tools/window_strings.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace zephalon {

namespace {

// Decides a cell's display text, sort value and alignment in CompendiumModel::data. A Mark shows
// its text but sorts by rank; a FusionKind takes its text from the demon's recipe instead of the
// cell.
enum class CellKind {
    Number,
    Text,
    Mark,
    FusionKind
};

struct CompendiumColumn {
    QString header;
    DemonField field;
    CellKind kind;
};

// Built once, on first use, and never changed, so references into it stay valid. The order must
// match the column constants of CompendiumModel: 0 to 2 who the demon is, 3 and 4 HP and MP, 5 to
// 9 parameters, 10 to 19 marks, 20 to 28 skills, 29 how it is made.
const std::vector<CompendiumColumn>& CompendiumColumns()
{
    static const std::vector<CompendiumColumn> columns = [] {
        std::vector<CompendiumColumn> c = {
            {strings::kHeaderLevel, DF_LEVEL, CellKind::Number},
            {strings::kHeaderRace, DF_RACE, CellKind::Text},
            {strings::kHeaderName, DF_NAME, CellKind::Text},
        };
        // HP to 運 and the affinities under the captions the status panes give them.
        for (const PaneField& row : PaneFields()) {
            // The range tests rely on the order of the DemonField values. Columns come in the
            // order PaneFields lists them, and its other rows are passed over.
            if (row.field >= DF_HP && row.field <= DF_LU)
                c.push_back({ToQString(row.caption), row.field, CellKind::Number});
            else if (row.field >= DF_PHYSICAL && row.field <= DF_MIND)
                c.push_back({ToQString(row.caption), row.field, CellKind::Mark});
        }
        const DemonField skills[] = {DF_SKILL1, DF_SKILL2, DF_SKILL3, DF_SKILL4, DF_SKILL5, DF_SKILL6, DF_SKILL7,
            DF_SKILL8, DF_SKILL9};
        for (int i = 0; i < 9; ++i)
            c.push_back({strings::kHeaderSkill.arg(i + 1), skills[i], CellKind::Text});
        // Must stay the only column after the skills: MarkSkills takes the last skill column as
        // columnCount() - 2.
        c.push_back({strings::kHeaderFusion, DF_NOTE, CellKind::FusionKind});
        return c;
    }();
    return columns;
}

QString LevelText(Demon demon)
{
    return QString::number(LevelOf(demon));
}

QString RaceText(Demon demon)
{
    return ToQString(Cell(demon, DF_RACE));
}

QString BareRace(int race)
{
    return ToQString(BareRaceName(race));
}

// How a demon is made: normal fusion, or the heading of its special recipe.
QString FusionKindText(Demon demon)
{
    // Leaves only specially made demons for the line below, whose recipe must have at least one
    // entry.
    if (IsNormalFusion(demon))
        return strings::kNormalFusion;
    return ToQString(SpecialRecipe(demon)[0]);
}

QVariant Alignment(bool number)
{
    return QVariant::fromValue(Qt::Alignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
}

} // namespace

QString NameText(Demon demon)
{
    return ToQString(Cell(demon, DF_NAME));
}

// The table is flat: Qt asks for the children of a cell with a valid parent, and there are none.
int CompendiumModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(g_LevelIndex.size());
}

int CompendiumModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(CompendiumColumns().size());
}

// The row picks the demon and the column its field, so the proxy and the views need no knowledge
// of the core's tables.
QVariant CompendiumModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Demon demon = g_LevelIndex[index.row()];
    const CompendiumColumn& column = CompendiumColumns()[static_cast<std::size_t>(index.column())];
    const std::string_view cell = Cell(demon, column.field);
    switch (role) {
    case Qt::DisplayRole:
        switch (column.kind) {
        case CellKind::Number:
            return QString::number(ReadNumber(cell));
        case CellKind::FusionKind:
            return FusionKindText(demon);
        default:
            return ToQString(cell);
        }
    // Numbers go out as numbers, so that 9 sorts before 10; as the display strings they would sort
    // the other way round.
    case kSortRole:
        switch (column.kind) {
        case CellKind::Number:
            return ReadNumber(cell);
        case CellKind::Mark:
            return AffinityRank(cell);
        case CellKind::FusionKind:
            return FusionKindText(demon);
        default:
            return ToQString(cell);
        }
    case Qt::TextAlignmentRole:
        if (column.kind == CellKind::Mark)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        return Alignment(column.kind == CellKind::Number);
    case Qt::BackgroundRole:
    case Qt::FontRole:
    // One test serves three roles. A cell that does not match gives false for kMatchedRole and an
    // invalid value for the other two, which leaves the view its usual font and background.
    case kMatchedRole:
        if (index.column() < kFirstSkillColumn || !m_marked.TextIn(demon, column.field))
            return role == kMatchedRole ? QVariant(false) : QVariant();
        if (role == kMatchedRole)
            return true;
        if (role == Qt::BackgroundRole)
            return QBrush(QColor(255, 236, 140));
        {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
    // All cells of a row concern the same demon, and the row number is already its level-list
    // position.
    case kDemonRole:
    case kPickRole:
        return index.row();
    default:
        return {};
    }
}

QVariant CompendiumModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return CompendiumColumns()[static_cast<std::size_t>(section)].header;
}

void CompendiumModel::MarkSkills(const DemonFilter& filter)
{
    // Stored before the signal, since views may read the cells again as soon as it is sent.
    m_marked = filter;
    // Covers columns 20 to 28, the skills, and names only the roles whose answers depend on
    // m_marked.
    emit dataChanged(index(0, kFirstSkillColumn), index(rowCount() - 1, columnCount() - 2),
        {Qt::BackgroundRole, Qt::FontRole, kMatchedRole});
}

QString RecordText(Demon demon)
{
    QStringList lines;
    for (const std::string& line : RecordLines(demon, tool_texts::kNormalFusion))
        lines << ToQString(line);
    // Joined without a final line break, so the text has no empty line at its end.
    return lines.join(QLatin1Char('\n'));
}

// Demon and rows change together between the reset calls, so no view sees rows of one demon with
// the reasons of another. A reset also drops the views' selection and current row.
void ForwardModel::SetDemon(Demon demon)
{
    beginResetModel();
    m_demon = demon;
    m_rows = FuseWithEvery(demon);
    endResetModel();
}

int ForwardModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ForwardModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ForwardModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const FusionRow& row = Row(index.row());
    // Guards each use of outcome.demon in this function, which is read only when the pair makes a
    // demon.
    const bool made = row.outcome.verdict == FusionVerdict::Made;
    switch (role) {
    case kPickRole:
        // The result, which the row is about; a row that makes nothing names only its partner.
        return LevelPosition(made ? *row.outcome.demon : row.partner);
    case kResultRole:
        // -1 rather than 0, because 0 is the first position in the level list.
        return made ? LevelPosition(*row.outcome.demon) : -1;
    case kPartnerRole:
        return LevelPosition(row.partner);
    default:
        break;
    }
    const int column = index.column();
    const bool resultColumn = column == ResultLevel || column == ResultRace || column == Result;
    // The three result cells of a pair that makes nothing are blank and name no demon. Their sort
    // value is invalid too, which Qt's proxy puts after the valid ones in ascending order.
    if (resultColumn && !made)
        return role == kDemonRole ? QVariant(-1) : QVariant();
    // The reason column also falls to the partner, so its kDemonRole names that demon.
    const Demon demon = resultColumn ? *row.outcome.demon : row.partner;
    switch (role) {
    case Qt::DisplayRole:
    case kSortRole:
        switch (column) {
        case Level:
        case ResultLevel:
            return role == kSortRole ? QVariant(LevelOf(demon)) : QVariant(LevelText(demon));
        case Race:
        case ResultRace:
            return RaceText(demon);
        case Partner:
        case Result:
            return NameText(demon);
        case Why:
            // m_demon is set whenever there is a row, since SetDemon fills both. For a pair that
            // makes a demon the text is empty.
            return WhyNothing(*m_demon, row.partner, row.outcome);
        default:
            return {};
        }
    case Qt::TextAlignmentRole:
        return Alignment(column == Level || column == ResultLevel);
    case kDemonRole:
        return LevelPosition(demon);
    default:
        return {};
    }
}

QVariant ForwardModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Level:
    case ResultLevel:
        return strings::kHeaderLevel;
    case Race:
    case ResultRace:
        return strings::kHeaderRace;
    case Partner:
        return strings::kHeaderPartner;
    case Result:
        return strings::kHeaderResult;
    case Why:
        return strings::kHeaderWhy;
    default:
        return {};
    }
}

// Each verdict reads its own part of the outcome: outsideRace, chartRace or demon. The demon must
// therefore be present for SpecialResult as well as for Made, although that pair makes nothing.
// Pass the model's demon as a and the partner as b, since the messages name them in that order.
QString WhyNothing(Demon a, Demon b, const FusionOutcome& outcome)
{
    switch (outcome.verdict) {
    case FusionVerdict::Made:
        return {};
    case FusionVerdict::RaceOutsideChart:
        return strings::kWhyOutsideChart.arg(BareRace(outcome.outsideRace));
    case FusionVerdict::RacesDoNotFuse:
        return strings::kWhyRacesDoNotFuse.arg(BareRace(a.race), BareRace(b.race));
    case FusionVerdict::LevelsTooHigh:
        return strings::kWhyLevelsTooHigh.arg(LevelText(a), LevelText(b), BareRace(outcome.chartRace));
    case FusionVerdict::SpecialResult:
        return strings::kWhySpecialResult.arg(
            LevelText(a), LevelText(b), BareRace(outcome.demon->race), NameText(*outcome.demon));
    }
    // Reached only for a value outside the cases. The switch has no default, so a compiler can
    // warn when a verdict is added without its text.
    return {};
}

DemonRowProxy::DemonRowProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // Without it the proxy would compare the display strings, and levels would sort as text.
    setSortRole(kSortRole);
}

void DemonRowProxy::SetPredicate(Predicate accepts)
{
    // Stored first, because invalidateFilter runs filterAcceptsRow over the source rows with
    // whatever predicate is set.
    m_accepts = std::move(accepts);
    invalidateFilter();
}

bool DemonRowProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return !m_accepts || m_accepts(sourceRow);
}

} // namespace zephalon
