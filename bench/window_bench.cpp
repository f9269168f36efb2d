// The window's answer to a user's action, against the bare cost of showing it.
//
// Each action is a real mouse click: on a line of the member list (at the centre
// of its rectangle on the viewport) or on the reverse button. Two times are taken:
// "update", from the click until it has been handled and every list and pane holds
// its new lines, and the benchmark's own time, which goes on until the event loop
// has nothing left to do, so that it also holds laying out the lists and repainting.
//
// The bare cost is the same lines and texts put into widgets of the same classes,
// at the same places in a window of the same size and font, with no controller:
// each list written by the action cleared and refilled line by line, each edit and
// caption set once, then the same run of the event loop. Which controls an action
// writes, and what they end up holding, comes from the same controller driven over
// the in-memory form.
#include "bench_report.h"
#include "control_ids.h"
#include "dialog_units.h"
#include "event_map.h"
#include "form_widgets.h"
#include "headless_form.h"
#include "korvo_app.h"
#include "main_frame.h"
#include "navigator.h"
#include "qt_navigator_form.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zephalon {
namespace {

struct Demon {
    const char* name;
    int race;
    int slot;
};

// The longest result list, a middling one, and a demon that shows its special recipe.
constexpr Demon kPicks[] = {{"ヨモツイクサ", 14, 5}, {"ジン", 6, 2}, {"ピクシー", 7, 8}};
// The reverse switch is pressed with the first race pair of this target chosen.
constexpr Demon kReverseTarget = kPicks[0];

// The member picked before each measured pick, so that every pick changes the target.
int PreviousSlot(const Demon& d)
{
    return d.slot > 0 ? d.slot - 1 : d.slot + 1;
}

QString Text(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What one action leaves in one control it writes.
struct ControlWrite {
    int id = 0;
    bool content = false; // the list or combo box was emptied and refilled
    std::vector<std::string> lines;
    bool select = false;
    int selected = -1;
    bool text = false;
    std::string value;
    bool check = false;
    bool checked = false;
    bool enable = false;
    bool enabled = true;
};
using Writes = std::vector<ControlWrite>;

// Passes the controller's calls to the in-memory form, noting which controls each kind of call reached.
class RecordingOps final : public ControlOps {
public:
    explicit RecordingOps(HeadlessForm& form)
        : m_form(form)
    {
    }

    void Clear() { m_touched.clear(); }

    // The controls written since Clear, with what they hold now.
    Writes Collect() const
    {
        Writes writes;
        for (const auto& [id, kinds] : m_touched) {
            const ControlState& state = *m_form.Control(id);
            ControlWrite w;
            w.id = id;
            w.content = kinds.content;
            w.lines = state.lines;
            w.select = kinds.select;
            w.selected = state.selected;
            w.text = kinds.text;
            w.value = state.text;
            w.check = kinds.check;
            w.checked = state.checked;
            w.enable = kinds.enable;
            w.enabled = state.enabled;
            writes.push_back(std::move(w));
        }
        return writes;
    }

    void ResetContent(int id) override
    {
        m_touched[id].content = true;
        m_form.ResetContent(id);
    }
    void AddString(int id, std::string_view text) override
    {
        m_touched[id].content = true;
        m_form.AddString(id, text);
    }
    void SetCurSel(int id, int index) override
    {
        m_touched[id].select = true;
        m_form.SetCurSel(id, index);
    }
    int GetCurSel(int id) const override { return m_form.GetCurSel(id); }
    int GetCount(int id) const override { return m_form.GetCount(id); }
    std::string GetLineText(int id, int index) const override { return m_form.GetLineText(id, index); }
    void SetCheck(int id, bool checked) override
    {
        m_touched[id].check = true;
        m_form.SetCheck(id, checked);
    }
    bool GetCheck(int id) const override { return m_form.GetCheck(id); }
    void SetRange(int id, int lower, int upper) override { m_form.SetRange(id, lower, upper); }
    void SetPos(int id, int pos) override
    {
        // The up-down control writes its position into its buddy, the cap value edit.
        m_touched[IDC_LEVEL_CAP_VALUE].text = true;
        m_form.SetPos(id, pos);
    }
    void SetText(int id, std::string_view text) override
    {
        m_touched[id].text = true;
        m_form.SetText(id, text);
    }
    std::string GetText(int id) const override { return m_form.GetText(id); }
    void Enable(int id, bool enabled) override
    {
        m_touched[id].enable = true;
        m_form.Enable(id, enabled);
    }

private:
    struct Kinds {
        bool content = false, select = false, text = false, check = false, enable = false;
    };
    HeadlessForm& m_form;
    std::map<int, Kinds> m_touched;
};

// The controller over the in-memory form, wired as the window wires it.
class Replica {
public:
    Replica()
    {
        m_form.SetNotificationSink([this](int id, int code) { DispatchNotification(m_view, id, code); });
        m_view.OnInitialUpdate();
    }

    // What `action` writes into the form.
    Writes Record(const std::function<void(HeadlessForm&)>& action)
    {
        m_ops.Clear();
        action(m_form);
        return m_ops.Collect();
    }

    // Everything the controls hold now, as writes that put it all in.
    Writes Snapshot(const std::set<int>& ids) const
    {
        Writes writes;
        for (const int id : ids) {
            const ControlState& state = *m_form.Control(id);
            writes.push_back({id, true, state.lines, true, state.selected, true, state.text, true, state.checked, true,
                state.enabled});
        }
        return writes;
    }

private:
    HeadlessForm m_form;
    RecordingOps m_ops {m_form};
    CKorvoView m_view {m_ops};
};

// Runs the event loop until it is idle: the lists laid out, everything repainted.
void Settle()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    while (dispatcher->processEvents(QEventLoop::AllEvents)) {
    }
}

// The program's window, started as the program starts it.
class Window {
public:
    Window()
    {
        if (!m_app.InitInstance({QStringLiteral("zephalon")}) || !QTest::qWaitForWindowExposed(m_app.MainFrame()))
            std::fprintf(stderr, "window_bench: the window did not open\n");
        Settle();
    }

