/*
 * Gives the tool windows their common behaviour: picking a demon, row menus, copying, typed names,
 * two-row headers, window setup and placement. Most functions attach handlers to a widget the
 * caller already built, and the handlers live as long as that widget. Picks from a view go through
 * PickAndShow, which takes a level-list position read from the model's roles, calls the caller's
 * PickDemon and brings the window's parent to the front. SayWhenEmpty works with the model the
 * view has at the call, so the model must be set first.
 */
#include "ui/qt/tools/demon_views.h"

#include "ui/qt/shell/app_icon.h"
#include "ui/qt/tools/demon_models.h"
#include "ui/qt/form/dialog_units.h"
#include "ui/qt/form/spoken_names.h"

#include "data/compendium.h"
#include "data/level_index.h"
#include "plan/typed_names.h"
#include "ui/qt/tools/window_strings.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionHeader>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QClipboard>
#include <QAbstractProxyModel>
#include <QCompleter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QTableView>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zephalon {

namespace {

// Makes a demon the navigator's target and shows the navigator.
void PickAndShow(QWidget* from, const PickDemon& pick, int position)
{
    // Models answer -1 where a cell or row has no demon; as an index it would be out of range.
    if (position < 0)
        return;
    pick(g_LevelIndex[position]);
    // Found through the parent of the view's top-level window. A window without a parent still
    // picks, but brings nothing forward.
    if (QWidget* navigator = from->window()->parentWidget()) {
        navigator->window()->raise();
        navigator->window()->activateWindow();
    }
}

// The texts of a row's cells, separated by tabs.
QString RowText(const QModelIndex& index)
{
    // Reads the view's model rather than its visible cells, so hidden columns are included: a row
    // copied from either half of the compendium holds all its columns, in the model's order.
    QStringList cells;
    const QAbstractItemModel* model = index.model();
    for (int column = 0; column < model->columnCount(index.parent()); ++column)
        cells << model->index(index.row(), column, index.parent()).data().toString();
    return cells.join(QLatin1Char('\t'));
}

// The column's sorts, the one in effect checked; the row the user is on stays in view.
void AddSortItems(QMenu* menu, QTableView* table, int column)
{
    const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
    const QHeaderView* header = table->horizontalHeader();
    for (const auto& [text, order] :
        {std::pair {strings::kSortAscending, Qt::AscendingOrder}, std::pair {strings::kSortDescending, Qt::DescendingOrder}}) {
        QAction* sort = menu->addAction(text.arg(title));
        sort->setCheckable(true);
        sort->setChecked(header->sortIndicatorSection() == column && header->sortIndicatorOrder() == order);
        // The order is copied under its own name because a lambda in C++17 cannot capture a
        // structured binding.
        QObject::connect(sort, &QAction::triggered, table, [table, column, order = order] {
            // Goes through the table rather than the model, so the header's indicator follows and
            // the next menu checks the right item.
            table->sortByColumn(column, order);
            table->scrollTo(table->currentIndex());
        });
    }
}

// The point is in viewport coordinates, as indexAt expects and as the view's signal delivers it.
// Below the last row there is no index and no menu.
void ShowRowMenu(QAbstractItemView* view, const PickDemon& pick, const QPoint& at)
{
    const QModelIndex index = view->indexAt(at);
    if (!index.isValid())
        return;
    auto* menu = new QMenu(view);
    // popup below returns at once, so the menu must outlive this function; it deletes itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A model that does not know the role returns an invalid value. It is tested first because
    // toInt would make it 0, a real position, and the menu would offer the wrong demon.
    const int result = index.data(kResultRole).isValid() ? index.data(kResultRole).toInt() : -1;
    const int partner = index.data(kPartnerRole).isValid() ? index.data(kPartnerRole).toInt() : -1;
    // Captures by reference as it is used only within this call, while the inner handler copies
    // what it needs because it runs after the return.
    const auto offer = [&](const QString& text, int position) {
        QObject::connect(menu->addAction(text), &QAction::triggered, view, [view, pick, position] {
            PickAndShow(view, pick, position);
        });
    };
    if (result >= 0)
        offer(strings::kPickResult, result);
    if (partner >= 0)
        offer(strings::kPickPartner, partner);
    // The case of a CompendiumModel row, which answers neither role and stands for one demon. A
    // fusion row offers its result, its partner or both instead.
    if (result < 0 && partner < 0)
        offer(strings::kPickDemon, index.data(kPickRole).toInt());
    menu->addSeparator();
    if (auto* table = qobject_cast<QTableView*>(view); table && table->isSortingEnabled()) {
        AddSortItems(menu, table, index.column());
        menu->addSeparator();
    }
    // Read while the menu opens, so the copy is of the row that was clicked even if the table
    // changes before the item is chosen.
    const QString text = RowText(index);
    QObject::connect(menu->addAction(strings::kCopyRow), &QAction::triggered, view, [text] {
        QGuiApplication::clipboard()->setText(text);
    });
    menu->popup(view->viewport()->mapToGlobal(at));
}

} // namespace

