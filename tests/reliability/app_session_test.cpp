// Random sessions over the whole program, not only the navigator form: the menu
// and its tool windows (filters, sorts, picks, ticks), new, open and save on files
// of a private folder (some vanishing, some no ordinary file, some existing), and
// a settings store that another run of the program changes, damages or replaces
// between the actions. After every action: the navigator against the model of
// effects and the invariants, the tool windows' rows against the core, a pick
// against the navigator's target, and the store against what the user and the
// other run stored (no owned demon and no recent file lost).
#include "effect_oracle.h"
#include "invariants.h"
#include "session.h"
#include "window_user.h"

#include "data/level_index.h"
#include "form/control_ids.h"
#include "plan/demon_filter.h"
#include "plan/forward_fusion.h"
#include "search/event_map.h"
#include "search/navigator.h"
#include "ui/qt/form/qt_navigator_form.h"
#include "ui/qt/shell/korvo_app.h"
#include "ui/qt/shell/main_frame.h"
#include "ui/qt/shell/owned_demons.h"
#include "ui/qt/shell/recent_file_list.h"
#include "ui/qt/shell/safe_files.h"
#include "ui/qt/shell/settings_store.h"
#include "ui/qt/tools/compendium_window.h"
#include "ui/qt/tools/demon_models.h"
#include "ui/qt/tools/forward_window.h"
#include "ui/qt/tools/planner_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <set>

#if !defined(Q_OS_WIN)
#include <sys/stat.h>
#endif

namespace zephalon {
namespace {

// On the platform's own windows (Windows, here under Wine) an action takes ten
// times as long and the shards run one at a time, each the active window.
bool OnPlatformWindows()
{
    return QGuiApplication::platformName() == QStringLiteral("windows");
}

// Sessions in the suite: a few thousand actions in all; the soak sets more.
int SessionLength()
{
    const int length = qEnvironmentVariableIntValue("ZEPHALON_APP_SESSION_ACTIONS");
    if (length > 0)
        return length;
    return OnPlatformWindows() ? 100 : 300;
}

int SessionsPerShard()
{
    return OnPlatformWindows() ? 1 : 2;
}

const char* const kFilterTexts[] = {"", "じん", "ﾋﾟｸｼ", "ま", "ア", "x", "ﾃﾞｨｱ"};

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

std::optional<Demon> DemonNamed(const QString& name)
{
    for (const Demon d : g_LevelIndex) {
        if (NameText(d) == name)
            return d;
    }
    return std::nullopt;
}

// What the store holds now, as the next run would read it; nothing when unreadable.
struct Stored {
    std::set<QString> owned;
    QStringList recent;
};

std::optional<Stored> ReadStore()
{
    if (!ReadProgramSettings())
        return std::nullopt;
    OwnedDemons owned;
    owned.Load();
    RecentFileList recent;
    recent.Load();
    Stored stored;
    for (const Demon d : owned.Demons())
        stored.owned.insert(NameText(d));
    stored.recent = recent.Files();
    return stored;
}

void SetOwned(std::set<QString>& names, const QString& name, bool owned)
{
    if (owned)
        names.insert(name);
    else
        names.erase(name);
}

// The first four, most recent first, one entry a file.
void PutFirst(QStringList& files, const QStringList& newestLast)
{
    for (const QString& file : newestLast) {
        files.removeAll(file);
        files.prepend(file);
    }
    while (files.size() > RecentFileList::kSize)
        files.removeLast();
}

// Answers every modal window the program opens: the file dialog as the action
// planned, message boxes and the about box with Return, noting their texts.
class ModalAnswers {
public:
    ModalAnswers()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Answer(); });
        m_timer.start(2);
    }

    std::function<void(QFileDialog*)> fileDialog;
    QStringList messages;

private:
    void Answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (const auto answer = std::exchange(fileDialog, nullptr))
                answer(dialog);
            else
                dialog->reject();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            messages << box->text();
        QTest::keyClick(modal, Qt::Key_Return);
    }

    QTimer m_timer;
};

