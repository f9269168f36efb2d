// The window's answer to a user's action, against the least widget work that
// shows the same.
//
// Each action is a real mouse click: on a line of the member list (at the centre
// of its rectangle on the viewport) or on the reverse button. Two times are taken:
// "update", from the click until it has been handled and every list and pane holds
// its new lines, and the benchmark's own time, which goes on until the event loop
// has nothing left to do, so that it also holds laying out the lists and repainting.
//
// Two floors answer the same click with no controller, by plain calls on widgets:
// - a second form, made as the program makes it but cut off from its handling and
//   shown on its own, written only where the action changes what it shows: a list
//   whose lines change is cleared and refilled in one call, one whose lines stay
//   is not touched but for its selection, and each text, check and enabled state
//   that changes is set once; a pane field the form draws, or a hidden edit it keeps
//   as its text, is written through the form and never made an edit, as the program
//   keeps it. After
//   each action it must show what the program's form shows, texts and pixels;
// - one list alone, at the result list's place in a window of the form's size,
//   filled in one call with the same result lines by a click on a member list
//   beside it: Qt's own list widget, its lines drawn by the style as Qt draws
//   them (and, for comparison only, the form's list box with its own drawing).
// Which controls an action writes, and what they end up holding, comes from the
// same controller driven over the in-memory form.
#include "bench_report.h"
#include "bench_screen.h"
#include "event_loop_timing.h"
#include "form/control_ids.h"
#include "search/event_map.h"
#include "ui/qt/form/dialog_units.h"
#include "ui/qt/form/form_widgets.h"
#include "headless/headless_form.h"
#include "ui/qt/shell/korvo_app.h"
#include "ui/qt/shell/main_frame.h"
#include "search/navigator.h"
#include "private_environment.h"
#include "ui/qt/form/qt_navigator_form.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTest>

#include <algorithm>
#include <array>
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

using bench::Clock;
using bench::Measure;
using bench::ReportUpdate;
using bench::Settle;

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

    int GetCount(int id) const override { return m_form.GetCount(id); }
    std::string GetLineText(int id, int index) const override { return m_form.GetLineText(id, index); }
    void SetCheck(int id, bool checked) override
    {
        m_touched[id].check = true;
        m_form.SetCheck(id, checked);
    }
    void SetRange(int id, int lower, int upper) override { m_form.SetRange(id, lower, upper); }
    void SetPos(int id, int pos) override
    {
        // The up-down control writes its position into its buddy, the cap value edit.
        m_touched[IDC_LEVEL_CAP_VALUE].text = true;
        m_form.SetPos(id, pos);
    }
    std::string GetText(int id) const override { return m_form.GetText(id); }

private:
    void EmptyLines(int id) override
    {
        m_touched[id].content = true;
        m_form.ResetContent(id);
    }
    void SelectLine(int id, int index) override
    {
        m_touched[id].select = true;
        m_form.SetCurSel(id, index);
    }
    int SelectedLine(int id) const override { return m_form.GetCurSel(id); }
    bool ReadCheck(int id) const override { return m_form.GetCheck(id); }
    void WriteEnabled(int id, bool enabled) override
    {
        m_touched[id].enable = true;
        m_form.Enable(id, enabled);
    }
    void WriteText(int id, std::string_view text) override
    {
        m_touched[id].text = true;
        m_form.SetText(id, text);
    }
    void AppendLine(int id, std::string_view text) override
    {
        m_touched[id].content = true;
        m_form.AddString(id, text);
    }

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
        RouteNotifications(m_form, m_view);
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