    QtNavigatorForm& Form() const { return m_app.MainFrame()->Form(); }
    QListWidget* List(int id) const { return qobject_cast<QListWidget*>(Form().Control(id)); }

    void ChooseRace(int race)
    {
        auto* combo = qobject_cast<QComboBox*>(Form().Control(IDC_RACE));
        while (combo->currentIndex() < race)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > race)
            QTest::keyClick(combo, Qt::Key_Up);
        Settle();
    }

    // Brings the line into view, so that a click can reach it.
    void Reveal(int listId, int row) const { List(listId)->scrollToItem(List(listId)->item(row)); }

    void ClickLine(int listId, int row) const
    {
        QListWidget* list = List(listId);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
    }

    void ClickButton(int id) const
    {
        QWidget* button = Form().Control(id);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

    // The window shows what the in-memory form holds in every control the action wrote.
    bool Shows(const Writes& writes) const
    {
        for (const ControlWrite& w : writes) {
            QWidget* widget = Form().Control(w.id);
            if (auto* list = qobject_cast<QListWidget*>(widget)) {
                if (list->count() != static_cast<int>(w.lines.size()))
                    return false;
                for (int i = 0; i < list->count(); ++i) {
                    if (list->item(i)->text() != Text(w.lines[static_cast<std::size_t>(i)]))
                        return false;
                }
            } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                if (w.text && edit->text() != Text(w.value))
                    return false;
            }
        }
        return true;
    }

private:
    CKorvoApp m_app;
};

// Widgets of the form's classes at the form's places, filled with no controller behind them.
class BareForm {
public:
    explicit BareForm(const QtNavigatorForm& model)
        : m_model(model)
    {
        m_window.setFont(DialogFont());
        m_window.setFixedSize(model.size());
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            std::fprintf(stderr, "window_bench: the bare window did not open\n");
    }

    // Puts into the widgets what the writes leave behind, each control once.
    void Apply(const Writes& writes)
    {
        for (const ControlWrite& w : writes) {
            QWidget* widget = Widget(w.id);
            if (auto* list = qobject_cast<ListBox*>(widget)) {
                const QSignalBlocker blocker(list);
                if (w.content) {
                    list->clear();
                    for (const std::string& line : w.lines)
                        list->addItem(Text(line));
                }
                if (w.select) {
                    if (w.selected >= 0)
                        list->setCurrentRow(w.selected, QItemSelectionModel::ClearAndSelect);
                    else
                        list->clearSelection();
                }
            } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                if (w.content) {
                    combo->clear();
                    for (const std::string& line : w.lines)
                        combo->addItem(Text(line));
                }
                if (w.content || w.select)
                    combo->setCurrentIndex(w.selected);
            } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                if (w.text)
                    edit->setText(Text(w.value));
            } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
                if (w.text)
                    plain->setPlainText(Text(w.value));
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                if (w.text)
                    button->setText(Text(w.value));
                if (w.check)
                    button->setChecked(w.checked);
            }
            if (w.enable)
                widget->setEnabled(w.enabled);
        }
    }