class AppSessionShard : public ::testing::TestWithParam<int> {
};

// One session: the program, its user, the other run and the models.
class AppSession {
public:
    AppSession(std::uint64_t seed, SessionFailure& failure)
        : m_choices(seed)
        , m_manner(~seed)
        , m_failure(failure)
    {
    }

    void Run(std::set<std::size_t>& reached);

private:
    void Step();
    void Check();
    void Fail(const std::string& why) { m_failure.violations.push_back(why); }

    // The user's actions beyond the form.
    void MenuCommand(int menu, int item);
    void UseCompendium();
    void UseForward();
    void UsePlanner();
    void CloseToolWindow();
    void OpenFile();
    void SaveNewFile();
    void OtherRun();
    void Damage();
    // The user brings the main window to the front for its keyboard shortcuts.
    void ActivateFrame()
    {
        m_frame->activateWindow();
        if (!QTest::qWaitForWindowActive(m_frame, 1000))
            Fail("the main window did not become active");
    }

    void PickRow(QTableView* table, int row, Demon meant);
    void WindowRecentAdd(const QString& path, bool sound);
    bool StoreSound() const { return ReadProgramSettings().has_value(); }
    void Resync();

    SeededChoices m_choices;
    SeededChoices m_manner;
    SessionFailure& m_failure;
    CKorvoApp m_app;
    CMainFrame* m_frame = nullptr;
    std::optional<WindowUser> m_user;
    EffectOracle m_effects;
    ModalAnswers m_modals;
    QTemporaryDir m_files;
    int m_fileCount = 0;
    bool m_diskFull = false; // for this action
    bool m_diskFullNext = false;
    qint64 m_diskSpace = 0;
    bool m_readableBefore = true;
    bool m_damaged = false; // the store damaged by this step, not by the program
    bool m_programsOwn = false; // notifications now are the program's own

    // The store as the user and the other run left it, when it is readable, and
    // the window's own view: what it has stored, and what its user ticked since.
    struct Model {
        std::set<QString> owned;
        QStringList recent;
        std::set<QString> windowKept;
        std::set<QString> windowOwned;
        QStringList windowUnstored; // opened, not yet stored, oldest first
    };
    Model m_model;
    // On a nearly full disk a change is kept whole or not at all: the model with it.
    std::optional<Model> m_ifKept;
    bool m_storeKnown = true;
    // The window's change: stored now, or left for its next save.
    void Change(const std::function<void(Model&)>& change, const std::function<void(Model&)>& store);
};

void AppSession::Run(std::set<std::size_t>& reached)
{
    QFile::remove(ProgramSettingsLocation());
    ASSERT_TRUE(m_app.InitInstance({QStringLiteral("zephalon")}));
    m_frame = m_app.MainFrame();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
    m_user.emplace(*m_frame, m_manner);
    const auto map = NavigatorEventMap();
    m_frame->Form().SetNotificationSink([this, map, &reached](int id, int code) {
        for (std::size_t e = 0; e < map.size(); ++e) {
            if (map[e].id == id && map[e].code == code)
                reached.insert(e);
        }
        if (!m_programsOwn)
            m_effects.Notified(id, code, m_user->Look());
        const bool own = std::exchange(m_programsOwn, true);
        DispatchNotification(m_frame->View(), id, code);
        m_programsOwn = own;
    });
    m_failure.violations = CheckInvariants(m_user->Look(), m_frame->View().State());
    for (int i = 0; i < SessionLength() && m_failure.violations.empty(); ++i) {
        m_failure.action = i;
        Step();
        if (m_failure.violations.empty())
            Check();
    }
    SimulateDiskSpace(-1);
    QFile::remove(ProgramSettingsLocation());
}