// Of the writes `after`, only those that change what the controls held in `before`.
Writes Changes(const Writes& before, const Writes& after)
{
    Writes changes;
    for (ControlWrite w : after) {
        const auto held = std::find_if(before.begin(), before.end(), [&](const ControlWrite& b) { return b.id == w.id; });
        if (held != before.end()) {
            if (w.content && held->lines == w.lines) {
                // Unchanged lines stay; a refill would have left nothing selected.
                w.content = false;
                w.select = w.select || held->selected != w.selected;
            }
            w.select = w.select && (w.content || held->selected != w.selected);
            w.text = w.text && held->value != w.value;
            w.check = w.check && held->checked != w.checked;
            w.enable = w.enable && held->enabled != w.enabled;
        }
        if (w.content || w.select || w.text || w.check || w.enable)
            changes.push_back(std::move(w));
    }
    return changes;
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

// What a control shows the user, read from a form without making an edit of a
// field the form still draws or of a hidden edit it keeps as its text.
struct Shown {
    bool drawn = false; // a field or an empty list the form draws, or a hidden edit it keeps
    QRect place;
    QStringList lines; // a list's or combo box's
    int selected = -1;
    QString text;
    bool checked = false;
    bool enabled = true;
    bool operator==(const Shown&) const = default;
};

Shown ShownIn(const QtNavigatorForm& form, int id)
{
    Shown shown;
    for (const auto* fields : {&form.Fields(), &form.KeptHidden()}) {
        const auto field = std::find_if(
            fields->begin(), fields->end(), [id](const QtNavigatorForm::Field& f) { return f.descriptor->id == id; });
        if (field != fields->end() && !field->edit) {
            shown.drawn = true;
            shown.place = field->place;
            shown.text = field->text;
            shown.enabled = field->enabled;
            return shown;
        }
    }
    for (const QtNavigatorForm::DrawnList& l : form.DrawnLists()) {
        if (l.descriptor->id == id && !l.lines->Made()) {
            shown.drawn = true;
            shown.place = l.place;
            shown.enabled = l.enabled;
            return shown;
        }
    }
    QWidget* widget = form.Control(id);
    shown.place = widget->geometry();
    shown.enabled = widget->isEnabled();
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        for (int i = 0; i < list->count(); ++i)
            shown.lines.append(list->item(i)->text());
        const QList<QListWidgetItem*> selected = list->selectedItems();
        shown.selected = selected.isEmpty() ? -1 : list->row(selected.first());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            shown.lines.append(combo->itemText(i));
        shown.selected = combo->currentIndex();
        shown.text = combo->currentText();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        shown.text = edit->text();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        shown.text = plain->toPlainText();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        shown.text = button->text();
        shown.checked = button->isChecked();
    }
    return shown;
}

