// The window's answer to a user's action, against the bare cost of showing it.
//
// Each action is a real mouse click: on a line of the member list (at the centre
// of its rectangle on the viewport) or on the reverse button. Two times are taken:
// "update", from the click until it has been handled and every list and pane holds
// its new lines, and the benchmark's own time, which goes on until the event loop
// has nothing left to do, so that it also holds laying out the lists and repainting.
//
// The bare cost is the same click on a second form, made as the program makes it
// but cut off from its handling and shown on its own, answered with no controller
// by plain calls on its widgets: each list written by the action cleared and
// refilled in one call, each edit whose text changes and each caption set once,
// then the same run of the event loop. Which controls an action writes, and what
// they end up holding, comes from the same controller driven over the in-memory form.
#include "bench_report.h"
#include "form/control_ids.h"
#include "search/event_map.h"
#include "ui/qt/form_widgets.h"
#include "headless/headless_form.h"
#include "ui/qt/korvo_app.h"
#include "ui/qt/main_frame.h"
#include "search/navigator.h"
#include "private_environment.h"
#include "ui/qt/qt_navigator_form.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStringList>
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

// Brings the line into view, so that a click can reach it.
void Reveal(QListWidget* list, int row)
{
    list->scrollToItem(list->item(row));
}

void ClickLine(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
}

void ClickButton(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

QStringList Lines(const std::vector<std::string>& lines)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        texts.append(Text(line));
    return texts;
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

    void Reveal(int listId, int row) const { zephalon::Reveal(List(listId), row); }
    void ClickLine(int listId, int row) const { zephalon::ClickLine(List(listId), row); }
    void ClickButton(int id) const { zephalon::ClickButton(Form().Control(id)); }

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

// A second form, as the program makes it, cut off from its own handling: its
// widgets are filled by plain calls on them, with no controller behind them.
class BareForm {
public:
    BareForm()
    {
        m_form.setAutoFillBackground(true);
        for (const QtNavigatorForm::Placed& p : m_form.Controls()) {
            QObject::disconnect(p.widget, nullptr, &m_form, nullptr);
            if (auto* combo = qobject_cast<QComboBox*>(p.widget))
                QObject::disconnect(combo->lineEdit(), nullptr, &m_form, nullptr);
            if (auto* list = qobject_cast<ListBox*>(p.widget))
                QObject::connect(list, &QListWidget::itemSelectionChanged, [this] { Answer(); });
            if (auto* button = qobject_cast<QPushButton*>(p.widget))
                QObject::connect(button, &QPushButton::clicked, [this] { Answer(); });
        }
        m_form.show();
        if (!QTest::qWaitForWindowExposed(&m_form))
            std::fprintf(stderr, "window_bench: the bare window did not open\n");
    }

    // What a pick in a list or a press of a button runs, in place of the form's notifications.
    void SetAnswer(std::function<void()> answer) { m_answer = std::move(answer); }

    QWidget* Control(int id) const { return m_form.Control(id); }
    ListBox* List(int id) const { return qobject_cast<ListBox*>(Control(id)); }

    // Puts into the widgets what the writes leave behind, each control once.
    void Apply(const Writes& writes)
    {
        for (const ControlWrite& w : writes) {
            QWidget* widget = Control(w.id);
            if (auto* list = qobject_cast<ListBox*>(widget)) {
                const QSignalBlocker blocker(list);
                if (w.content) {
                    list->clear();
                    list->addItems(Lines(w.lines));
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
                    combo->addItems(Lines(w.lines));
                }
                if (w.content || w.select)
                    combo->setCurrentIndex(w.selected);
            } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                const QString text = Text(w.value);
                if (w.text && edit->text() != text)
                    edit->setText(text);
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
    void Answer()
    {
        if (m_answer)
            m_answer();
    }

    QtNavigatorForm m_form;
    std::function<void()> m_answer;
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
    // The member list too, which the user clicks.
    std::set<int> shown = Written({&writes.previous, &writes.pick});
    shown.insert(IDC_RACE_MEMBERS);
    writes.before = atRace.Snapshot(shown);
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
    BareForm& bare = *g_bare;
    const PickWrites writes = RecordPick(d);
    bare.Apply(writes.before);
    ListBox* members = bare.List(IDC_RACE_MEMBERS);
    Reveal(members, d.slot);
    Reveal(members, PreviousSlot(d));
    bare.SetAnswer([&] { bare.Apply(members->SelectedRow() == d.slot ? writes.pick : writes.previous); });
    Settle();
    Clock::duration update {};
    for (auto _ : state) {
        state.PauseTiming();
        ClickLine(members, PreviousSlot(d));
        Settle();
        state.ResumeTiming();
        Measure([&] { ClickLine(members, d.slot); }, update);
    }
    bare.SetAnswer(nullptr);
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
    BareForm& bare = *g_bare;
    const ReverseWrites writes = RecordReverse();
    bare.Apply(writes.before);
    std::size_t n = 0;
    bare.SetAnswer([&] { bare.Apply(writes.toggles[n++ % 2]); });
    Settle();
    Clock::duration update {};
    for (auto _ : state)
        Measure([&] { ClickButton(bare.Control(IDC_REVERSE)); }, update);
    bare.SetAnswer(nullptr);
    ReportUpdate(state, update);
}

} // namespace
} // namespace zephalon

int main(int argc, char** argv)
{
    using namespace zephalon;
    const PrivateEnvironment environment;
    if (!environment.Ready())
        return 1;
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);

    Window window;
    BareForm bare;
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
