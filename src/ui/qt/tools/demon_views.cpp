#include "ui/qt/tools/demon_views.h"

#include "ui/qt/shell/app_icon.h"
#include "ui/qt/tools/demon_models.h"
#include "ui/qt/form/dialog_units.h"

#include "data/compendium.h"
#include "ui/qt/tools/window_strings.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTableView>

namespace zephalon {

void ForwardPicks(QAbstractItemView* view, PickDemon pick)
{
    QObject::connect(view, &QAbstractItemView::activated, view, [pick = std::move(pick)](const QModelIndex& index) {
        const int position = index.data(kDemonRole).toInt();
        if (index.isValid() && position >= 0)
            pick(g_LevelIndex[position]);
    });
}

void SetUpTable(QTableView* table)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->setSortingEnabled(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStretchLastSection(true);
    // Unsorted until the user clicks a header: the source's level-list order.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

void SetUpToolWindow(QWidget* window, const QString& caption)
{
    window->setWindowFlag(Qt::Window);
    window->setWindowTitle(caption);
    window->setWindowIcon(AppIcon());
    window->setFont(DialogFont());
    // Closed as a dialog is, with Escape; the menu opens it again as it was left.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
}

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QHBoxLayout* TextAndRaceFilters(QLineEdit* text, QComboBox* race, QWidget* parent)
{
    text->setClearButtonEnabled(true);
    race->addItem(strings::kAnyRace, -1);
    for (int r = 0; r < kRaceCount; ++r)
        race->addItem(ToQString(Cell(r, 0, DF_RACE)), r);
    auto* filters = new QHBoxLayout;
    filters->addWidget(BuddyLabel(strings::kFilterText, text, parent));
    filters->addWidget(text, 1);
    filters->addSpacing(8);
    filters->addWidget(BuddyLabel(strings::kFilterRace, race, parent));
    filters->addWidget(race);
    filters->addSpacing(8);
    return filters;
}

} // namespace zephalon