// The first control the writes reach that the two forms show differently, by what
// they hold or by their pixels, or 0 when they look the same.
int FirstDifference(QtNavigatorForm& one, QtNavigatorForm& other, const Writes& writes)
{
    for (const ControlWrite& w : writes) {
        const Shown a = ShownIn(one, w.id);
        if (a != ShownIn(other, w.id) || one.grab(a.place).toImage() != other.grab(a.place).toImage())
            return w.id;
    }
    return 0;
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

    // The reverse switch's target chosen with its first race pair, the switch off.
    void ChooseReverseTarget()
    {
        ChooseRace(kReverseTarget.race);
        Reveal(IDC_RACE_MEMBERS, kReverseTarget.slot);
        ClickLine(IDC_RACE_MEMBERS, kReverseTarget.slot);
        Reveal(IDC_RACE_PAIRS, 0);
        ClickLine(IDC_RACE_PAIRS, 0);
        Settle();
    }

    // As a pick of `d` leaves it, its race chosen and the previous member picked before.
    void Pick(const Demon& d)
    {
        ChooseRace(d.race);
        Reveal(IDC_RACE_MEMBERS, d.slot);
        Reveal(IDC_RACE_MEMBERS, PreviousSlot(d));
        ClickLine(IDC_RACE_MEMBERS, PreviousSlot(d));
        Settle();
        ClickLine(IDC_RACE_MEMBERS, d.slot);
        Settle();
    }

    void Reveal(int listId, int row) const { zephalon::Reveal(List(listId), row); }
    void ClickLine(int listId, int row) const { zephalon::ClickLine(List(listId), row); }
    void ClickButton(int id) const { zephalon::ClickButton(Form().Control(id)); }

    // The window shows what the in-memory form holds in every control the action wrote.
    bool Shows(const Writes& writes) const
    {
        for (const ControlWrite& w : writes) {
            // A field or list the form still draws is read as drawn: asking for its
            // widget would make it, and the actions after would no longer draw it.
            const Shown shown = ShownIn(Form(), w.id);
            const bool edit = shown.drawn || qobject_cast<QLineEdit*>(Form().Control(w.id));
            if ((w.content && shown.lines != Lines(w.lines)) || (w.text && edit && shown.text != Text(w.value))
                || (w.enable && shown.enabled != w.enabled))
                return false;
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
            if (!p.widget)
                continue; // drawn by the form itself
            QObject::disconnect(p.widget, nullptr, &m_form, nullptr);
            if (auto* combo = qobject_cast<QComboBox*>(p.widget))
                QObject::disconnect(combo->lineEdit(), nullptr, &m_form, nullptr);
            if (auto* button = qobject_cast<QPushButton*>(p.widget))
                QObject::connect(button, &QPushButton::clicked, [this] { Answer(); });
        }
        for (const auto* fields : {&m_form.Fields(), &m_form.KeptHidden()}) {
            for (const QtNavigatorForm::Field& f : *fields)
                m_fields[static_cast<std::size_t>(f.descriptor->id - kFirstControlId)] = true;
        }
        for (const QtNavigatorForm::DrawnList& l : m_form.DrawnLists())
            m_lists[static_cast<std::size_t>(l.descriptor->id - kFirstControlId)] = &l;
        m_form.show();
        if (!QTest::qWaitForWindowExposed(&m_form))
            std::fprintf(stderr, "window_bench: the bare window did not open\n");
    }

    // What a pick in a list or a press of a button runs, in place of the form's notifications.
    void SetAnswer(std::function<void()> answer) { m_answer = std::move(answer); }

    QtNavigatorForm& Form() { return m_form; }
    // Not for a pane field or a hidden edit: asking for its widget would make its edit.
    QWidget* Control(int id) const { return m_form.Control(id); }
    // The list, made now if the form still draws it, its picks answered.
    ListBox* List(int id) const
    {
        auto* list = qobject_cast<ListBox*>(Control(id));
        if (m_answered.insert(id).second) {
            QObject::disconnect(list, nullptr, &m_form, nullptr);
            QObject::connect(list, &QListWidget::itemSelectionChanged, [this] { Answer(); });
        }
        return list;
    }

    // Puts into the widgets what the writes leave behind, each control once.
    void Apply(const Writes& writes)
    {
        for (const ControlWrite& w : writes) {
            if (m_fields[static_cast<std::size_t>(w.id - kFirstControlId)]) {
                // Kept as the form keeps it: a state it draws or holds, its edit not made.
                if (w.text)
                    m_form.SetText(w.id, w.value);
                if (w.enable)
                    m_form.Enable(w.id, w.enabled);
                continue;
            }
            const QtNavigatorForm::DrawnList* drawn = m_lists[static_cast<std::size_t>(w.id - kFirstControlId)];
            if (drawn && !drawn->lines->Made() && (!w.content || w.lines.empty())) {
                // As the form keeps a list given no line: drawn, with nothing to select.
                if (w.enable)
                    m_form.Enable(w.id, w.enabled);
                continue;
            }
            QWidget* widget = drawn ? List(w.id) : Control(w.id);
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
    void Answer() const
    {
        if (m_answer)
            m_answer();
    }

    QtNavigatorForm m_form;
    std::array<bool, kControlIdCount> m_fields {}; // by id from kFirstControlId: a pane field or hidden edit
    std::array<const QtNavigatorForm::DrawnList*, kControlIdCount> m_lists {}; // by id, a list's place and state
    mutable std::set<int> m_answered; // the lists made, their picks answered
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

Window* g_window = nullptr;
BareForm* g_bare = nullptr;

// Fails the run unless the floor shows what the window shows, left as the same action leaves it.
void RequireSameLook(benchmark::State& state, BareForm& bare, const Writes& writes)
{
    if (const int id = FirstDifference(g_window->Form(), bare.Form(), writes)) {
        const std::string error = "the floor does not show what the window shows in control " + std::to_string(id);
        state.SkipWithError(error.c_str());
    }
}

std::string PickName(const char* kind, const Demon& d)
{
    return std::string(kind) + "/" + std::to_string(d.race) + "." + std::to_string(d.slot);
}

// The writes of picking the previous member and then the demon, after choosing its race,
// and what the controls they reach held before. The picks alternate, so each one's
// changes are against what the other leaves.
struct PickWrites {
    Writes before;
    Writes previous;
    Writes pick;
    Writes previousChanges;
    Writes pickChanges;
};

PickWrites RecordPick(const Demon& d)
{
    auto race = [&](HeadlessForm& form) { (void)form.Pick(IDC_RACE, d.race); };
    auto previous = [&](HeadlessForm& form) { (void)form.Pick(IDC_RACE_MEMBERS, PreviousSlot(d)); };
    auto pick = [&](HeadlessForm& form) { (void)form.Pick(IDC_RACE_MEMBERS, d.slot); };
    std::set<int> shown;
    {
        Replica replica;
        (void)replica.Record(race);
        const Writes p = replica.Record(previous);
        const Writes q = replica.Record(pick);
        shown = Written({&p, &q});
    }
    // The member list too, which the user clicks.
    shown.insert(IDC_RACE_MEMBERS);
    Replica replica;
    PickWrites writes;
    (void)replica.Record(race);
    writes.before = replica.Snapshot(shown);
    writes.previous = replica.Record(previous);
    const Writes afterPrevious = replica.Snapshot(shown);
    writes.pick = replica.Record(pick);
    const Writes afterPick = replica.Snapshot(shown);
    writes.pickChanges = Changes(afterPrevious, writes.pick);
    writes.previousChanges = Changes(afterPick, writes.previous);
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
    // As the previous member and the pick leave it, the state the first click starts from.
    bare.Apply(writes.before);
    bare.Apply(writes.previous);
    bare.Apply(writes.pick);
    ListBox* members = bare.List(IDC_RACE_MEMBERS);
    Reveal(members, d.slot);
    Reveal(members, PreviousSlot(d));
    bare.SetAnswer(
        [&] { bare.Apply(members->SelectedRow() == d.slot ? writes.pickChanges : writes.previousChanges); });
    Settle();
    Clock::duration update {};
    for (auto _ : state) {
        state.PauseTiming();
        ClickLine(members, PreviousSlot(d));
        Settle();
        state.ResumeTiming();
        Measure([&] { ClickLine(members, d.slot); }, update);
    }
    // The window left as the pick leaves it, then both as the previous member does.
    g_window->Pick(d);
    RequireSameLook(state, bare, writes.before);
    ClickLine(members, PreviousSlot(d));
    g_window->ClickLine(IDC_RACE_MEMBERS, PreviousSlot(d));
    Settle();
    RequireSameLook(state, bare, writes.before);
    bare.SetAnswer(nullptr);
    ReportUpdate(state, update);
    state.SetLabel(Label(d, writes.pick));
}

// Lines as tall as the font, each drawn by the application's style.
class StyleDrawnLines final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), option.fontMetrics.height()};
    }
};

