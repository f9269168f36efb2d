/*
 * Shared set-up for the views and tool windows that list demons: passing on the user's choice, a
 * uniform read-only table, window dressing and labels tied to their fields. The functions keep no
 * state of their own.
 */
#include "ui/qt/demon_views.h"

#include "ui/qt/app_icon.h"
#include "ui/qt/demon_models.h"
#include "ui/qt/dialog_units.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace zephalon {

// The view is also the connection's context, so pick, held in the lambda, lives no longer than the
// view's connection.
void ForwardPicks(QAbstractItemView* view, PickDemon pick)
{
    QObject::connect(view, &QAbstractItemView::activated, view, [pick = std::move(pick)](const QModelIndex& index) {
        const int position = index.data(kDemonRole).toInt();
        // An invalid index yields no data, which toInt turns into 0, a position that would pass
        // the second test alone.
        if (index.isValid() && position >= 0)
            pick(DemonAt(position));
    });
}

void SetUpTable(QTableView* table)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then moves on to the next widget instead of walking through the cells.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->setSortingEnabled(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->horizontalHeader()->setHighlightSections(false);
    // Unsorted until the user clicks a header: the source's level-list order.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

void SetUpToolWindow(QWidget* window, const QString& caption)
{
    // Makes the widget a window of its own even when it has a parent.
    window->setWindowFlag(Qt::Window);
    window->setWindowTitle(caption);
    window->setWindowIcon(AppIcon());
    window->setFont(DialogFont());
}

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace zephalon