void AppSession::Step()
{
    m_readableBefore = ReadProgramSettings().has_value();
    m_damaged = false;
    m_diskFull = std::exchange(m_diskFullNext, false);
    if (m_diskFull)
        SimulateDiskSpace(m_diskSpace);
    const unsigned what = m_choices.Below(100);
    if (what < 55) {
        // The form is used in its own window, brought to the front first.
        if (QApplication::activeWindow() != m_frame)
            ActivateFrame();
        const UserAction action = NextAction(m_choices, m_user->Look());
        m_failure.actions.push_back(Describe(action));
        const bool newDocument = action.kind == UserAction::Kind::NewDocument;
        m_programsOwn = newDocument;
        if (m_user->Perform(action) && newDocument)
            m_effects.NewDocument();
        m_programsOwn = false;
        return;
    }
    if (what < 63)
        return MenuCommand(2, static_cast<int>(m_choices.Below(3)));
    if (what < 70)
        return UseCompendium();
    if (what < 76)
        return UseForward();
    if (what < 83)
        return UsePlanner();
    if (what < 85)
        return CloseToolWindow();
    if (what < 88)
        return OpenFile();
    if (what < 90)
        return SaveNewFile();
    if (what < 91)
        return MenuCommand(3, 0);
    if (what < 97)
        return OtherRun();
    Damage();
}

void AppSession::MenuCommand(int menu, int item)
{
    m_failure.actions.push_back("menu " + std::to_string(menu) + " item " + std::to_string(item));
    QMenuBar* bar = m_frame->menuBar();
    QAction* title = bar->actions().value(menu);
    if (!title || !title->menu())
        return Fail("no menu " + std::to_string(menu));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
    QMenu* popup = title->menu();
    if (!QTest::qWaitFor([popup] { return popup->isVisible(); }, 1000))
        return Fail("the menu did not open");
    QAction* command = popup->actions().value(item);
    const bool plannerNew = !m_frame->Planner();
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, popup->actionGeometry(command).center());
    // The planner reads the owned demons stored when it first opens.
    if (plannerNew && m_frame->Planner()) {
        const std::optional<Stored> stored = ReadStore();
        m_model.windowOwned = m_model.windowKept = stored ? stored->owned : std::set<QString>();
    }
}

void AppSession::PickRow(QTableView* table, int row, Demon meant)
{
    // A column the table itself shows: the first ones may stand frozen in a view of their own.
    int column = 0;
    while (column + 1 < table->model()->columnCount() && table->isColumnHidden(column))
        ++column;
    const QModelIndex index = table->model()->index(row, column);
    table->scrollTo(index);
    const QRect cell = table->visualRect(index);
    m_failure.actions.back() += " row " + std::to_string(row) + " meaning " + Utf8(NameText(meant));
    if (m_manner.Below(2) == 0) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    } else {
        table->setFocus();
        table->setCurrentIndex(index);
        QTest::keyClick(table, Qt::Key_Return);
    }
    const auto* level = qobject_cast<QComboBox*>(m_frame->Form().Control(IDC_LEVEL_LIST));
    if (level->currentIndex() != LevelPosition(meant))
        Fail("a pick of " + Utf8(NameText(meant)) + " made level entry " + std::to_string(level->currentIndex())
            + " the target, not " + std::to_string(LevelPosition(meant)));
}