private:
    QWidget* Widget(int id)
    {
        const auto it = m_widgets.find(id);
        if (it != m_widgets.end())
            return it->second;
        QWidget* model = m_model.Control(id);
        QWidget* widget;
        if (qobject_cast<ListBox*>(model)) {
            widget = new ListBox(&m_window);
        } else if (qobject_cast<QComboBox*>(model)) {
            auto* combo = new QComboBox(&m_window);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            widget = combo;
        } else if (qobject_cast<QLineEdit*>(model)) {
            widget = new QLineEdit(&m_window);
        } else if (qobject_cast<QPlainTextEdit*>(model)) {
            widget = new QPlainTextEdit(&m_window);
        } else if (qobject_cast<QCheckBox*>(model)) {
            widget = new QCheckBox(&m_window);
        } else if (qobject_cast<QPushButton*>(model)) {
            widget = new QPushButton(&m_window);
        } else {
            widget = new QWidget(&m_window);
        }
        widget->setGeometry(model->geometry());
        widget->setVisible(!model->isHidden());
        m_widgets.emplace(id, widget);
        return widget;
    }

    const QtNavigatorForm& m_model;
    QWidget m_window;
    std::map<int, QWidget*> m_widgets;
};

std::set<int> Written(std::initializer_list<const Writes*> writes)
{
    std::set<int> ids;
    for (const Writes* w : writes) {
        for (const ControlWrite& c : *w)
            ids.insert(c.id);
    }
    return ids;
}

using Clock = std::chrono::steady_clock;

// Times `action` into `update`, then lets the event loop finish the work it left.
void Measure(const std::function<void()>& action, Clock::duration& update)
{
    const Clock::time_point start = Clock::now();
    action();
    update += Clock::now() - start;
    Settle();
}

void ReportUpdate(benchmark::State& state, Clock::duration update)
{
    state.counters["update"] =
        benchmark::Counter(std::chrono::duration<double>(update).count(), benchmark::Counter::kAvgIterations);
}

Window* g_window = nullptr;
BareForm* g_bare = nullptr;

std::string PickName(const char* kind, const Demon& d)
{
    return std::string(kind) + "/" + std::to_string(d.race) + "." + std::to_string(d.slot);
}

// The writes of picking the previous member and then the demon, after choosing its race,
// and what the controls they reach held before.
struct PickWrites {
    Writes before;
    Writes previous;
    Writes pick;
};

PickWrites RecordPick(const Demon& d)
{
    Replica atRace;
    Replica replica;
    for (Replica* r : {&atRace, &replica})
        (void)r->Record([&](HeadlessForm& form) { (void)form.Pick(IDC_RACE, d.race); });
    PickWrites writes;
    writes.previous = replica.Record([&](HeadlessForm& form) { (void)form.Pick(IDC_RACE_MEMBERS, PreviousSlot(d)); });
    writes.pick = replica.Record([&](HeadlessForm& form) { (void)form.Pick(IDC_RACE_MEMBERS, d.slot); });
    writes.before = atRace.Snapshot(Written({&writes.previous, &writes.pick}));
    return writes;
}

std::string Label(const Demon& d, const Writes& writes)
{
    std::size_t results = 0;
    for (const ControlWrite& w : writes) {
        if (w.id == IDC_RESULTS)
            results = w.lines.size();
    }
    return std::string(d.name) + ": " + std::to_string(results) + " result lines";
}

void BM_WindowPick(benchmark::State& state, Demon d)
{
    Window& window = *g_window;
    const PickWrites writes = RecordPick(d);
    window.ChooseRace(d.race);
    window.Reveal(IDC_RACE_MEMBERS, d.slot);
    window.Reveal(IDC_RACE_MEMBERS, PreviousSlot(d));
    Clock::duration update {};
    for (auto _ : state) {
        state.PauseTiming();
        window.ClickLine(IDC_RACE_MEMBERS, PreviousSlot(d));
        Settle();
        state.ResumeTiming();
        Measure([&] { window.ClickLine(IDC_RACE_MEMBERS, d.slot); }, update);
    }
    if (!window.Shows(writes.pick))
        state.SkipWithError("the window does not show what the controller wrote");
    ReportUpdate(state, update);
    state.SetLabel(Label(d, writes.pick));
}

void BM_BarePick(benchmark::State& state, Demon d)
{
    const PickWrites writes = RecordPick(d);
    g_bare->Apply(writes.before);
    Settle();
    Clock::duration update {};
    for (auto _ : state) {
        state.PauseTiming();
        g_bare->Apply(writes.previous);
        Settle();
        state.ResumeTiming();
        Measure([&] { g_bare->Apply(writes.pick); }, update);
    }
    ReportUpdate(state, update);
    state.SetLabel(Label(d, writes.pick));
}

// The writes of the reverse switch turned on and then off again, the target's first pair
// chosen, and what the controls they reach held before.
struct ReverseWrites {
    Writes before;
    Writes toggles[2];
};

