// What the compendium, forward-fusion and planner windows share: their look,
// and handing a demon that the user double-clicks or enters on to the navigator.
#pragma once

#include "plan/forward_fusion.h"

#include <QHeaderView>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractItemView;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTableView;

namespace zephalon {

// Makes the demon the navigator's target.
using PickDemon = std::function<void(Demon)>;

// A double-click or Return on any cell of a row picks the row's demon (kPickRole),
// and brings the navigator, whose lists change, in front. The row's context menu
// offers the result and the partner where the row has both, and a copy of the row.
// `hint` says what a double-click does, as the view's tooltip.
void ForwardPicks(QAbstractItemView* view, PickDemon pick, const QString& hint);

// Ctrl+C copies the current row, as its context menu's copy does, rather than the
// one cell of it the view would.
void CopyRowOnCtrlC(QAbstractItemView* view);

// Across the view, while its model has no row: what the user can do about it.
void SayWhenEmpty(QAbstractItemView* view, const QString& text);

// A choice of every demon in level-list order that also takes a typed name: the
// entries whose text holds what is typed, kana and width folded, are offered
// below it, and Enter or a click on one picks it.
void TakeTypedNames(QComboBox* demons);

// A header with a second row above the columns' own titles, whose titles each
// span a group of columns; columns of no group take both rows.
class GroupedHeader final : public QHeaderView {
    Q_OBJECT
public:
    struct Group {
        int first;
        int last;
        QString title;
    };

    GroupedHeader(std::vector<Group> groups, QWidget* parent);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    std::vector<Group> m_groups;
};

// Whole rows selected, no editing, sorted by a click on a header, lines as tall as the font.
void SetUpTable(QTableView* table);

// A top-level window of the main frame, in the dialog font, closed with an
// Escape that no control of it (an open drop-down list, say) took for itself.
void SetUpToolWindow(QWidget* window, const QString& caption);

// Gives a new tool window its size, as near `preferred` as the available area of
// the navigator's screen allows at any scale, and puts it, its frame included,
// inside that area over the navigator.
void PlaceInScreen(QWidget* window, QSize preferred);

// A caption as a screen reader says it: without its mnemonic, "(&X)" or "&", and its colon.
QString SpokenCaption(const QString& caption);

// A label whose mnemonic moves the focus to `buddy`, which it names for screen readers.
QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent);

// Fills the race choice (every race, then each race as its records name it, with
// its race index) and lays out the text filter and it, with their labels.
QHBoxLayout* TextAndRaceFilters(QLineEdit* text, QComboBox* race, QWidget* parent);

} // namespace zephalon