// One list alone at the result list's place, in a window of the form's size with
// the member list beside it: a click on a member fills the list in one call. The
// lists are Qt's own, their lines drawn by the style; or, for comparison, the
// form's list boxes with their own line drawing.
class OneList {
public:
    enum class Lines {
        Qt,
        Form
    };

    OneList(const BareForm& form, Lines lines)
    {
        m_window.setFont(DialogFont());
        m_window.setFixedSize(form.Control(IDC_RESULTS)->window()->size());
        m_window.setAutoFillBackground(true);
        for (const int id : {IDC_RACE_MEMBERS, IDC_RESULTS}) {
            const ListBox* placed = form.List(id);
            QListWidget* list = lines == Lines::Form ? new ListBox(&m_window) : new QListWidget(&m_window);
            if (lines == Lines::Qt) {
                list->setItemDelegate(new StyleDrawnLines(list));
                list->setUniformItemSizes(true);
                list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            }
            list->setGeometry(placed->geometry());
            list->setVerticalScrollBarPolicy(placed->verticalScrollBarPolicy());
            (id == IDC_RESULTS ? m_results : m_members) = list;
        }
        QObject::connect(m_members, &QListWidget::itemSelectionChanged, [this] {
            if (m_fill)
                m_fill(m_members->currentRow());
        });
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            std::fprintf(stderr, "window_bench: the one-list window did not open\n");
    }