ReverseWrites RecordReverse()
{
    Replica replica;
    (void)replica.Record([](HeadlessForm& form) { (void)form.Pick(IDC_RACE, kReverseTarget.race); });
    (void)replica.Record([](HeadlessForm& form) { (void)form.Pick(IDC_RACE_MEMBERS, kReverseTarget.slot); });
    (void)replica.Record([](HeadlessForm& form) { (void)form.Pick(IDC_RACE_PAIRS, 0); });
    ReverseWrites writes;
    writes.toggles[0] = replica.Record([](HeadlessForm& form) { (void)form.Click(IDC_REVERSE); });
    writes.toggles[1] = replica.Record([](HeadlessForm& form) { (void)form.Click(IDC_REVERSE); });
    // Pressed twice, the switch is back where it was.
    writes.before = replica.Snapshot(Written({&writes.toggles[0], &writes.toggles[1]}));
    return writes;
}

void BM_WindowReverse(benchmark::State& state)
{
    Window& window = *g_window;
    const ReverseWrites writes = RecordReverse();
    window.ChooseRace(kReverseTarget.race);
    window.Reveal(IDC_RACE_MEMBERS, kReverseTarget.slot);
    window.ClickLine(IDC_RACE_MEMBERS, kReverseTarget.slot);
    window.Reveal(IDC_RACE_PAIRS, 0);
    window.ClickLine(IDC_RACE_PAIRS, 0);
    Settle();
    if (!window.Shows(writes.before))
        state.SkipWithError("the window does not show what the controller wrote");
    std::size_t n = 0;
    Clock::duration update {};
    for (auto _ : state) {
        Measure([&] { window.ClickButton(IDC_REVERSE); }, update);
        ++n;
    }
    // An odd number of presses leaves the switch on.
    if (!window.Shows(writes.toggles[(n + 1) % 2]))
        state.SkipWithError("the window does not show what the controller wrote");
    // Leave the switch as it was found.
    if (n % 2 == 1) {
        window.ClickButton(IDC_REVERSE);
        Settle();
    }
    ReportUpdate(state, update);
}

void BM_BareReverse(benchmark::State& state)
{
    const ReverseWrites writes = RecordReverse();
    g_bare->Apply(writes.before);
    Settle();
    std::size_t n = 0;
    Clock::duration update {};
    for (auto _ : state)
        Measure([&] { g_bare->Apply(writes.toggles[n++ % 2]); }, update);
    ReportUpdate(state, update);
}

} // namespace
} // namespace zephalon

int main(int argc, char** argv)
{
    using namespace zephalon;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The recent-file list and runtime files stay out of the user's own.
    QTemporaryDir runtime;
    QTemporaryDir config;
    if (!runtime.isValid() || !config.isValid())
        return 1;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);

    Window window;
    BareForm bare(window.Form());
    g_window = &window;
    g_bare = &bare;

    std::vector<std::string> picks;
    for (const Demon& d : kPicks) {
        picks.push_back(PickName("BM_WindowPick", d));
        benchmark::RegisterBenchmark(picks.back().c_str(), BM_WindowPick, d)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(PickName("BM_BarePick", d).c_str(), BM_BarePick, d)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_WindowReverse", BM_WindowReverse)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_BareReverse", BM_BareReverse)->Unit(benchmark::kMicrosecond);

    bench::Results results;
    if (!bench::RunBenchmarks(argc, argv, results))
        return 1;

    struct Action {
        std::string what, window, bare;
    };
    std::vector<Action> actions;
    for (const Demon& d : kPicks)
        actions.push_back({std::string("pick ") + d.name, PickName("BM_WindowPick", d), PickName("BM_BarePick", d)});
    actions.push_back({"reverse switch", "BM_WindowReverse", "BM_BareReverse"});

    bench::PrintHeading("Window actions against the bare widget cost, to the lists and panes updated");
    double worst = 0;
    for (const Action& a : actions) {
        const double update = results.Counter(a.window, "update");
        bench::PrintGoal(a.what + " / bare", update / results.Counter(a.bare, "update"), 1.3);
        worst = std::max(worst, update);
    }
    bench::PrintGoal("worst action / one 16.7 ms frame", worst / bench::kFrameSeconds, 0.25);

    bench::PrintHeading("The same, until laid out and repainted");
    worst = 0;
    for (const Action& a : actions) {
        const double seconds = results.Seconds(a.window);
        bench::PrintGoal(a.what + " / bare", seconds / results.Seconds(a.bare), 1.3);
        worst = std::max(worst, seconds);
    }
    bench::PrintGoal("worst action / one 16.7 ms frame", worst / bench::kFrameSeconds, 1.0);
    return 0;
}
