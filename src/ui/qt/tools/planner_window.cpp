#include "ui/qt/tools/planner_window.h"

#include "data/level_index.h"
#include "data/special.h"
#include "plan/demon_filter.h"
#include "plan/fusion_planner.h"
#include "ui/qt/tools/demon_models.h"
#include "ui/qt/tools/planner_models.h"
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
#include <QTreeView>

namespace zephalon {

namespace {

constexpr int kHighestCap = 99;

// What the user is told of a plan: the number of fusions, or why there is no tree.
QString VerdictText(const Plan& plan, const PlanRequest& request)
{
    const QString target = NameText(request.target);
    const QString cap = QString::number(request.maxLevel.value_or(0));
    switch (plan.verdict) {
    case PlanVerdict::Found:
        return plan.Fusions() == 0 ? strings::kPlanOwnedTarget.arg(target) : strings::kPlanFound.arg(plan.Fusions());
    case PlanVerdict::TargetAboveCap:
        return strings::kPlanAboveCap.arg(target, cap);
    case PlanVerdict::SpecialTarget: {
        QStringList lines {strings::kPlanSpecial.arg(target)};
        for (const std::string_view line : SpecialRecipe(request.target))
            lines << QStringLiteral("　") + ToQString(line);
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

PlannerWindow::PlannerWindow(int entry, PickDemon pick, QWidget* parent)
    : QWidget(parent)
    , m_ownedModel(new OwnedListModel(m_owned, this))
    , m_ownedProxy(new DemonRowProxy(this))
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
    , m_tree(new QTreeView(this))
{
    SetUpToolWindow(this, strings::kPlannerCaption);
    m_owned.Load();

    m_filter->setClearButtonEnabled(true);
    m_ownedProxy->setSourceModel(m_ownedModel);
    m_ownedList->setModel(m_ownedProxy);
    m_ownedList->setUniformItemSizes(true);
    m_ownedList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ForwardPicks(m_ownedList, pick);

    for (const Demon d : g_LevelIndex)
        m_target->addItem(ToQString(LevelLabel(d)));
    m_target->setCurrentIndex(entry);
    m_cap->setRange(1, kHighestCap);
    m_cap->setValue(kHighestCap);
    m_cap->setEnabled(false);
    m_verdict->setTextFormat(Qt::PlainText);
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_tree->setModel(m_plan);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setUniformRowHeights(true);
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(PlanTreeModel::DemonColumn, QHeaderView::Stretch);
    m_tree->header()->setSectionResizeMode(PlanTreeModel::HowColumn, QHeaderView::ResizeToContents);
    ForwardPicks(m_tree, std::move(pick));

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
    planSide->addWidget(m_verdict);
    planSide->addWidget(m_tree, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(ownedSide, 2);
    layout->addSpacing(8);
    layout->addLayout(planSide, 3);

    setTabOrder(m_filter, m_ownedOnly);
    setTabOrder(m_ownedOnly, m_ownedList);
    setTabOrder(m_ownedList, m_clear);
    setTabOrder(m_clear, m_target);
    setTabOrder(m_target, m_capOn);
    setTabOrder(m_capOn, m_cap);
    setTabOrder(m_cap, m_tree);

    connect(m_filter, &QLineEdit::textChanged, this, &PlannerWindow::RefilterOwned);
    connect(m_ownedOnly, &QCheckBox::toggled, this, &PlannerWindow::RefilterOwned);
    connect(m_ownedModel, &OwnedListModel::OwnedChanged, this, &PlannerWindow::OwnedChanged);
    connect(m_clear, &QPushButton::clicked, m_ownedModel, &OwnedListModel::ClearAll);
    connect(m_target, &QComboBox::currentIndexChanged, this, &PlannerWindow::Replan);
    connect(m_capOn, &QCheckBox::toggled, m_cap, &QWidget::setEnabled);
    connect(m_capOn, &QCheckBox::toggled, this, &PlannerWindow::Replan);
    connect(m_cap, &QSpinBox::valueChanged, this, &PlannerWindow::Replan);
    m_ownedCount->setText(strings::kOwnedCount.arg(m_owned.Count()));
    Replan();
    resize(900, 560);
}

void PlannerWindow::RefilterOwned()
{
    DemonCriteria criteria;
    criteria.text = m_filter->text().toStdString();
    const DemonFilter filter(criteria);
    const bool ownedOnly = m_ownedOnly->isChecked();
    m_ownedProxy->SetPredicate([this, filter, ownedOnly](int row) {
        const Demon demon = g_LevelIndex[row];
        return filter.Accepts(demon) && (!ownedOnly || m_owned.Owns(demon));
    });
}

void PlannerWindow::OwnedChanged()
{
    m_owned.Save();
    if (m_ownedOnly->isChecked())
        RefilterOwned();
    m_ownedCount->setText(strings::kOwnedCount.arg(m_owned.Count()));
    Replan();
}

void PlannerWindow::Replan()
{
    PlanRequest request {g_LevelIndex[m_target->currentIndex()], m_owned.Demons(), std::nullopt};
    if (m_capOn->isChecked())
        request.maxLevel = m_cap->value();
    const Plan plan = PlanFusions(request);
    m_plan->SetPlan(plan);
    m_tree->expandAll();
    m_verdict->setText(VerdictText(plan, request));
}

} // namespace zephalon
