// The program itself, started as a user starts it, for what only its own main
// sees: the bytes of the file name on the command line, and where the options
// that print write to.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <string>
#include <vector>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#if !defined(Q_OS_WIN)
extern char** environ;

namespace zephalon {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Starts the program with these argument bytes, standard output and error into files.
pid_t StartProgram(const QTemporaryDir& dir, const std::vector<std::string>& args)
{
    const std::string out = QFile::encodeName(dir.filePath(QStringLiteral("stdout"))).toStdString();
    const std::string err = QFile::encodeName(dir.filePath(QStringLiteral("stderr"))).toStdString();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv {const_cast<char*>(ZEPHALON_WINDOW_PROGRAM)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, ZEPHALON_WINDOW_PROGRAM, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        ADD_FAILURE() << "the program did not start: " << spawned;
        return -1;
    }
    return pid;
}

std::string Written(const QTemporaryDir& dir, const QString& stream)
{
    QFile file(dir.filePath(stream));
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

std::string StandardError(const QTemporaryDir& dir)
{
    return Written(dir, QStringLiteral("stderr"));
}

Outcome RunProgram(const QTemporaryDir& dir, const std::vector<std::string>& args)
{
    const pid_t pid = StartProgram(dir, args);
    if (pid < 0)
        return {-1, {}, {}};
    // A program that opened some file shows its window and keeps running.
    int status = 0;
    for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; ++waited) {
        if (waited == 600) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "the program kept running: it took the name";
            return {-1, {}, {}};
        }
        usleep(100 * 1000);
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Written(dir, QStringLiteral("stdout")), StandardError(dir)};
}

// A name that is not valid UTF-8 reads as text with U+FFFD in place of the bad
// byte; a file of that other name must not be opened, nor added to the recent files.
TEST(Program, FileNameThatIsNotTextIsRefusedAndNoOtherFileOpened)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString lookalike = dir.filePath(QStringLiteral("party\uFFFD.korvo"));
    QFile(lookalike).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFileInfo::exists(lookalike));
    const std::string named = QFile::encodeName(dir.filePath(QStringLiteral("party"))).toStdString() + "\xff.korvo";
    const QString store = QSettings(QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Quorvane ZEPHALON")).fileName();
    QFile::remove(store);

    const Outcome run = RunProgram(dir, {"-platform", "offscreen", named});
    EXPECT_EQ(run.status, 1);
    const std::string shown = QFile::encodeName(dir.filePath(QStringLiteral("party"))).toStdString() + "\\xFF.korvo";
    EXPECT_NE(run.err.find("zephalon: cannot open \"" + shown + "\": the file name is not valid UTF-8\n"), std::string::npos)
        << run.err;
    EXPECT_FALSE(QFileInfo::exists(store)) << "nothing is added to the recent files";
}

