// zephalon-cli: the navigator's lines on the command line.
#include "cli/bad_input.h"
#include "cli/cli.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>

namespace {

[[noreturn]] void OutOfMemory()
{
    std::fputs("zephalon-cli: out of memory\n", stderr);
    std::_Exit(zephalon::cli::kFailureStatus);
}

// Memory may also run out where no exception can pass: in a destructor, while
// the tables are built before main, or for the exception object itself, which
// ends here with no exception at all (the program never ends here otherwise).
[[noreturn]] void Terminate()
{
    const std::exception_ptr current = std::current_exception();
    if (!current)
        OutOfMemory();
    try {
        std::rethrow_exception(current);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    } catch (...) {
    }
    std::fputs("zephalon-cli: stopped by an internal fault\n", stderr);
    std::abort();
}

// Standard input read through a file stream of its own, which reports a read
// error where the stream shared with C's input takes it for the end of input.
void UseOwnStreamBuffers()
{
    std::ios_base::sync_with_stdio(false);
}

#if defined(__GNUC__)
// Before the tables are built, which allocate too.
__attribute__((constructor(101))) void InstallTerminate()
{
    std::set_terminate(Terminate);
}
#endif

} // namespace

#ifdef _WIN32
#include "text/utf8.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// Exactly the bytes the program writes and reads, as elsewhere: no CR before
// each line end, and a Ctrl-Z byte is input like any other.
void UseBinaryStreams()
{
    for (std::FILE* stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
}

// The console shows UTF-8 while the program runs and gets its own code page back
// at the end.
class ConsoleOutputUtf8 {
public:
    ConsoleOutputUtf8()
        : m_codePage(GetConsoleOutputCP())
    {
        SetConsoleOutputCP(CP_UTF8);
    }
    ~ConsoleOutputUtf8()
    {
        std::cout.flush();
        std::cerr.flush();
        if (m_codePage != 0)
            SetConsoleOutputCP(m_codePage);
    }
    ConsoleOutputUtf8(const ConsoleOutputUtf8&) = delete;
    ConsoleOutputUtf8& operator=(const ConsoleOutputUtf8&) = delete;

private:
    UINT m_codePage;
};

} // namespace

// The command line arrives in UTF-16 (never through the ANSI code page); the
// program speaks UTF-8. An unpaired surrogate, which no UTF-8 text can hold,
// keeps the bytes UTF-8 would give it, so that the argument is refused as bad
// input and shown in the message.
int wmain(int argc, wchar_t* argv[])
{
    std::set_terminate(Terminate);
    UseBinaryStreams();
    UseOwnStreamBuffers();
    const ConsoleOutputUtf8 console;
    try {
        std::vector<std::string> args;
        for (int i = 1; i < argc; ++i)
            args.push_back(zephalon::Utf16ToUtf8(std::u16string(argv[i], argv[i] + std::wcslen(argv[i]))));
        return zephalon::cli::RunCli(args, std::cin, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    }
}
#else
int main(int argc, char* argv[])
{
    std::set_terminate(Terminate);
    UseOwnStreamBuffers();
    try {
        return zephalon::cli::RunCli({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    }
}
#endif