void AppSession::UseCompendium()
{
    CompendiumWindow* window = m_frame->Compendium();
    if (!window || !window->isVisible())
        return MenuCommand(2, 0);
    QTableView* table = window->Table();
    switch (m_choices.Below(3)) {
    case 0: {
        const char* text = kFilterTexts[m_choices.Below(std::size(kFilterTexts))];
        m_failure.actions.push_back(std::string("compendium filter ") + text);
        QLineEdit* edit = window->TextFilter();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Key presses carrying the text, as a keyboard or an input method sends them.
        for (const QChar c : QString::fromUtf8(text)) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &release);
        }
        return;
    }
    case 1: {
        m_failure.actions.push_back("compendium sort by level");
        // The level column may stand frozen, in a view of its own.
        QHeaderView* header = (table->isColumnHidden(0) ? window->FrozenTable() : table)->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
            QPoint(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2));
        // The levels in the order of the rows, numerically, one way or the other.
        std::vector<int> levels;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            levels.push_back(table->model()->index(row, 0).data().toString().trimmed().toInt());
        if (!std::is_sorted(levels.begin(), levels.end()) && !std::is_sorted(levels.rbegin(), levels.rend()))
            Fail("sorted by level, the compendium's levels are out of order");
        return;
    }
    default: {
        m_failure.actions.push_back("compendium pick");
        const int rows = table->model()->rowCount();
        if (rows == 0)
            return;
        const int row = static_cast<int>(m_choices.Below(static_cast<unsigned>(rows)));
        const std::optional<Demon> meant = DemonNamed(table->model()->index(row, 2).data().toString());
        if (!meant)
            return Fail("the compendium's row " + std::to_string(row) + " names no demon");
        PickRow(table, row, *meant);
    }
    }
}

void AppSession::UseForward()
{
    ForwardWindow* window = m_frame->Forward();
    if (!window || !window->isVisible())
        return MenuCommand(2, 1);
    QTableView* table = window->Table();
    if (m_choices.Below(2) == 0) {
        m_failure.actions.push_back("forward choose demon");
        QComboBox* choice = window->DemonChoice();
        choice->setFocus();
        QTest::keyClick(choice, m_choices.Below(2) ? Qt::Key_Down : Qt::Key_Up);
        return;
    }
    m_failure.actions.push_back("forward pick");
    const int rows = table->model()->rowCount();
    if (rows == 0)
        return;
    const int row = static_cast<int>(m_choices.Below(static_cast<unsigned>(rows)));
    // A row means its result, or its partner where nothing is made.
    const QString result = table->model()->index(row, 5).data().toString();
    const QString partner = table->model()->index(row, 2).data().toString();
    const std::optional<Demon> meant = DemonNamed(result.isEmpty() ? partner : result);
    if (!meant)
        return Fail("the forward row " + std::to_string(row) + " names no demon");
    PickRow(table, row, *meant);
}

void AppSession::UsePlanner()
{
    PlannerWindow* window = m_frame->Planner();
    if (!window || !window->isVisible())
        return MenuCommand(2, 2);
    QListView* list = window->OwnedList();
    const int rows = list->model()->rowCount();
    if (rows == 0)
        return;
    const int row = static_cast<int>(m_choices.Below(static_cast<unsigned>(rows)));
    const QModelIndex index = list->model()->index(row, 0);
    const QString name = index.data().toString().section(QLatin1Char(' '), -1);
    const bool owned = index.data(Qt::CheckStateRole).toInt() != Qt::Checked;
    m_failure.actions.push_back((owned ? "planner tick " : "planner untick ") + Utf8(name));
    list->setFocus();
    list->setCurrentIndex(index);
    const bool sound = StoreSound();
    QTest::keyClick(list, Qt::Key_Space);
    if ((index.data(Qt::CheckStateRole).toInt() == Qt::Checked) != owned)
        return Fail("the tick did not take");
    if (!sound)
        return Change([&](Model& m) { SetOwned(m.windowOwned, name, owned); }, {});
    // The window stores what its user changed since it last stored, into what is stored now.
    Change([&](Model& m) { SetOwned(m.windowOwned, name, owned); },
        [](Model& m) {
            for (const QString& n : m.windowOwned) {
                if (!m.windowKept.count(n))
                    m.owned.insert(n);
            }
            for (const QString& n : m.windowKept) {
                if (!m.windowOwned.count(n))
                    m.owned.erase(n);
            }
            m.windowKept = m.windowOwned;
        });
}

