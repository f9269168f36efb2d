#include "cli_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <sstream>

#ifndef _WIN32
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

std::string Quote(const std::string& arg)
{
#ifdef _WIN32
    return '"' + arg + '"';
#else
    std::string quoted = "'";
    for (const char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
#endif
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int ExitStatus(int status)
{
#ifdef _WIN32
    return status;
#else
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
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
    const int status = ExitStatus(std::system(command.c_str()));
    // The shell creates the error file just before it starts the program; the
    // shell's status 126 or 127 means that the program could not be started.
    const bool started = fs::exists(err) && status != 126 && status != 127;
    if (!started && !mayFailToStart)
        ADD_FAILURE() << "the program did not run: " << command << " (status " << status << ")";
    return {status, ReadFile(out), ReadFile(err), started};
}

} // namespace

Outcome RunCli(const std::vector<std::string>& args, const std::string& input)
{
    return RunCommand("", args, input, "", "", false);
}

#ifndef _WIN32
Outcome RunCliInShell(const ShellRun& run, const std::vector<std::string>& args, const std::string& input)
{
    return RunCommand(run.setup + "exec ", args, input, run.input, run.output, run.mayFailToStart);
}
#endif

} // namespace zephalon::cli_test