    QListWidget& Members() { return *m_members; }
    QListWidget& Results() { return *m_results; }
    // What a click on a member line puts in, given the line.
    void SetFill(std::function<void(int)> fill) { m_fill = std::move(fill); }

private:
    QWidget m_window;
    QListWidget* m_members = nullptr;
    QListWidget* m_results = nullptr;
    std::function<void(int)> m_fill;
};

std::vector<std::string> LinesOf(const Writes& writes, int id)
{
    for (const ControlWrite& w : writes) {
        if (w.id == id)
            return w.lines;
    }
    return {};
}

void BM_OneListPick(benchmark::State& state, Demon d, OneList* list)
{
    OneList& one = *list;
    const PickWrites writes = RecordPick(d);
    const QStringList pickLines = Lines(LinesOf(writes.pick, IDC_RESULTS));
    const QStringList previousLines = Lines(LinesOf(writes.previous, IDC_RESULTS));
    {
        const QSignalBlocker blocker(one.Members());
        one.Members().clear();
        one.Members().addItems(Lines(LinesOf(writes.before, IDC_RACE_MEMBERS)));
    }
    one.SetFill([&](int row) {
        one.Results().clear();
        one.Results().addItems(row == d.slot ? pickLines : previousLines);
    });
    Reveal(&one.Members(), d.slot);
    Reveal(&one.Members(), PreviousSlot(d));
    Settle();
    Clock::duration update {};
    for (auto _ : state) {
        state.PauseTiming();
        ClickLine(&one.Members(), PreviousSlot(d));
        Settle();
        state.ResumeTiming();
        Measure([&] { ClickLine(&one.Members(), d.slot); }, update);
    }
    one.SetFill(nullptr);
    ReportUpdate(state, update);
    state.SetLabel(Label(d, writes.pick));
}

// The writes of the reverse switch turned on and then off again, the target's first pair
// chosen, what the controls they reach held before, and what each press changes.
struct ReverseWrites {
    Writes before;
    Writes toggles[2];
    Writes changes[2];
};

ReverseWrites RecordReverse()
{
    auto record = [](Replica& replica, ReverseWrites& writes, const std::set<int>& shown) {
        (void)replica.Record([](HeadlessForm& form) { (void)form.Pick(IDC_RACE, kReverseTarget.race); });
        (void)replica.Record([](HeadlessForm& form) { (void)form.Pick(IDC_RACE_MEMBERS, kReverseTarget.slot); });
        (void)replica.Record([](HeadlessForm& form) { (void)form.Pick(IDC_RACE_PAIRS, 0); });
        writes.before = replica.Snapshot(shown);
        writes.toggles[0] = replica.Record([](HeadlessForm& form) { (void)form.Click(IDC_REVERSE); });
        const Writes on = replica.Snapshot(shown);
        writes.toggles[1] = replica.Record([](HeadlessForm& form) { (void)form.Click(IDC_REVERSE); });
        // Pressed twice, the switch is back where it was.
        writes.changes[0] = Changes(writes.before, writes.toggles[0]);
        writes.changes[1] = Changes(on, writes.toggles[1]);
    };
    ReverseWrites first;
    Replica probe;
    record(probe, first, {});
    ReverseWrites writes;
    Replica replica;
    record(replica, writes, Written({&first.toggles[0], &first.toggles[1]}));
    return writes;
}

