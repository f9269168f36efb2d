#include "cli_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

namespace zephalon::cli_test {

namespace {

namespace fs = std::filesystem;

// This run's own folder in the system's temporary folder, private to the user
// and removed at exit; a folder left there by another run or another user is
// never used.
class PrivateRoot {
public:
    PrivateRoot()
    {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const fs::path dir = fs::temp_directory_path() / ("zephalon-cli-tests-" + std::to_string(random()));
            if (fs::create_directory(dir)) {
                fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
                m_dir = dir;
                return;
            }
        }
        throw std::runtime_error("no private folder could be made in " + fs::temp_directory_path().string());
    }
    ~PrivateRoot()
    {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }
    const fs::path& Dir() const { return m_dir; }

private:
    fs::path m_dir;
};

// Each test has a folder of its own in the run's private root.
fs::path ScratchDir()
{
    static const PrivateRoot root;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    const fs::path dir = root.Dir() / name;
    fs::create_directories(dir);
    return dir;
}

#ifdef _WIN32
// UTF-8 to UTF-16. The three bytes that UTF-8 would give a surrogate become that
// lone surrogate, which only a UTF-16 command line can hold.
std::wstring Wide(const std::string& text)
{
    std::wstring wide;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        const std::size_t length = byte(0) < 0x80 ? 1 : (byte(0) < 0xE0 ? 2 : (byte(0) < 0xF0 ? 3 : 4));
        char32_t c = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (byte(k) & 0x3F);
        if (c >= 0x10000) {
            wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(c);
        }
        i += length;
    }
    return wide;
}

// One argument as the C runtime's command-line parser reads it back.
std::wstring Quote(const std::wstring& arg)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L'"';
}

HANDLE InheritableFile(const fs::path& path, DWORD access, DWORD disposition)
{
    SECURITY_ATTRIBUTES inherit {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(path.wstring().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
        FILE_ATTRIBUTE_NORMAL, nullptr);
}
#else
std::string Quote(const std::string& arg)
{
    std::string quoted = "'";
    for (const char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
#endif

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

Lines SplitLines(const std::string& text)
{
    Lines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

Lines Outcome::OutLines() const
{
    return SplitLines(out);
}

std::string ScratchPath(const std::string& name)
{
    return (ScratchDir() / name).string();
}

std::string WriteScratchFile(const std::string& name, const std::string& text)
{
    const fs::path path = ScratchDir() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

namespace {

#ifdef _WIN32
// Starts the program as a Windows program with UTF-16 arguments (no shell in
// between), its input, output and error from and to the test's folder.
Outcome RunProgram(const std::vector<std::string>& args, const std::string& input)
{
    const fs::path dir = ScratchDir();
    const fs::path in = WriteScratchFile("stdin", input);
    const fs::path out = dir / "stdout";
    const fs::path err = dir / "stderr";
    const std::wstring program = Wide(ZEPHALON_CLI);
    std::wstring commandLine = Quote(program);
    for (const std::string& arg : args)
        commandLine += L' ' + Quote(Wide(arg));
    const HANDLE files[] = {InheritableFile(in, GENERIC_READ, OPEN_EXISTING),
        InheritableFile(out, GENERIC_WRITE, CREATE_ALWAYS), InheritableFile(err, GENERIC_WRITE, CREATE_ALWAYS)};
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = files[0];
    startup.hStdOutput = files[1];
    startup.hStdError = files[2];
    PROCESS_INFORMATION process {};
    const bool started = std::all_of(std::begin(files), std::end(files), [](HANDLE h) { return h != INVALID_HANDLE_VALUE; })
        && CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
            &process);
    int status = -1;
    if (started) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code))
            status = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        ADD_FAILURE() << "the program did not run: " << ZEPHALON_CLI << " (error " << GetLastError() << ")";
    }
    for (const HANDLE h : files) {
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
    return {status, ReadFile(out), ReadFile(err), started};
}
#else
// Runs the shell command that starts the program, its input, output and error
// redirected from and to the test's folder unless output says otherwise.
Outcome RunCommand(const std::string& setup, const std::vector<std::string>& args, const std::string& input,
    const std::string& inputRedirection, const std::string& output, bool mayFailToStart)
{
    const fs::path dir = ScratchDir();
    const fs::path in = WriteScratchFile("stdin", input);
    const fs::path out = dir / "stdout";
    const fs::path err = dir / "stderr";
    // Whatever an earlier run left must not pass for this run's output.
    fs::remove(out);
    fs::remove(err);
    std::string command = setup + Quote(ZEPHALON_CLI);
    for (const std::string& arg : args)
        command += ' ' + Quote(arg);
    command += ' ' + (inputRedirection.empty() ? "< " + Quote(in.string()) : inputRedirection);
    command += " 2> " + Quote(err.string()) + ' ' + (output.empty() ? "> " + Quote(out.string()) : output);
    const int raw = std::system(command.c_str());
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // The shell creates the error file just before it starts the program; the
    // shell's status 126 or 127 means that the program could not be started.
    const bool started = fs::exists(err) && status != 126 && status != 127;
    if (!started && !mayFailToStart)
        ADD_FAILURE() << "the program did not run: " << command << " (status " << status << ")";
    return {status, ReadFile(out), ReadFile(err), started};
}
#endif

} // namespace

Outcome RunCli(const std::vector<std::string>& args, const std::string& input)
{
#ifdef _WIN32
    return RunProgram(args, input);
#else
    return RunCommand("", args, input, "", "", false);
#endif
}

#ifndef _WIN32
Outcome RunCliInShell(const ShellRun& run, const std::vector<std::string>& args, const std::string& input)
{
    return RunCommand(run.setup + "exec ", args, input, run.input, run.output, run.mayFailToStart);
}
#endif

} // namespace zephalon::cli_test