void ForwardPicks(QAbstractItemView* view, PickDemon pick, const QString& hint)
{
    view->setToolTip(hint);
    view->setStatusTip(hint);
    // Qt sends activated for Enter and for the platform's opening click. The pick function is
    // copied into the handlers, so the caller need not keep it.
    QObject::connect(view, &QAbstractItemView::activated, view, [view, pick](const QModelIndex& index) {
        if (index.isValid())
            PickAndShow(view, pick, index.data(kPickRole).toInt());
    });
    // Without this policy the view does not send the signal connected below.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view, &QWidget::customContextMenuRequested, view, [view, pick](const QPoint& at) {
        ShowRowMenu(view, pick, at);
    });
}

void CopyRowOnCtrlC(QAbstractItemView* view)
{
    // Limited to the view that has the focus, so that two tables in one window can each have the
    // shortcut without making Ctrl+C ambiguous. The view's own handling would copy only the
    // current cell.
    auto* copy = new QShortcut(QKeySequence::Copy, view, nullptr, nullptr, Qt::WidgetShortcut);
    QObject::connect(copy, &QShortcut::activated, view, [view] {
        if (view->currentIndex().isValid())
            QGuiApplication::clipboard()->setText(RowText(view->currentIndex()));
    });
}

void SayWhenEmpty(QAbstractItemView* view, const QString& text)
{
    // A child of the viewport, so the text lies over the empty rows and leaves the headers in
    // sight.
    auto* label = new QLabel(text, view->viewport());
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    (new QVBoxLayout(view->viewport()))->addWidget(label);
    const QAbstractItemModel* model = view->model();
    // Keeps the model seen at this call; a view given another model later needs a new call. The
    // four signals below cover rows coming and going, resets and new layouts.
    const auto update = [label, model] { label->setVisible(model->rowCount() == 0); };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, label, update);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, label, update);
    QObject::connect(model, &QAbstractItemModel::modelReset, label, update);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, label, update);
    // Sets the first state, for which no signal has been sent.
    update();
}