void BM_WindowReverse(benchmark::State& state)
{
    Window& window = *g_window;
    const ReverseWrites writes = RecordReverse();
    window.ChooseReverseTarget();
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
    bare.SetAnswer([&] { bare.Apply(writes.changes[n++ % 2]); });
    Settle();
    Clock::duration update {};
    for (auto _ : state)
        Measure([&] { ClickButton(bare.Control(IDC_REVERSE)); }, update);
    // The window's switch pressed as the floor's last press left it (a press, or
    // two: the second leaves the switch off but no race pair chosen), then both
    // pressed once more, and the window's switch turned off.
    Window& window = *g_window;
    window.ChooseReverseTarget();
    const auto press = [&] {
        window.ClickButton(IDC_REVERSE);
        Settle();
    };
    press();
    if (n % 2 == 0)
        press();
    RequireSameLook(state, bare, writes.before);
    ClickButton(bare.Control(IDC_REVERSE));
    press();
    RequireSameLook(state, bare, writes.before);
    if (n % 2 == 1)
        press();
    bare.SetAnswer(nullptr);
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

    Window window;
    BareForm bare;
    OneList oneList(bare, OneList::Lines::Qt);
    OneList oneFormList(bare, OneList::Lines::Form);
    g_window = &window;
    g_bare = &bare;

    std::vector<std::string> picks;
    for (const Demon& d : kPicks) {
        picks.push_back(PickName("BM_WindowPick", d));
        benchmark::RegisterBenchmark(picks.back().c_str(), BM_WindowPick, d)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(PickName("BM_BarePick", d).c_str(), BM_BarePick, d)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(PickName("BM_OneListPick", d).c_str(), BM_OneListPick, d, &oneList)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(PickName("BM_OneFormListPick", d).c_str(), BM_OneListPick, d, &oneFormList)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_WindowReverse", BM_WindowReverse)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_BareReverse", BM_BareReverse)->Unit(benchmark::kMicrosecond);

    bench::Results results;
    if (!bench::RunBenchmarks(argc, argv, results, bench::kInterleavedRepetitions))
        return 1;

    struct Action {
        std::string what, window, bare, oneList, oneFormList;
    };
    std::vector<Action> actions;
    for (const Demon& d : kPicks) {
        actions.push_back({std::string("pick ") + d.name, PickName("BM_WindowPick", d), PickName("BM_BarePick", d),
            PickName("BM_OneListPick", d), PickName("BM_OneFormListPick", d)});
    }
    actions.push_back({"reverse switch", "BM_WindowReverse", "BM_BareReverse", "", ""});

    // Each action against the form written only where it changes, and the worst
    // action (the one that takes longest) against one list filled with its lines.
    // The goals hold to repainted; the update alone shows where the time goes.
    auto report = [&](const char* heading, const std::function<double(const std::string&)>& seconds, bool goals) {
        bench::PrintHeading(heading);
        auto print = [&](const std::string& what, double value, double goal) {
            if (goals)
                bench::PrintGoal(what, value, goal);
            else
                bench::PrintRatio(what, value);
        };
        const Action* worst = nullptr;
        for (const Action& a : actions) {
            print(a.what + " / the form's changes alone", seconds(a.window) / seconds(a.bare), 1.2);
            if (!worst || seconds(a.window) > seconds(worst->window))
                worst = &a;
        }
        if (!worst->oneList.empty()) {
            print("worst, " + worst->what + " / one list filled by a click",
                seconds(worst->window) / seconds(worst->oneList), 1.5);
            // How near the form can come: what it must show anew besides the one list.
            bench::PrintRatio("  its floor, the form's changes alone / one list filled by a click",
                seconds(worst->bare) / seconds(worst->oneList));
            // The same list with the form's own line drawing, which both sides then share.
            bench::PrintRatio("  the same, against one list whose lines are drawn as the form draws them",
                seconds(worst->window) / seconds(worst->oneFormList));
        }
        print("worst, " + worst->what + " / one 16.7 ms frame", seconds(worst->window) / bench::kFrameSeconds, 0.1);
    };
    report(
        "Window actions against their floors, to the lists and panes updated",
        [&](const std::string& name) { return results.Counter(name, "update"); }, false);
    report(
        "The same, until laid out and repainted", [&](const std::string& name) { return results.Seconds(name); },
        true);
    return 0;
}
