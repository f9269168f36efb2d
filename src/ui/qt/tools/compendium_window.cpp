/*
 * Shows two table views over one proxy and one selection model, so the left one holds the first
 * columns still while the right one scrolls sideways. A changed filter widget runs Refilter, which
 * builds one DemonFilter and hands it to the proxy, to choose rows, and to the model, to mark
 * skill cells. A new current row runs ShowDetail, which maps it back to a level-list position. The
 * constructor depends on its order: models, headers and items first, then connections, then the
 * values kept from an earlier run. Hiding the window keeps those values again.
 */
#include "ui/qt/tools/compendium_window.h"

#include "data/compendium.h"
#include "plan/demon_filter.h"
#include "ui/qt/tools/demon_models.h"
#include "ui/qt/form/spoken_names.h"
#include "ui/qt/tools/window_memory.h"
#include "ui/qt/tools/window_strings.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>

namespace zephalon {

namespace {

// The constructor and Keep must use the same name, or what one run keeps the next does not find.
const QString kMemoryName = QStringLiteral("Compendium");
constexpr int kLowestLevel = 1;

// The range is set before the value, because a new QSpinBox allows only 0 to 99 and would clamp a
// value beyond that.
QSpinBox* LevelBox(int value, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(kLowestLevel, kMaxLevel);
    box->setValue(value);
    return box;
}

} // namespace

// The filters this window keeps across runs, in the order they are put back.
template <typename Visit>
void CompendiumWindow::ForEachRemembered(Visit visit) const
{
    // Both the constructor and Keep go through this list, so a filter added here is kept and put
    // back under the same key. The visitor needs a generic parameter, since the widgets differ in
    // type.
    visit(m_text, QStringLiteral("Text"));
    visit(m_race, QStringLiteral("Race"));
    visit(m_minLevel, QStringLiteral("MinLevel"));
    visit(m_maxLevel, QStringLiteral("MaxLevel"));
    visit(m_field, QStringLiteral("Affinity"));
    visit(m_mark, QStringLiteral("Mark"));
}

CompendiumWindow::CompendiumWindow(PickDemon pick, QWidget* parent)
    : QWidget(parent)
    , m_model(new CompendiumModel(this))
    , m_proxy(new DemonRowProxy(this))
    , m_text(new QLineEdit(this))
    , m_race(new QComboBox(this))
    , m_minLevel(LevelBox(kLowestLevel, this))
    , m_maxLevel(LevelBox(kMaxLevel, this))
    , m_field(new QComboBox(this))
    , m_mark(new QComboBox(this))
    , m_count(new QLabel(this))
    , m_frozen(new QTableView(this))
    , m_table(new QTableView(this))
    , m_detail(new QPlainTextEdit(this))
{
    // Comes before anything is measured: it sets the window's font, which the children inherit,
    // and the column widths, row heights and detail height below follow from it.
    SetUpToolWindow(this, strings::kCompendiumCaption);

    // The item's data, not its text, is what Refilter reads; -1 stands for no restriction.
    m_field->addItem(strings::kAnyAffinity, -1);
    // Takes each caption from the model's header, which works because fields and mark columns run
    // in the same order: DF_PHYSICAL + 2 gives column 10 + 2 = 12.
    for (int f = DF_PHYSICAL; f <= DF_MIND; ++f)
        m_field->addItem(m_model->headerData(CompendiumModel::kFirstMarkColumn + f - DF_PHYSICAL, Qt::Horizontal).toString(), f);
    m_mark->addItem(strings::kAnyMark, -1);
    // The data is the position in kAffinityMarks, which Refilter uses as an index to get the mark
    // itself.
    for (std::size_t i = 0; i < kAffinityMarks.size(); ++i)
        m_mark->addItem(ToQString(kAffinityMarks[i].word), static_cast<int>(i));

    m_proxy->setSourceModel(m_model);
    // The groups cover columns 5 to 9, 10 to 19 and 20 to 28. The last column, 29, has no group.
    // The header goes in before SetUpTable, which sets up whichever header the table has at that
    // time.
    m_table->setHorizontalHeader(new GroupedHeader({{CompendiumModel::kFirstParameterColumn,
                                                        CompendiumModel::kFirstMarkColumn - 1, strings::kGroupParameters},
                                                       {CompendiumModel::kFirstMarkColumn,
                                                           CompendiumModel::kFirstSkillColumn - 1, strings::kGroupAffinities},
                                                       {CompendiumModel::kFirstSkillColumn,
                                                           CompendiumModel::kFirstSkillColumn + 8, strings::kGroupSkills}},
        m_table));
    // As tall as the other's two rows.
    m_frozen->setHorizontalHeader(new GroupedHeader({}, m_frozen));
    for (QTableView* table : {m_frozen, m_table}) {
        table->setModel(m_proxy);
        SetUpTable(table);
        // Shown in both tables, needed or not, so that their viewports are equally high and their
        // vertical scroll ranges agree.
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        ForwardPicks(table, pick, strings::kHintDemons);
        CopyRowOnCtrlC(table);
    }
    // Must follow setModel, which gives a view a new selection model. With one shared, a click in
    // either table moves the current row of both.
    m_frozen->setSelectionModel(m_table->selectionModel());
    // Each column is hidden in one table and so shown in the other: 0 to 2 stay in m_frozen, the
    // rest in m_table.
    for (int c = 0; c < m_model->columnCount(); ++c)
        (c < CompendiumModel::kFrozenColumns ? m_table : m_frozen)->setColumnHidden(c, true);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Undoes the stretch from SetUpTable, so that the header's length below is the sum of the
    // columns' own widths.
    m_frozen->horizontalHeader()->setStretchLastSection(false);
    for (QTableView* table : {m_frozen, m_table})
        table->resizeColumnsToContents();
    m_frozen->setFixedWidth(m_frozen->horizontalHeader()->length() + 2 * m_frozen->frameWidth());
    // One vertical scroll, one sort order for both.
    connect(m_table->verticalScrollBar(), &QScrollBar::valueChanged, m_frozen->verticalScrollBar(), &QScrollBar::setValue);
    // The pair does not loop: setValue signals only when the value changes.
    connect(m_frozen->verticalScrollBar(), &QScrollBar::valueChanged, m_table->verticalScrollBar(), &QScrollBar::setValue);
    // A header clicked in one table moves the indicator in the other too, and each table then
    // sorts the same proxy alike. It ends there, since setting an unchanged indicator signals
    // nothing.
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, m_frozen->horizontalHeader(),
        &QHeaderView::setSortIndicator);
    connect(m_frozen->horizontalHeader(), &QHeaderView::sortIndicatorChanged, m_table->horizontalHeader(),
        &QHeaderView::setSortIndicator);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CompendiumWindow::ShowDetail);

    SayWhenEmpty(m_table, strings::kNoDemonMatches);
    m_table->setAccessibleName(strings::kCompendiumCaption);
    m_frozen->setAccessibleName(strings::kFrozenColumnsName);
    m_mark->setAccessibleName(strings::kMarkName);
    m_maxLevel->setAccessibleName(strings::kMaxLevelName);
    m_mark->setToolTip(strings::kMarkTip);
    m_detail->setReadOnly(true);
    m_detail->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Room for a record's six lines.
    m_detail->setFixedHeight(6 * m_detail->fontMetrics().lineSpacing() + 2 * (m_detail->frameWidth() + 4)
        + static_cast<int>(2 * m_detail->document()->documentMargin()));

    // Also fills m_race, so it must run before Refilter: an empty combo box has invalid data,
    // which toInt turns into 0, the number of a race.
    QHBoxLayout* filters = TextAndRaceFilters(m_text, m_race, this);
    filters->addWidget(BuddyLabel(strings::kFilterLevel, m_minLevel, this));
    filters->addWidget(m_minLevel);
    filters->addWidget(new QLabel(strings::kFilterLevelTo, this));
    filters->addWidget(m_maxLevel);
    filters->addSpacing(8);
    filters->addWidget(BuddyLabel(strings::kFilterAffinity, m_field, this));
    filters->addWidget(m_field);
    filters->addWidget(m_mark);
    filters->addSpacing(8);
    filters->addWidget(m_count);
    auto* tables = new QHBoxLayout;
    tables->setSpacing(0);
    tables->addWidget(m_frozen);
    tables->addWidget(m_table, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addLayout(tables, 1);
    layout->addWidget(BuddyLabel(strings::kDetail, m_detail, this));
    layout->addWidget(m_detail);

    connect(m_text, &QLineEdit::textChanged, this, &CompendiumWindow::Refilter);
    for (QComboBox* combo : {m_race, m_field, m_mark})
        connect(combo, &QComboBox::currentIndexChanged, this, &CompendiumWindow::Refilter);
    for (QSpinBox* box : {m_minLevel, m_maxLevel})
        connect(box, &QSpinBox::valueChanged, this, &CompendiumWindow::Refilter);
    // Needed even if nothing is put back below, because the widgets signal only changes and the
    // count would stay blank.
    Refilter();
    NameComboBoxesForScreenReaders(this);
    // Put back after the combo boxes have their items and the connections exist, so that a changed
    // value filters the table as a user's change does.
    const WindowMemory kept(kMemoryName);
    ForEachRemembered([&kept](auto* widget, const QString& key) { kept.Restore(widget, key); });
    kept.RestoreColumns(m_table, QStringLiteral("Table"));
    if (!kept.RestorePlace(this))
        PlaceInScreen(this, QSize(1100, 620));
}