void AppSession::Change(const std::function<void(Model&)>& change, const std::function<void(Model&)>& store)
{
    if (change)
        change(m_model);
    if (!store)
        return;
    Model kept = m_ifKept.value_or(m_model);
    if (m_ifKept && change)
        change(kept);
    store(kept);
    if (m_diskFull)
        m_ifKept = kept;
    else
        m_model = kept;
}

void AppSession::CloseToolWindow()
{
    m_failure.actions.push_back("close tool windows");
    for (QWidget* window : std::initializer_list<QWidget*> {m_frame->Compendium(), m_frame->Forward(), m_frame->Planner()}) {
        if (window && window->isVisible() && m_choices.Below(2) == 0)
            window->close();
    }
}

void AppSession::WindowRecentAdd(const QString& path, bool sound)
{
    const QString file = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    Change([&file](Model& m) { m.windowUnstored << file; },
        sound ? std::function<void(Model&)>([](Model& m) {
            PutFirst(m.recent, m.windowUnstored);
            m.windowUnstored.clear();
        })
              : std::function<void(Model&)>());
}

void AppSession::OpenFile()
{
    const QString path = m_files.filePath(QStringLiteral("f%1.korvo").arg(m_fileCount++));
    const unsigned kind = m_choices.Below(3);
    m_failure.actions.push_back("open " + std::string(kind == 0 ? "a file" : (kind == 1 ? "a vanishing file" : "a FIFO")));
    bool isFile = true;
#if !defined(Q_OS_WIN)
    if (kind == 2)
        isFile = mkfifo(QFile::encodeName(path).constData(), 0600) != 0;
#endif
    if (isFile) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
    }
    const bool vanishes = kind == 1;
    const QString before = m_frame->windowTitle();
    bool chosen = false;
    // The name typed in full and Return; a vanishing file goes as the dialog hands it over.
    m_modals.fileDialog = [path, vanishes, &chosen](QFileDialog* dialog) {
        if (vanishes)
            QObject::connect(dialog, &QFileDialog::fileSelected, [](const QString& file) { QFile::remove(file); });
        QObject::connect(dialog, &QFileDialog::fileSelected, [&chosen] { chosen = true; });
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        edit->setText(QDir::toNativeSeparators(path));
        QTest::keyClick(edit, Qt::Key_Return);
    };
    m_modals.messages.clear();
    const bool sound = StoreSound();
    ActivateFrame();
    m_programsOwn = true;
    QTest::keySequence(m_frame, QKeySequence(Qt::CTRL | Qt::Key_O));
    m_programsOwn = false;
    m_modals.fileDialog = nullptr;
    if (!chosen)
        return Fail("the open dialog took no file");
    if (m_frame->Document().PathName() == QFileInfo(path).absoluteFilePath()) {
        m_effects.NewDocument();
        if (!m_frame->windowTitle().endsWith(QFileInfo(path).fileName()))
            Fail("the open file's name is not in the title");
        WindowRecentAdd(path, sound);
        return;
    }
    if (m_frame->windowTitle() != before)
        Fail("a failed open changed the title");
    const bool named = std::any_of(m_modals.messages.begin(), m_modals.messages.end(),
        [&path](const QString& m) { return m.startsWith(QDir::toNativeSeparators(path)); });
    if (!named)
        Fail("a failed open said nothing of the file");
}

