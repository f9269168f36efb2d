#include "cli_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace zephalon::cli_test {

namespace {

namespace fs = std::filesystem;

// Each test has a directory of its own, so tests may run side by side.
fs::path ScratchDir()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("zephalon-cli-") + test->test_suite_name() + "-" + test->name();
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    const fs::path dir = fs::path(::testing::TempDir()) / name;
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

std::string WriteScratchFile(const std::string& name, const std::string& text)
{
    const fs::path path = ScratchDir() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

Outcome RunCli(const std::vector<std::string>& args, const std::string& input)
{
    const fs::path dir = ScratchDir();
    const fs::path in = WriteScratchFile("stdin", input);
    const fs::path out = dir / "stdout";
    const fs::path err = dir / "stderr";
    std::string command = Quote(ZEPHALON_CLI);
    for (const std::string& arg : args)
        command += ' ' + Quote(arg);
    command += " < " + Quote(in.string()) + " > " + Quote(out.string()) + " 2> " + Quote(err.string());
    const int status = ExitStatus(std::system(command.c_str()));
    return {status, ReadFile(out), ReadFile(err)};
}

} // namespace zephalon::cli_test
