// The tool windows' answer to the user, against a bare QSortFilterProxyModel
// showing the same rows.
//
// A filter keystroke: one key typed into the compendium's name and skill filter
// ("じ", which the filter folds to ジ) or erased again, until the table shows the
// rows left. The bare side is the same keystroke ("ジ") in a plain line edit of a
// window of the same size, whose text goes straight to setFilterFixedString of a
// plain proxy over a table model holding the compendium's texts as strings, with
// one hidden column of each demon's name and skills, where the proxy looks.
//
// A forward table: the next or previous demon picked with the arrow keys in the
// forward-fusion window, until its 167 rows are shown with their columns fitted.
// The bare side is the same key in a plain combo box whose pick swaps a table
// model, holding the same rows as strings made beforehand, under a plain proxy,
// and fits the columns.
//
// Two times for each: "update", until the key has been handled, and the
// benchmark's own, which goes on until the event loop has laid out and repainted
// everything.
#include "bench_report.h"
#include "bench_screen.h"
#include "event_loop_timing.h"
#include "private_environment.h"
#include "ui/qt/tools/compendium_window.h"
#include "ui/qt/tools/demon_models.h"
#include "ui/qt/tools/forward_window.h"
#include "ui/qt/shell/korvo_app.h"
#include "ui/qt/shell/main_frame.h"

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace zephalon {
namespace {

using bench::Clock;
using bench::Measure;
using bench::ReportUpdate;
using bench::Settle;

// The demon the forward table starts from, and the one the down arrow picks.
constexpr int kForwardEntry = 80;

void Press(QWidget* widget, Qt::Key key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Types the text when the edit is empty, erases it otherwise.
void Keystroke(QLineEdit* edit, const QString& text)
{
    if (edit->text().isEmpty())
        Press(edit, Qt::Key_unknown, text);
    else
        Press(edit, Qt::Key_Backspace);
}

// The next entry when at `entry`, back to it otherwise.
void Step(QComboBox* combo, int entry)
{
    Press(combo, combo->currentIndex() == entry ? Qt::Key_Down : Qt::Key_Up);
}

QStringList Column(const QAbstractItemModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

using Rows = std::vector<QStringList>;

Rows TextsOf(const QAbstractItemModel& model)
{
    Rows rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows.push_back(cells);
    }
    return rows;
}

// Rows of strings with their headers, swapped whole.
class TextTable final : public QAbstractTableModel {
public:
    TextTable(QStringList headers, const Rows* rows)
        : m_headers(std::move(headers))
        , m_rows(rows)
    {
    }

    void Show(const Rows* rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows->size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return (*m_rows)[static_cast<std::size_t>(index.row())][index.column()];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return m_headers[section];
    }

private:
    QStringList m_headers;
    const Rows* m_rows;
};

QStringList Headers(const QAbstractItemModel& model)
{
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    return headers;
}

// A window of the given size with one input above one table.
class BareWindow {
public:
    BareWindow(QWidget* input, QAbstractItemModel* source, QSize size)
        : m_input(input)
        , m_source(source)
    {
        m_window.setFont(QApplication::font());
        auto* layout = new QVBoxLayout(&m_window);
        input->setParent(&m_window);
        layout->addWidget(input);
        m_proxy.setSourceModel(source);
        m_table.setModel(&m_proxy);
        layout->addWidget(&m_table);
        m_window.resize(size);
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            std::fprintf(stderr, "tool_window_bench: a bare window did not open\n");
    }

    QSortFilterProxyModel& Proxy() { return m_proxy; }
    QTableView& Table() { return m_table; }

private:
    QWidget m_window;
    QWidget* m_input;
    QAbstractItemModel* m_source;
    QSortFilterProxyModel m_proxy;
    QTableView m_table;
};

struct Program {
    CKorvoApp app;
    CompendiumWindow* compendium = nullptr;
    ForwardWindow* forward = nullptr;

    bool Start()
    {
        if (!app.InitInstance({QStringLiteral("zephalon")}))
            return false;
        for (QAction* menu : app.MainFrame()->menuBar()->actions()) {
            if (menu->menu() && menu->text() == QStringLiteral("ﾂｰﾙ(&T)")) {
                menu->menu()->actions().at(0)->trigger();
                menu->menu()->actions().at(1)->trigger();
            }
        }
        compendium = app.MainFrame()->Compendium();
        forward = app.MainFrame()->Forward();
        if (!compendium || !forward || !QTest::qWaitForWindowExposed(compendium)
            || !QTest::qWaitForWindowExposed(forward))
            return false;
        forward->DemonChoice()->setCurrentIndex(kForwardEntry);
        return true;
    }
};

Program* g_program = nullptr;

constexpr int kNameColumn = 2;
constexpr int kFirstSkillColumn = 20;

// The compendium's texts, and the hidden column the bare proxy filters on.
struct BareCompendium {
    Rows rows;
    TextTable model;
    QLineEdit* edit = new QLineEdit;
    BareWindow window;

    explicit BareCompendium(const CompendiumWindow& program)
        : rows(WithSearchColumn(TextsOf(*program.Table()->model())))
        , model(Headers(*program.Table()->model()) << QString(), &rows)
        , window(edit, &model, program.size())
    {
        window.Proxy().setFilterKeyColumn(static_cast<int>(rows.front().size()) - 1);
        window.Table().hideColumn(static_cast<int>(rows.front().size()) - 1);
        window.Table().resizeColumnsToContents();
        QObject::connect(edit, &QLineEdit::textChanged, &window.Proxy(), &QSortFilterProxyModel::setFilterFixedString);
    }

    static Rows WithSearchColumn(Rows rows)
    {
        for (QStringList& row : rows)
            row << (QStringList {row[kNameColumn]} + row.mid(kFirstSkillColumn, 9)).join(QLatin1Char('\n'));
        return rows;
    }
};

struct BareForward {
    std::vector<Rows> tables; // at the entry and the next
    TextTable model;
    QComboBox* combo = new QComboBox;
    BareWindow window;

    explicit BareForward(ForwardWindow& program)
        : tables(TablesOf(program))
        , model(Headers(*program.Table()->model()), &tables[0])
        , window(combo, &model, program.size())
    {
        for (int i = 0; i < program.DemonChoice()->count(); ++i)
            combo->addItem(program.DemonChoice()->itemText(i));
        combo->setCurrentIndex(kForwardEntry);
        window.Table().resizeColumnsToContents();
        QObject::connect(combo, &QComboBox::currentIndexChanged, [this](int index) {
            model.Show(&tables[index == kForwardEntry ? 0 : 1]);
            window.Table().resizeColumnsToContents();
        });
    }

    static std::vector<Rows> TablesOf(ForwardWindow& program)
    {
        std::vector<Rows> tables;
        for (const int entry : {kForwardEntry, kForwardEntry + 1}) {
            program.DemonChoice()->setCurrentIndex(entry);
            tables.push_back(TextsOf(*program.Table()->model()));
        }
        program.DemonChoice()->setCurrentIndex(kForwardEntry);
        return tables;
    }
};

BareCompendium* g_bareCompendium = nullptr;
BareForward* g_bareForward = nullptr;

void BM_CompendiumKeystroke(benchmark::State& state)
{
    CompendiumWindow& window = *g_program->compendium;
    window.TextFilter()->clear();
    Settle();
    Clock::duration update {};
    for (auto _ : state)
        Measure([&] { Keystroke(window.TextFilter(), QStringLiteral("じ")); }, update);
    // The same rows as the bare proxy shows for ジ.
    if (window.TextFilter()->text().isEmpty())
        Keystroke(window.TextFilter(), QStringLiteral("じ"));
    Keystroke(g_bareCompendium->edit, QStringLiteral("ジ"));
    if (g_bareCompendium->edit->text().isEmpty())
        Keystroke(g_bareCompendium->edit, QStringLiteral("ジ"));
    if (Column(*window.Table()->model(), kNameColumn) != Column(g_bareCompendium->window.Proxy(), kNameColumn))
        state.SkipWithError("the compendium and the bare proxy show different rows");
    ReportUpdate(state, update);
    state.SetLabel(std::to_string(window.Table()->model()->rowCount()) + " of 168 rows");
    window.TextFilter()->clear();
}

void BM_BareKeystroke(benchmark::State& state)
{
    QLineEdit* edit = g_bareCompendium->edit;
    edit->clear();
    Settle();
    Clock::duration update {};
    for (auto _ : state)
        Measure([&] { Keystroke(edit, QStringLiteral("ジ")); }, update);
    ReportUpdate(state, update);
    edit->clear();
}

void BM_ForwardTable(benchmark::State& state)
{
    ForwardWindow& window = *g_program->forward;
    Settle();
    Clock::duration update {};
    for (auto _ : state)
        Measure([&] { Step(window.DemonChoice(), kForwardEntry); }, update);
    const int shown = window.DemonChoice()->currentIndex() == kForwardEntry ? 0 : 1;
    if (TextsOf(*window.Table()->model()) != g_bareForward->tables[static_cast<std::size_t>(shown)])
        state.SkipWithError("the forward table and the bare proxy show different rows");
    ReportUpdate(state, update);
    state.SetLabel(window.DemonChoice()->currentText().toStdString());
}

void BM_BareForwardTable(benchmark::State& state)
{
    Settle();
    Clock::duration update {};
    for (auto _ : state)
        Measure([&] { Step(g_bareForward->combo, kForwardEntry); }, update);
    ReportUpdate(state, update);
}

} // namespace
} // namespace zephalon

int main(int argc, char** argv)
{
    using namespace zephalon;
    bench::ChooseScreenUnlessChosen();
    const PrivateEnvironment environment;
    if (!environment.Ready())
        return 1;
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);

    Program program;
    if (!program.Start()) {
        std::fprintf(stderr, "tool_window_bench: the program's tool windows did not open\n");
        return 1;
    }
    BareCompendium bareCompendium(*program.compendium);
    BareForward bareForward(*program.forward);
    g_program = &program;
    g_bareCompendium = &bareCompendium;
    g_bareForward = &bareForward;

    benchmark::RegisterBenchmark("BM_CompendiumKeystroke", BM_CompendiumKeystroke)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_BareKeystroke", BM_BareKeystroke)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_ForwardTable", BM_ForwardTable)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_BareForwardTable", BM_BareForwardTable)->Unit(benchmark::kMicrosecond);

    bench::Results results;
    if (!bench::RunBenchmarks(argc, argv, results, bench::kInterleavedRepetitions))
        return 1;

    // The goals against one frame: the filtering itself a small part of it, and all
    // the window then shows within it.
    const auto report = [&](const char* heading, const std::function<double(const std::string&)>& seconds,
                            double keystrokeFrames, double forwardFrames) {
        bench::PrintHeading(heading);
        const double keystroke = seconds("BM_CompendiumKeystroke");
        const double forward = seconds("BM_ForwardTable");
        bench::PrintGoal("filter keystroke / bare proxy", keystroke / seconds("BM_BareKeystroke"), 1.5);
        bench::PrintGoal("forward table / bare proxy", forward / seconds("BM_BareForwardTable"), 2.0);
        bench::PrintGoal("filter keystroke / one 16.7 ms frame", keystroke / bench::kFrameSeconds, keystrokeFrames);
        bench::PrintGoal("forward table / one 16.7 ms frame", forward / bench::kFrameSeconds, forwardFrames);
    };
    report(
        "Tool windows against a bare proxy of the same rows, to the key handled",
        [&](const std::string& name) { return results.Counter(name, "update"); }, 0.1, 0.25);
    report(
        "The same, until laid out and repainted", [&](const std::string& name) { return results.Seconds(name); },
        1.0, 1.0);
    return 0;
}