// The options print and end the program, with no window nor message box
// (either would keep it running); after "--" they are file names.
TEST(Program, HelpAndVersionPrintAndEndWithoutAWindow)
{
    const std::string usage = "usage: zephalon [file]\n"
                              "       zephalon -- file   (a file whose name begins with -)\n"
                              "       zephalon --help | -h | --version\n";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        {{"--help"}, 0, usage, ""},
        {{"-h"}, 0, usage, ""},
        {{"--version"}, 0, "Quorvane ZEPHALON 6.02\n", ""},
        {{"one.korvo", "--help"}, 0, usage, ""},
        {{"one.korvo", "two.korvo"}, 1, "", usage},
        {{"-x"}, 1, "", "zephalon: unknown option -x\n" + usage},
        {{"--", "--help", "-h"}, 1, "", usage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        std::vector<std::string> args {"-platform", "offscreen"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome run = RunProgram(dir, args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        // Qt's own notes (a missing runtime folder) may come first.
        EXPECT_TRUE(run.err.ends_with(c.err)) << run.err;
        if (c.err.empty()) {
            EXPECT_EQ(run.err.find("zephalon"), std::string::npos) << run.err;
            EXPECT_EQ(run.err.find("usage"), std::string::npos) << run.err;
        }
    }
}

// Qt takes its options (-reverse, -style) from the arguments before "--" only:
// after it, a name that looks like one is a file's.
TEST(Program, FileNamedLikeAQtOptionIsOpenedAfterTwoDashes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // No such file: the program says so, then shows the same in a message box.
    const pid_t pid = StartProgram(dir, {"-platform", "offscreen", "--", "-reverse"});
    ASSERT_GT(pid, 0);
    const std::string said = "zephalon: cannot open -reverse: no such file\n";
    std::string err;
    for (int waited = 0; waited < 300 && err.find(said) == std::string::npos; ++waited) {
        usleep(100 * 1000);
        err = StandardError(dir);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    EXPECT_NE(err.find(said), std::string::npos) << err;
}

} // namespace
} // namespace zephalon
#endif

#if defined(Q_OS_WIN)
namespace zephalon {
namespace {

std::wstring Wide(const std::string& utf8)
{
    return QString::fromStdString(utf8).toStdWString();
}

// A console of the test's own, as the one a user types the command into, with
// the test's standard handles put back when it goes.
class TypedIntoConsole {
public:
    TypedIntoConsole()
        : m_handles {GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE), GetStdHandle(STD_ERROR_HANDLE)}
    {
        FreeConsole();
        if (AllocConsole())
            m_screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                OPEN_EXISTING, 0, nullptr);
    }
    ~TypedIntoConsole()
    {
        if (m_screen != INVALID_HANDLE_VALUE)
            CloseHandle(m_screen);
        FreeConsole();
        SetStdHandle(STD_INPUT_HANDLE, m_handles[0]);
        SetStdHandle(STD_OUTPUT_HANDLE, m_handles[1]);
        SetStdHandle(STD_ERROR_HANDLE, m_handles[2]);
    }
    TypedIntoConsole(const TypedIntoConsole&) = delete;
    TypedIntoConsole& operator=(const TypedIntoConsole&) = delete;

    bool Ready() const
    {
        CONSOLE_SCREEN_BUFFER_INFO info;
        return m_screen != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(m_screen, &info);
    }

    // Blanks the screen and puts the cursor at its top left.
    void Clear() const
    {
        CONSOLE_SCREEN_BUFFER_INFO info;
        GetConsoleScreenBufferInfo(m_screen, &info);
        DWORD written = 0;
        FillConsoleOutputCharacterW(m_screen, L' ', static_cast<DWORD>(info.dwSize.X * info.dwSize.Y), {0, 0}, &written);
        SetConsoleCursorPosition(m_screen, {0, 0});
    }

    // The screen's lines above the cursor and the one it is on, without their trailing blanks.
    std::string Shown() const
    {
        CONSOLE_SCREEN_BUFFER_INFO info;
        GetConsoleScreenBufferInfo(m_screen, &info);
        std::string shown;
        for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
            std::wstring line(static_cast<std::size_t>(info.dwSize.X), L' ');
            DWORD read = 0;
            ReadConsoleOutputCharacterW(m_screen, line.data(), static_cast<DWORD>(line.size()), {0, y}, &read);
            line.resize(read);
            line.erase(line.find_last_not_of(L' ') + 1);
            if (y < info.dwCursorPosition.Y || !line.empty())
                shown += QString::fromStdWString(line).toStdString() + "\n";
        }
        return shown;
    }

private:
    HANDLE m_handles[3];
    HANDLE m_screen = INVALID_HANDLE_VALUE;
};

// Runs the program as a console starts a program of the window subsystem: with
// no standard handles of its own, or with standard output or standard error
// (`errors`) redirected to `file`. Its exit status, or -1 when it kept running.
int RunFromConsole(const std::vector<std::string>& args, HANDLE file = nullptr, bool errors = false)
{
    std::wstring line = L"\"" + Wide(ZEPHALON_WINDOW_PROGRAM) + L"\" -platform offscreen";
    for (const std::string& arg : args)
        line += L" " + Wide(arg);
    STARTUPINFOW start {};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    (errors ? start.hStdError : start.hStdOutput) = file;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, file != nullptr, 0, nullptr, nullptr, &start, &process)) {
        ADD_FAILURE() << "the program did not start: " << GetLastError();
        return -1;
    }
    DWORD status = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process.hProcess, 60 * 1000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &status);
    else
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

// Typed into a console, the options that print and the usage a mistyped command
// line is answered with write to that console; redirected, the text goes where it
// was sent, and none of it to the console.
TEST(Program, OptionsAndUsageTypedIntoAConsolePrintThere)
{
    const std::string usage = "usage: zephalon [file]\n"
                              "       zephalon -- file   (a file whose name begins with -)\n"
                              "       zephalon --help | -h | --version\n";
    const std::string version = "Quorvane ZEPHALON 6.02\n";
    const TypedIntoConsole console;
    ASSERT_TRUE(console.Ready()) << "no console to type into: " << GetLastError();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string shown;
        bool errors; // written to standard error
    };
    const Case cases[] = {
        {{"--help"}, 0, usage, false},
        {{"-h"}, 0, usage, false},
        {{"--version"}, 0, version, false},
        {{"one.korvo", "--version"}, 0, version, false},
        {{"-x"}, 1, "zephalon: unknown option -x\n" + usage, true},
        {{"one.korvo", "two.korvo"}, 1, usage, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        console.Clear();
        EXPECT_EQ(RunFromConsole(c.args), c.status);
        EXPECT_EQ(console.Shown(), c.shown);

        console.Clear();
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::wstring path = Wide(dir.filePath(QStringLiteral("redirected")).toStdString());
        SECURITY_ATTRIBUTES inherited {sizeof inherited, nullptr, TRUE};
        const HANDLE file
            = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        EXPECT_EQ(RunFromConsole(c.args, file, c.errors), c.status);
        CloseHandle(file);
        QFile written(dir.filePath(QStringLiteral("redirected")));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly | QIODevice::Text));
        EXPECT_EQ(written.readAll().toStdString(), c.shown);
        EXPECT_EQ(console.Shown(), "");
    }
}

} // namespace
} // namespace zephalon
#endif
