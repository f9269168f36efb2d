/*
 * Lets the user tick the demons they own, choose a target and an optional level cap, and shows a
 * plan of fusions that leads there. A change of any of these calls Replan, which cancels the
 * search under way and starts a new one on its own thread, so the window never waits while it is
 * open. When a thread finishes, its result is shown only if no later search has replaced it. The
 * Search object is shared by the window and the worker, which touches nothing else of the window.
 * Ticks are saved at each change, the filters and the window's place on hiding or destruction.
 */
#include "ui/qt/tools/planner_window.h"

#include "data/level_index.h"
#include "data/special.h"
#include "plan/demon_filter.h"
#include "plan/fusion_planner.h"
#include "ui/qt/tools/demon_models.h"
#include "ui/qt/tools/planner_models.h"
#include "ui/qt/form/spoken_names.h"
#include "ui/qt/tools/window_memory.h"
#include "ui/qt/tools/window_strings.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QShortcut>
#include <QSplitter>
#include <QThread>
#include <QTreeView>

#include <algorithm>

namespace zephalon {

namespace {

const QString kMemoryName = QStringLiteral("Planner");

// What the user is told of a plan: the number of steps, or why there are none.
QString VerdictText(const Plan& plan, const PlanRequest& request)
{
    const QString target = NameText(request.target);
    // Without a cap this reads 0, but only the two cap verdicts below put it in their text.
    const QString cap = QString::number(request.maxLevel.value_or(0));
    switch (plan.verdict) {
    case PlanVerdict::Found: {
        if (plan.steps.empty())
            return strings::kPlanOwnedTarget.arg(target);
        // Changes are steps too and are taken off the total: 7 steps with 2 changes are told as 5
        // fusions and 2 changes.
        const auto changes = std::count_if(plan.steps.begin(), plan.steps.end(), [](const PlanStep& s) { return s.IsChange(); });
        const QString found = changes == 0 ? strings::kPlanFound.arg(plan.Fusions())
                                           : strings::kPlanFoundWithChanges.arg(plan.Fusions() - changes).arg(changes);
        return plan.proven ? found : found + QLatin1Char('\n') + strings::kPlanNotProven.arg(kPlanSearchBound);
    }
    case PlanVerdict::TargetAboveCap:
        return strings::kPlanAboveCap.arg(target, cap);
    case PlanVerdict::SpecialTarget: {
        QStringList lines {strings::kPlanSpecial.arg(target)};
        for (const std::string_view line : SpecialRecipe(request.target))
            lines << QStringLiteral("　") + ToQString(line);
        // Drops blank lines at the end of the recipe; a line holding just the indent counts as
        // blank once trimmed. The loop relies on the first line having text, or the list would run
        // empty.
        while (lines.last().trimmed().isEmpty())
            lines.removeLast();
        return lines.join(QLatin1Char('\n'));
    }
    case PlanVerdict::Unreachable:
        return strings::kPlanUnreachable.arg(target);
    case PlanVerdict::UnreachableUnderCap:
        return strings::kPlanUnderCap.arg(target, cap);
    }
    return {};
}

} // namespace

// One search with its question, its stop flag and its answer. The request points at the flag
// inside the same object, so a Search must stay where it was made; it is held by shared_ptr and,
// because of the atomic, cannot be copied.
struct PlannerWindow::Search {
    explicit Search(PlanRequest asked)
        : request(std::move(asked))
    {
        request.cancelled = &cancelled;
    }