void AppSession::SaveNewFile()
{
    const bool existing = m_choices.Below(3) == 0;
    m_failure.actions.push_back(existing ? "save as an existing file" : "save as a new file");
    ActivateFrame();
    m_programsOwn = true;
    QTest::keySequence(m_frame, QKeySequence(Qt::CTRL | Qt::Key_N));
    m_programsOwn = false;
    m_effects.NewDocument();
    const QString path = m_files.filePath(QStringLiteral("s%1.korvo").arg(m_fileCount++));
    if (existing) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("kept");
    }
    bool chosen = false;
    m_modals.fileDialog = [path, &chosen](QFileDialog* dialog) {
        QObject::connect(dialog, &QFileDialog::fileSelected, [&chosen] { chosen = true; });
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        edit->setText(QDir::toNativeSeparators(path));
        QTest::keyClick(edit, Qt::Key_Return);
    };
    const bool sound = StoreSound();
    QTest::keySequence(m_frame, QKeySequence(Qt::CTRL | Qt::Key_S));
    m_modals.fileDialog = nullptr;
    if (!chosen)
        return Fail("the save dialog took no name");
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    if (existing) {
        if (bytes != "kept")
            Fail("a save replaced an existing file");
        return;
    }
    if (!QFileInfo(path).isFile() || !bytes.isEmpty() || m_frame->Document().PathName() != QFileInfo(path).absoluteFilePath())
        return Fail("a save as a new name made no empty file");
    WindowRecentAdd(path, sound);
}

// Another run of the program, at the same store, between two of this user's actions.
void AppSession::OtherRun()
{
    const bool sound = StoreSound();
    if (m_choices.Below(2) == 0) {
        const Demon d = g_LevelIndex[m_choices.Below(kLevelEntryCount)];
        const bool owned = m_choices.Below(3) != 0;
        m_failure.actions.push_back((owned ? "other run ticks " : "other run unticks ") + Utf8(NameText(d)));
        OwnedDemons other;
        other.Load();
        if (other.Owns(d) == owned)
            return;
        other.Set(d, owned);
        other.Save();
        if (sound)
            Change({}, [&](Model& m) { SetOwned(m.owned, NameText(d), owned); });
        return;
    }
    const QString path = m_files.filePath(QStringLiteral("o%1.korvo").arg(m_fileCount++));
    m_failure.actions.push_back("other run opens " + Utf8(QFileInfo(path).fileName()));
    RecentFileList other;
    other.Load();
    other.Add(path);
    if (sound)
        Change({}, [&path](Model& m) { PutFirst(m.recent, {QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())}); });
}

// The store emptied, cut short, replaced by bytes of no format or by a FIFO, or
// the disk nearly full for the next action; any of it put right again.
void AppSession::Damage()
{
    const QString file = ProgramSettingsLocation();
    m_damaged = true;
    const unsigned kind = m_choices.Below(5);
    const char* const names[] = {"emptied", "cut short", "garbage", "a FIFO", "disk nearly full"};
    m_failure.actions.push_back(std::string("the store ") + names[kind]);
    const QByteArray bytes = ReadOrdinaryFile(file, kMaxSettingsFileBytes).bytes;
    QFile::remove(file);
    switch (kind) {
    case 0:
        break;
    case 1:
        ReplaceFileContents(file, bytes.left(static_cast<qsizetype>(m_choices.Below(static_cast<unsigned>(bytes.size()) + 1))), nullptr);
        break;
    case 2:
        ReplaceFileContents(file, QByteArray::fromStdString(m_choices.Bytes(64)), nullptr);
        break;
    case 3:
#if !defined(Q_OS_WIN)
        mkfifo(QFile::encodeName(file).constData(), 0600);
#endif
        break;
    default:
        ReplaceFileContents(file, bytes, nullptr);
        m_diskSpace = m_choices.Below(static_cast<unsigned>(bytes.size()) + 1);
        m_diskFullNext = true;
        break;
    }
    Resync();
}

// Whatever the store holds after it was damaged is what the models start from.
void AppSession::Resync()
{
    const std::optional<Stored> stored = ReadStore();
    m_storeKnown = stored.has_value();
    if (!stored)
        return;
    m_model.owned = stored->owned;
    m_model.recent = stored->recent;
}

