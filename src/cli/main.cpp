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

// The console and the command line speak UTF-16 here; the program speaks UTF-8.
int wmain(int argc, wchar_t* argv[])
{
    std::set_terminate(Terminate);
    try {
        SetConsoleOutputCP(CP_UTF8);
        std::vector<std::string> args;
        for (int i = 1; i < argc; ++i) {
            const int size = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
            std::string arg(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
            WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, arg.data(), size, nullptr, nullptr);
            args.push_back(std::move(arg));
        }
        return zephalon::cli::RunCli(args, std::cin, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    }
}
#else
int main(int argc, char* argv[])
{
    std::set_terminate(Terminate);
    try {
        return zephalon::cli::RunCli({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    }
}
#endif