// Reads all the widgets afresh on each change, so no filter state is held besides theirs.
void CompendiumWindow::Refilter()
{
    DemonCriteria criteria;
    criteria.text = m_text->text().toStdString();
    criteria.race = m_race->currentData().toInt();
    criteria.minLevel = m_minLevel->value();
    criteria.maxLevel = m_maxLevel->value();
    criteria.affinityField = m_field->currentData().toInt();
    const int mark = m_mark->currentData().toInt();
    // For "any" the mark keeps the value DemonCriteria gives it.
    if (mark >= 0)
        criteria.mark = kAffinityMarks[static_cast<std::size_t>(mark)].mark;
    const DemonFilter filter(criteria);
    // The filter is captured by value because the proxy calls the predicate long after this
    // function returns. The row it gets is the model's, not the proxy's, and so a position in
    // g_LevelIndex.
    m_proxy->SetPredicate([filter](int row) { return filter.Accepts(g_LevelIndex[row]); });
    m_model->MarkSkills(filter);
    // Read after SetPredicate, so the first number is the rows left and the second the rows in
    // all.
    m_count->setText(strings::kShownCount.arg(m_proxy->rowCount()).arg(m_model->rowCount()));
}

CompendiumWindow::~CompendiumWindow()
{
    // A window destroyed while visible gets no hideEvent of this class any more, so it keeps its
    // values here, while the child widgets still exist. A hidden one has done so already.
    if (isVisible())
        Keep();
}

void CompendiumWindow::hideEvent(QHideEvent* event)
{
    Keep();
    QWidget::hideEvent(event);
}

void CompendiumWindow::Keep() const
{
    WindowMemory kept(kMemoryName);
    kept.KeepPlace(this);
    ForEachRemembered([&kept](auto* widget, const QString& key) { kept.Keep(widget, key); });
    kept.KeepColumns(m_table, QStringLiteral("Table"));
    kept.Store();
}

// The current index is the proxy's: after a sort its row 0 may be the model's row 57, and only the
// latter indexes g_LevelIndex. With no current row the mapping is invalid and the text is cleared.
void CompendiumWindow::ShowDetail(const QModelIndex& current)
{
    const QModelIndex row = m_proxy->mapToSource(current);
    m_detail->setPlainText(row.isValid() ? RecordText(g_LevelIndex[row.row()]) : QString());
}

} // namespace zephalon
