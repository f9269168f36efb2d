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
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>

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

// UTF-16 to UTF-8. An unpaired surrogate, which no UTF-8 text can hold, is
// written in the three bytes UTF-8 would give it, so that the argument is
// refused as bad input and shown in the message.
std::string ToUtf8(const wchar_t* text)
{
    std::string utf8;
    for (const wchar_t* p = text; *p; ++p) {
        char32_t c = static_cast<char16_t>(*p);
        if (c >= 0xD800 && c < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(*++p) - 0xDC00);
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (c >> 18));
            utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

} // namespace

// The command line arrives in UTF-16 (never through the ANSI code page); the
// program speaks UTF-8.
int wmain(int argc, wchar_t* argv[])
{
    std::set_terminate(Terminate);
    UseBinaryStreams();
    UseOwnStreamBuffers();
    const ConsoleOutputUtf8 console;
    try {
        std::vector<std::string> args;
        for (int i = 1; i < argc; ++i)
            args.push_back(ToUtf8(argv[i]));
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