    PlanRequest request;
    // Set by the window's thread while the worker may be reading it, hence atomic.
    std::atomic<bool> cancelled {false};
    // Written by the worker and read by the window only after the thread has finished, so it needs
    // no lock.
    Plan plan;
};

// The filters this window keeps across runs, in the order they are put back.
template <typename Visit>
void PlannerWindow::ForEachRemembered(Visit visit) const
{
    visit(m_filter, QStringLiteral("Filter"));
    visit(m_ownedOnly, QStringLiteral("OwnedOnly"));
    // The level goes before its checkbox, so that a cap switched on by the restoring already has
    // its kept level.
    visit(m_cap, QStringLiteral("CapLevel"));
    visit(m_capOn, QStringLiteral("Cap"));
}

PlannerWindow::PlannerWindow(int entry, PickDemon pick, QWidget* parent)
    : QWidget(parent)
    , m_ownedModel(new OwnedListModel(m_owned, this))
    , m_ownedProxy(new DemonRowProxy(this))
    , m_stepsModel(new PlanStepsModel(this))
    , m_plan(new PlanTreeModel(this))
    , m_filter(new QLineEdit(this))
    , m_ownedOnly(new QCheckBox(strings::kOwnedOnly, this))
    , m_ownedList(new QListView(this))
    , m_ownedCount(new QLabel(this))
    , m_clear(new QPushButton(strings::kClearOwned, this))
    , m_target(new QComboBox(this))
    , m_capOn(new QCheckBox(strings::kPlanLevelCap, this))
    , m_cap(new QSpinBox(this))
    , m_verdict(new QLabel(this))
    , m_steps(new QListView(this))
    , m_tree(new QTreeView(this))
    , m_copy(new QPushButton(strings::kCopySteps, this))
{
    SetUpToolWindow(this, strings::kPlannerCaption);
    // Loaded before a view is attached, since the model sends no change signal for it.
    m_owned.Load();

    m_filter->setClearButtonEnabled(true);
    m_ownedProxy->setSourceModel(m_ownedModel);
    m_ownedList->setModel(m_ownedProxy);
    m_ownedList->setUniformItemSizes(true);
    m_ownedList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // This view and the steps list take copies of `pick`; the tree, the last to need it, may take
    // the original.
    ForwardPicks(m_ownedList, pick, strings::kHintDemons);
    SayWhenEmpty(m_ownedList, strings::kNoDemonMatches);

    for (const Demon d : g_LevelIndex)
        m_target->addItem(ToQString(LevelLabel(d)));
    // Set before Replan is connected, so it starts no search; the constructor calls Replan once
    // everything is in place.
    m_target->setCurrentIndex(entry);
    TakeTypedNames(m_target);
    m_cap->setRange(1, kMaxLevel);
    m_cap->setValue(kMaxLevel);
    // Matches the unticked checkbox; from the connection below on, the checkbox's signal keeps the
    // two in step.
    m_cap->setEnabled(false);
    // Plain text keeps the line breaks that VerdictText puts between its lines, and shows names as
    // they are rather than as markup.
    m_verdict->setTextFormat(Qt::PlainText);
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_steps->setAccessibleName(strings::kStepsName);
    m_tree->setAccessibleName(strings::kTreeName);
    m_cap->setAccessibleName(SpokenCaption(strings::kPlanLevelCap));
    m_capOn->setToolTip(strings::kLevelCapTip);
    m_ownedOnly->setToolTip(strings::kOwnedOnlyTip);
    m_clear->setToolTip(strings::kClearOwnedTip);
    m_copy->setToolTip(strings::kCopyStepsTip);
    m_steps->setModel(m_stepsModel);
    m_steps->setUniformItemSizes(true);
    m_steps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ForwardPicks(m_steps, pick, strings::kHintSteps);

    m_tree->setModel(m_plan);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setUniformRowHeights(true);
    // A double-click picks the demon, and only that; the arrows fold a branch.
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->header()->setStretchLastSection(false);
    // Resize modes are set by section, and the sections exist only once the tree has its model.
    // The demon column takes the spare width, the other one just what its texts need.
    m_tree->header()->setSectionResizeMode(PlanTreeModel::DemonColumn, QHeaderView::Stretch);
    m_tree->header()->setSectionResizeMode(PlanTreeModel::HowColumn, QHeaderView::ResizeToContents);
    ForwardPicks(m_tree, std::move(pick), strings::kHintDemons);
    for (QWidget* view : {static_cast<QWidget*>(m_steps), static_cast<QWidget*>(m_tree)}) {
        // Limited to the view that has the focus, so the two shortcuts do not compete for the same
        // keys and Ctrl+C in the filter or the verdict still copies the selected text there. Each
        // view owns its shortcut.
        auto* copy = new QShortcut(QKeySequence::Copy, view, nullptr, nullptr, Qt::WidgetShortcut);
        connect(copy, &QShortcut::activated, this, &PlannerWindow::CopyPlan);
    }

    auto* ownedSide = new QVBoxLayout;
    ownedSide->addWidget(BuddyLabel(strings::kOwnedDemons, m_ownedList, this));
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(BuddyLabel(strings::kOwnedFilter, m_filter, this));
    filterRow->addWidget(m_filter, 1);
    filterRow->addWidget(m_ownedOnly);
    ownedSide->addLayout(filterRow);
    ownedSide->addWidget(m_ownedList, 1);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(m_ownedCount, 1);
    countRow->addWidget(m_clear);
    ownedSide->addLayout(countRow);

    auto* planSide = new QVBoxLayout;
    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(BuddyLabel(strings::kPlanTarget, m_target, this));
    targetRow->addWidget(m_target);
    targetRow->addSpacing(12);
    targetRow->addWidget(m_capOn);
    targetRow->addWidget(m_cap);
    targetRow->addStretch(1);
    planSide->addLayout(targetRow);
    auto* verdictRow = new QHBoxLayout;
    verdictRow->addWidget(m_verdict, 1);
    verdictRow->addWidget(m_copy, 0, Qt::AlignTop);
    planSide->addLayout(verdictRow);
    auto* views = new QSplitter(Qt::Vertical, this);
    views->addWidget(m_steps);
    views->addWidget(m_tree);
    // Neither the steps nor the tree can be dragged down to nothing.
    views->setChildrenCollapsible(false);
    planSide->addWidget(views, 1);

    auto* layout = new QHBoxLayout(this);
    // Spare width is shared two to three between the owned demons and the plan: of 800 pixels, 320
    // and 480.
    layout->addLayout(ownedSide, 2);
    layout->addSpacing(8);
    layout->addLayout(planSide, 3);

    // The widgets were created in another order than they are laid out. Each call puts the second
    // widget right after the first, so the pairs have to follow the chain from its start.
    setTabOrder(m_filter, m_ownedOnly);
    setTabOrder(m_ownedOnly, m_ownedList);
    setTabOrder(m_ownedList, m_clear);
    setTabOrder(m_clear, m_target);
    setTabOrder(m_target, m_capOn);
    setTabOrder(m_capOn, m_cap);
    setTabOrder(m_cap, m_copy);
    setTabOrder(m_copy, m_steps);
    setTabOrder(m_steps, m_tree);

    connect(m_filter, &QLineEdit::textChanged, this, &PlannerWindow::RefilterOwned);
    connect(m_ownedOnly, &QCheckBox::toggled, this, &PlannerWindow::RefilterOwned);
    connect(m_ownedModel, &OwnedListModel::OwnedChanged, this, &PlannerWindow::OwnedChanged);
    connect(m_clear, &QPushButton::clicked, this, &PlannerWindow::AskToClearOwned);
    connect(m_copy, &QPushButton::clicked, this, &PlannerWindow::CopyPlan);
    connect(m_target, &QComboBox::currentIndexChanged, this, &PlannerWindow::Replan);
    connect(m_capOn, &QCheckBox::toggled, m_cap, &QWidget::setEnabled);
    connect(m_capOn, &QCheckBox::toggled, this, &PlannerWindow::Replan);
    connect(m_cap, &QSpinBox::valueChanged, this, &PlannerWindow::Replan);
    ShowOwnedCount();
    Replan();
    NameComboBoxesForScreenReaders(this);
    const WindowMemory kept(kMemoryName);
    // Put back after the connections, so that a kept filter or cap can take effect through its
    // signal; a search this starts replaces the one begun just above.
    ForEachRemembered([&kept](auto* widget, const QString& key) { kept.Restore(widget, key); });
    if (!kept.RestorePlace(this))
        PlaceInScreen(this, QSize(900, 560));
}

void PlannerWindow::RefilterOwned()
{
    DemonCriteria criteria;
    criteria.text = m_filter->text().toStdString();
    const DemonFilter filter(criteria);
    const bool ownedOnly = m_ownedOnly->isChecked();
    // The text filter and the checkbox state are copied, but ownership is read when a row is
    // tested. A tick changed later therefore needs a new call, which OwnedChanged makes.
    m_ownedProxy->SetPredicate([this, filter, ownedOnly](int row) {
        const Demon demon = g_LevelIndex[row];
        return filter.Accepts(demon) && (!ownedOnly || m_owned.Owns(demon));
    });
}

void PlannerWindow::OwnedChanged()
{
    m_owned.Save();
    // Without this checkbox a tick has no effect on which rows are shown, so filtering again would
    // be wasted.
    if (m_ownedOnly->isChecked())
        RefilterOwned();
    ShowOwnedCount();
    Replan();
}

// With nothing ticked there is nothing to untick.
void PlannerWindow::ShowOwnedCount()
{
    m_ownedCount->setText(strings::kOwnedCount.arg(m_owned.Count()));
    m_clear->setEnabled(m_owned.Count() > 0);
}

// Keeps a window that is still visible, then stops and collects the threads. Only the latest
// search needs cancelling, as Replan has cancelled those before it.
PlannerWindow::~PlannerWindow()
{
    if (isVisible())
        Keep();
    if (m_running)
        m_running->cancelled = true;
    for (QThread* thread : m_threads) {
        // A QThread must not be destroyed while it runs. The finished handlers are queued to this
        // thread, which is busy here, so none of them can change m_threads during the loop or
        // delete a thread a second time.
        thread->wait();
        delete thread;
    }
}

void PlannerWindow::hideEvent(QHideEvent* event)
{
    Keep();
    QWidget::hideEvent(event);
}

void PlannerWindow::Keep() const
{
    WindowMemory kept(kMemoryName);
    kept.KeepPlace(this);
    ForEachRemembered([&kept](auto* widget, const QString& key) { kept.Keep(widget, key); });
    kept.Store();
}

void PlannerWindow::AskToClearOwned()
{
    if (m_owned.Count() == 0)
        return;
    const auto answer = QMessageBox::question(this, strings::kPlannerCaption, strings::kAskClearOwned.arg(m_owned.Count()));
    // Any other answer, closing the box included, leaves the ticks alone. ClearAll reports through
    // OwnedChanged, which saves, recounts and plans again.
    if (answer == QMessageBox::Yes)
        m_ownedModel->ClearAll();
}

void PlannerWindow::CopyPlan()
{
    // Taken from the steps model, so the copy is the plan the list shows. With no steps the
    // clipboard keeps what it had.
    const Plan& plan = m_stepsModel->CurrentPlan();
    if (!plan.steps.empty())
        QGuiApplication::clipboard()->setText(ToQString(StepsText(plan)));
}

// Starts a search for what the widgets now say and returns at once. A cancelled search is not
// waited for: its thread stays in m_threads until it ends.
void PlannerWindow::Replan()
{
    // A search still running answers a question no longer asked.
    if (m_running)
        m_running->cancelled = true;
    // The box lists g_LevelIndex in order, so its index gives the target; it must have a current
    // entry. No maxLevel means no cap.
    PlanRequest request {g_LevelIndex[m_target->currentIndex()], m_owned.Demons(), std::nullopt};
    if (m_capOn->isChecked())
        request.maxLevel = m_cap->value();
    // Shared by m_running, the worker and the finished handler, so a search that has been replaced
    // lives on until its thread is done with it.
    auto search = std::make_shared<Search>(std::move(request));
    m_running = search;
    m_verdict->setText(strings::kPlanning);
    // Stays off until ShowPlan knows whether there are steps to copy.
    m_copy->setEnabled(false);
    QThread* thread = QThread::create([search] { search->plan = PlanFusions(search->request); });
    m_threads.push_back(thread);
    // With `this` as context the handler runs on the window's thread, where m_threads and the
    // widgets may be touched. It is connected before the start, so that a quick search cannot
    // finish unnoticed.
    connect(thread, &QThread::finished, this, [this, thread, search] {
        m_threads.erase(std::find(m_threads.begin(), m_threads.end(), thread));
        thread->deleteLater();
        // If the target changed during search 1, m_running already holds search 2: the first
        // thread is cleaned up, but its plan is not shown.
        if (m_running != search)
            return;
        m_running.reset();
        ShowPlan(*search);
    });
    thread->start();
}

void PlannerWindow::ShowPlan(const Search& search)
{
    m_stepsModel->SetPlan(search.plan);
    m_plan->SetPlan(search.plan);
    // Setting a plan resets the model, which folds the tree, so it is opened again each time.
    m_tree->expandAll();
    m_copy->setEnabled(!search.plan.steps.empty());
    // With nothing ticked there is nothing to plan from: say what to do first, where
    // ticking demons could make the target at all.
    const bool nothingOwned = search.request.owned.empty() && search.plan.verdict == PlanVerdict::Unreachable;
    // Judged by the demons the search was given, not by the present ticks. A special target still
    // gets its recipe here, even with nothing owned, because its verdict is a different one.
    m_verdict->setText(nothingOwned ? strings::kPlanNothingOwned : VerdictText(search.plan, search.request));
}

} // namespace zephalon