// Makes the combo box accept typing and offers the demons that match. Its items must stand in
// level-list order, one for each entry, because the positions from OfferedEntries and EnteredEntry
// are used as its row numbers.
void TakeTypedNames(QComboBox* demons)
{
    // Must come first: a combo box that is not editable has no line edit, and takes no completer.
    demons->setEditable(true);
    // Enter would otherwise add the typed text as a new item, and the rows would no longer match
    // the level list.
    demons->setInsertPolicy(QComboBox::NoInsert);
    auto* matches = new DemonRowProxy(demons);
    matches->setSourceModel(demons->model());
    auto* completer = new QCompleter(matches, demons);
    // The proxy has matched already, in its own way.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setMaxVisibleItems(12);
    demons->setCompleter(completer);
    QLineEdit* edit = demons->lineEdit();
    // textEdited is sent for the user's typing only, so setting the text from code, as the last
    // handler does, opens no list of offers.
    QObject::connect(edit, &QLineEdit::textEdited, demons, [matches, completer](const QString& typed) {
        const std::string text = typed.trimmed().toStdString();
        // One flag for each entry makes the test of a row a single lookup. It is shared because a
        // std::function copies what it captures whenever it is copied.
        auto offered = std::make_shared<std::vector<bool>>(kLevelEntryCount);
        for (const int p : OfferedEntries(text))
            (*offered)[static_cast<std::size_t>(p)] = true;
        // The rows are narrowed before complete() below opens the list, which shows whatever the
        // proxy then holds.
        matches->SetPredicate([offered](int row) { return (*offered)[static_cast<std::size_t>(row)]; });
        // Offers shown for a text that matches something, none for one of spaces.
        if (EnteredEntry(text) >= 0)
            completer->complete();
    });
    QObject::connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), demons,
        [demons, matches](const QModelIndex& index) {
            // Goes back through two models: from the completer's own to the offers, then to the
            // combo box. The second offer is row 1 in the first two but may be row 140 in the
            // combo box, and that is the row to select.
            const QModelIndex row = matches->mapToSource(qobject_cast<const QAbstractProxyModel*>(index.model())
                    ? qobject_cast<const QAbstractProxyModel*>(index.model())->mapToSource(index)
                    : index);
            if (row.isValid())
                demons->setCurrentIndex(row.row());
        });
    // Enter on a typed name, no offer moved to, picks the demon of that very name,
    // or else the first one offered. Enter comes before the end of the editing below.
    QObject::connect(edit, &QLineEdit::returnPressed, demons, [demons, edit] {
        const int chosen = EnteredEntry(edit->text().trimmed().toStdString());
        // If nothing matches, the choice stays as it was and the next handler puts its name back.
        if (chosen >= 0)
            demons->setCurrentIndex(chosen);
    });
    // What was typed and not picked gives way to the demon chosen.
    QObject::connect(edit, &QLineEdit::editingFinished, demons, [demons] {
        // With no current item the text becomes empty, since itemText(-1) is.
        demons->setEditText(demons->itemText(demons->currentIndex()));
    });
}

// Groups are given as first and last logical column, both included. A column in no group is drawn
// as one cell of full height, so an empty list gives a plain header as tall as a grouped one.
GroupedHeader::GroupedHeader(std::vector<Group> groups, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_groups(std::move(groups))
{
    // As the table's own header is.
    setSectionsClickable(true);
}

// Doubles the height for grouped and ungrouped columns alike, for example from 20 to 40, to make
// room for the title row.
QSize GroupedHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    size.setHeight(2 * size.height());
    return size;
}

void GroupedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const auto group = std::find_if(m_groups.begin(), m_groups.end(),
        [logicalIndex](const Group& g) { return logicalIndex >= g.first && logicalIndex <= g.last; });
    if (group == m_groups.end()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // With an odd height the lower part gets the extra pixel: 41 gives 20 above and 21 below.
    const int half = rect.height() / 2;
    // The base class draws the column's own caption, with any sort arrow, in the lower half.
    QHeaderView::paintSection(painter, rect.adjusted(0, half, 0, 0), logicalIndex);
    // The group's title across all its columns, drawn here as far as this column reaches.
    const int left = sectionViewportPosition(group->first);
    // The edge just past the last column. With five columns of 40 from position 100, left is 100
    // and right is 260 + 40 = 300, so the band is 200 wide. Positions follow the scrolling, so
    // left can be negative.
    const int right = sectionViewportPosition(group->last) + sectionSize(group->last);
    QStyleOptionHeader band;
    initStyleOption(&band);
    band.rect = QRect(left, rect.top(), right - left, half);
    band.text = group->title;
    band.textAlignment = Qt::AlignCenter;
    band.position = QStyleOptionHeader::Middle;
    // The sort arrow belongs to a single column, which has it in the lower half.
    band.sortIndicator = QStyleOptionHeader::None;
    band.state |= QStyle::State_Raised;
    painter->save();
    // Qt paints one section at a time, so each column draws the whole band but lets only its own
    // slice through, and the slices join into one centred title. The clip is undone by restore, or
    // it would cut off what is painted next.
    painter->setClipRect(QRect(rect.left(), rect.top(), rect.width(), half));
    style()->drawControl(QStyle::CE_Header, &band, painter, this);
    painter->restore();
}