void AppSession::Check()
{
    Violations& found = m_failure.violations;
    found = CheckInvariants(m_user->Look(), m_frame->View().State());
    m_effects.Check(m_user->Look(), found);

    // The compendium's rows: the demons the core's filter lets through for the text shown.
    if (const CompendiumWindow* window = m_frame->Compendium(); window && window->isVisible()) {
        DemonCriteria criteria;
        criteria.text = Utf8(window->TextFilter()->text());
        const DemonFilter filter(criteria);
        std::set<QString> expected;
        for (const Demon d : g_LevelIndex) {
            if (filter.Accepts(d))
                expected.insert(NameText(d));
        }
        std::set<QString> shown;
        const QAbstractItemModel* model = window->Table()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            shown.insert(model->index(row, 2).data().toString());
        if (shown != expected)
            found.push_back("the compendium shows " + std::to_string(shown.size()) + " demons for \"" + criteria.text
                + "\", the core " + std::to_string(expected.size()));
    }
    // The forward window's rows: every fusion of the chosen demon.
    if (const ForwardWindow* window = m_frame->Forward(); window && window->isVisible()) {
        const int chosen = window->DemonChoice()->currentIndex();
        if (chosen >= 0 && chosen < kLevelEntryCount && window->TextFilter()->text().isEmpty()) {
            std::size_t expected = 0;
            const ForwardFilter filter;
            for (const FusionRow& row : FuseWithEvery(g_LevelIndex[static_cast<std::size_t>(chosen)]))
                expected += filter.Accepts(row) ? 1 : 0;
            if (static_cast<std::size_t>(window->Table()->model()->rowCount()) != expected)
                found.push_back("the forward window shows " + std::to_string(window->Table()->model()->rowCount())
                    + " rows, the core " + std::to_string(expected));
        }
    }
    // The planner's ticks: the demons its user owns, as read when it opened and ticked since.
    if (const PlannerWindow* window = m_frame->Planner()) {
        std::set<QString> ticked;
        const QAbstractItemModel* model = window->OwnedList()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                ticked.insert(model->index(row, 0).data().toString().section(QLatin1Char(' '), -1));
        }
        if (ticked != m_model.windowOwned)
            found.push_back("the planner shows " + std::to_string(ticked.size()) + " demons ticked, its user ticked "
                + std::to_string(m_model.windowOwned.size()));
    }
    // The store: nothing the user or the other run stored is lost, nothing taken off comes back.
    const bool diskWasFull = std::exchange(m_diskFull, false);
    SimulateDiskSpace(-1);
    const std::optional<Stored> stored = ReadStore();
    if (!stored && m_readableBefore && !m_damaged)
        found.push_back("the program left the store unreadable");
    if (!stored || !m_storeKnown) {
        m_ifKept.reset();
        Resync();
        return;
    }
    const auto matches = [&stored](const Model& m) { return stored->owned == m.owned && stored->recent == m.recent; };
    if (diskWasFull) {
        // The old file, or the whole new one.
        if (m_ifKept && matches(*m_ifKept))
            m_model = *m_ifKept;
        m_ifKept.reset();
    }
    if (!matches(m_model)) {
        std::string shown;
        for (const QString& n : stored->owned)
            shown += Utf8(n) + " ";
        std::string expected;
        for (const QString& n : m_model.owned)
            expected += Utf8(n) + " ";
        found.push_back("owned demons stored: " + shown + "; expected: " + expected + "; recent files stored: "
            + Utf8(stored->recent.join(' ')) + "; expected: " + Utf8(m_model.recent.join(' ')));
    }
}

TEST_P(AppSessionShard, ReachEveryWindowAndLoseNothingStored)
{
    std::set<std::size_t> reached;
    for (int n = 0; n < SessionsPerShard(); ++n) {
        const std::uint64_t seed = SessionSeed(9100 + static_cast<std::uint64_t>(GetParam()), static_cast<std::uint64_t>(n));
        SessionFailure failure {seed, -1, {}, {}};
        {
            AppSession session(seed, failure);
            session.Run(reached);
        }
        ASSERT_TRUE(failure.violations.empty()) << failure.Report();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AppSessionShard, ::testing::Range(0, 4));

} // namespace
} // namespace zephalon
