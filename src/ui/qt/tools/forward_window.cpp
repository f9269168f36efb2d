/*
 * Shows what one demon makes with the others, in a table the user can sort and narrow. The entry
 * chosen in the demon box goes through ShowDemon into the model; the text, race and made-only
 * widgets go through Refilter into a predicate on the proxy between model and table. ShowDemon
 * ends in Refilter, so a new demon is filtered and counted at once. Filters, columns and place are
 * put back at the end of construction, and kept on hiding or on destruction while visible.
 */
#include "ui/qt/tools/forward_window.h"

#include "data/level_index.h"
#include "plan/demon_filter.h"
#include "ui/qt/tools/demon_models.h"
#include "ui/qt/form/spoken_names.h"
#include "ui/qt/tools/window_memory.h"
#include "ui/qt/tools/window_strings.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace zephalon {

namespace {

const QString kMemoryName = QStringLiteral("Forward");

} // namespace

// The filters this window keeps across runs, in the order they are put back.
template <typename Visit>
void ForwardWindow::ForEachRemembered(Visit visit) const
{
    visit(m_text, QStringLiteral("Text"));
    visit(m_race, QStringLiteral("Race"));
    visit(m_madeOnly, QStringLiteral("MadeOnly"));
}

ForwardWindow::ForwardWindow(int entry, PickDemon pick, QWidget* parent)
    : QWidget(parent)
    , m_model(new ForwardModel(this))
    , m_proxy(new DemonRowProxy(this))
    , m_demon(new QComboBox(this))
    , m_text(new QLineEdit(this))
    , m_race(new QComboBox(this))
    , m_madeOnly(new QCheckBox(strings::kMadeOnly, this))
    , m_count(new QLabel(this))
    , m_table(new QTableView(this))
{
    SetUpToolWindow(this, strings::kForwardCaption);

    // The level list's own entries.
    for (const Demon d : g_LevelIndex)
        m_demon->addItem(ToQString(LevelLabel(d)));
    // `entry` is a position in g_LevelIndex, and the loop above filled the box in that order;
    // ShowDemon relies on this to turn the index back into a demon.
    m_demon->setCurrentIndex(entry);
    TakeTypedNames(m_demon);

    m_proxy->setSourceModel(m_model);
    m_table->setModel(m_proxy);
    SetUpTable(m_table);
    ForwardPicks(m_table, std::move(pick), strings::kHintForward);
    CopyRowOnCtrlC(m_table);
    SayWhenEmpty(m_table, strings::kNoPartnerMatches);
    m_table->setAccessibleName(strings::kForwardCaption);
    m_madeOnly->setToolTip(strings::kMadeOnlyTip);

    auto* choice = new QHBoxLayout;
    choice->addWidget(BuddyLabel(strings::kForwardDemon, m_demon, this));
    choice->addWidget(m_demon);
    choice->addStretch(1);
    choice->addWidget(m_count);
    QHBoxLayout* filters = TextAndRaceFilters(m_text, m_race, this);
    filters->addWidget(m_madeOnly);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addLayout(filters);
    layout->addWidget(m_table, 1);

    // Connected after the boxes are filled and set, so that setting them up starts no work; the
    // first ShowDemon is therefore called by hand.
    connect(m_demon, &QComboBox::currentIndexChanged, this, &ForwardWindow::ShowDemon);
    connect(m_text, &QLineEdit::textChanged, this, &ForwardWindow::Refilter);
    connect(m_race, &QComboBox::currentIndexChanged, this, &ForwardWindow::Refilter);
    connect(m_madeOnly, &QCheckBox::toggled, this, &ForwardWindow::Refilter);
    ShowDemon();
    // The first look: every column as wide as its texts.
    m_table->resizeColumnsToContents();
    NameComboBoxesForScreenReaders(this);
    // Comes after the fitting above, which would otherwise overwrite the kept column widths, and
    // after the connections, so that a filter put back can reach Refilter.
    const WindowMemory kept(kMemoryName);
    ForEachRemembered([&kept](auto* widget, const QString& key) { kept.Restore(widget, key); });
    kept.RestoreColumns(m_table, QStringLiteral("Table"));
    if (!kept.RestorePlace(this))
        PlaceInScreen(this, QSize(900, 620));
}

ForwardWindow::~ForwardWindow()
{
    // A hidden window was kept by hideEvent. One destroyed while visible is kept here, since the
    // base class destructor no longer reaches this class's hideEvent.
    if (isVisible())
        Keep();
}

void ForwardWindow::hideEvent(QHideEvent* event)
{
    Keep();
    QWidget::hideEvent(event);
}

void ForwardWindow::Keep() const
{
    WindowMemory kept(kMemoryName);
    kept.KeepPlace(this);
    ForEachRemembered([&kept](auto* widget, const QString& key) { kept.Keep(widget, key); });
    kept.KeepColumns(m_table, QStringLiteral("Table"));
    kept.Store();
}

void ForwardWindow::ShowDemon()
{
    m_model->SetDemon(g_LevelIndex[m_demon->currentIndex()]);
    // Columns wide enough for every row, also those the filter hides now; one the
    // user made wider stays so.
    m_proxy->SetPredicate({});
    // Read before the fitting overwrites them: a column 120 wide whose texts need 90 stays at 120,
    // one whose texts need 150 grows to 150.
    std::vector<int> widths;
    for (int c = 0; c < m_model->columnCount(); ++c)
        widths.push_back(m_table->columnWidth(c));
    m_table->resizeColumnsToContents();
    for (int c = 0; c < m_model->columnCount(); ++c)
        m_table->setColumnWidth(c, std::max(m_table->columnWidth(c), widths[static_cast<std::size_t>(c)]));
    Refilter();
}

void ForwardWindow::Refilter()
{
    ForwardCriteria criteria;
    criteria.text = m_text->text().toStdString();
    criteria.partnerRace = m_race->currentData().toInt();
    criteria.madeOnly = m_madeOnly->isChecked();
    const ForwardFilter filter(criteria);
    // The filter is captured by copy because the proxy calls the predicate after this method has
    // returned. The row is the model's own, not the sorted table's.
    m_proxy->SetPredicate([this, filter](int row) { return filter.Accepts(m_model->Row(row)); });
    // Counted once the new predicate is in place: with 40 of 300 rows accepted, the text gets 40,
    // then 300.
    m_count->setText(strings::kShownRows.arg(m_proxy->rowCount()).arg(m_model->rowCount()));
}

} // namespace zephalon