// Call it after the model and any replacement header are set, since it changes the headers and the
// sorting the table has at that moment.
void SetUpTable(QTableView* table)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then moves on to the next control instead of from cell to cell.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    // Sorts at once by the header's current indicator. The indicator of -1 set at the end takes
    // that back, so it must stay after this line.
    table->setSortingEnabled(true);
    table->verticalHeader()->hide();
    // Fixed rows of one height need no measuring, and keep the rows of two tables side by side
    // level with each other.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStretchLastSection(true);
    // Unsorted until the user clicks a header: the source's level-list order.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

namespace {

// Sees the key presses that reach the window itself, those that no control took.
class EscapeCloses final : public QObject {
public:
    // The window is also the parent, so the filter is deleted with it and m_window cannot outlive
    // its target.
    explicit EscapeCloses(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Escape with a modifier is left alone.
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                m_window->close();
                // Ends the event here, so the window does not handle the same key press a second
                // time.
                return true;
            }
        }
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

void SetUpToolWindow(QWidget* window, const QString& caption)
{
    // Without the flag a widget with a parent would be embedded in it. With it the window stands
    // alone yet keeps the parent, which PickAndShow and PlaceInScreen look for.
    window->setWindowFlag(Qt::Window);
    window->setWindowTitle(caption);
    window->setWindowIcon(AppIcon());
    window->setFont(DialogFont());
    // Closed as a dialog is, with Escape; the menu opens it again as it was left.
    window->installEventFilter(new EscapeCloses(window));
}

// Centres the window on its parent's window, or on the screen if it has none, then shifts it until
// the frame lies within the usable area.
void PlaceInScreen(QWidget* window, QSize preferred)
{
    const QWidget* navigator = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QScreen* screen = navigator ? navigator->screen() : window->screen();
    const QRect room = screen->availableGeometry();
    // The title bar and borders the window manager adds, as the navigator has them.
    QSize frame(16, 40);
    // A window manager's frame can be measured only on a window already shown and decorated. Until
    // then the assumed 16 by 40 stands.
    if (navigator && navigator->isVisible() && navigator->frameGeometry().height() > navigator->height())
        frame = navigator->frameGeometry().size() - navigator->size();
    // The minimum is applied last and so wins on a small screen. In a room of 1024 by 728 with a
    // frame of 16 by 40, a preferred 1100 by 620 becomes 1008 by 620.
    const QSize size = preferred.boundedTo(room.size() - frame).expandedTo(window->minimumSizeHint());
    window->resize(size);
    // Includes the frame, because move() places a top-level window by its frame's corner.
    QRect placed(QPoint(), size + frame);
    placed.moveCenter(navigator ? navigator->frameGeometry().center() : room.center());
    // QRect's right() is one less than left plus width, hence the + 1: in a room from 0 to 1919 a
    // frame 1116 wide may start at 804 at most. The max keeps clamp's upper bound from falling
    // below its lower one when the window is wider than the room; it then starts at the left edge.
    placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() + 1 - placed.width())));
    placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() + 1 - placed.height())));
    window->move(placed.topLeft());
}

// Turns a caption into what a screen reader should say: "Level(&L):" loses its shortcut, then its
// colon, and leaves "Level".
QString SpokenCaption(const QString& caption)
{
    QString spoken = caption;
    // The bracketed shortcut goes as a whole before single ampersands do; in the other order "(L)"
    // would be left in the text.
    spoken.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    spoken.remove(QLatin1Char('&'));
    // Repeats because several marks may end a caption, as the three full stops of "...".
    while (spoken.endsWith(QLatin1Char(':')) || spoken.endsWith(QStringLiteral("…")) || spoken.endsWith(QLatin1Char('.')))
        spoken.chop(1);
    return spoken;
}

// The buddy takes the focus when the label's shortcut key is pressed. Its accessible name is
// overwritten here, so a different one must be set afterwards.
QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    buddy->setAccessibleName(SpokenCaption(text));
    return label;
}

// Fills the race box as well as laying out the row, so call it once, before the box's data is
// read. The layout returned has no parent yet; the caller must put it into one.
QHBoxLayout* TextAndRaceFilters(QLineEdit* text, QComboBox* race, QWidget* parent)
{
    text->setClearButtonEnabled(true);
    race->addItem(strings::kAnyRace, -1);
    // The item's data is the race number, which a filter compares, and its text comes from the
    // race's first entry.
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
