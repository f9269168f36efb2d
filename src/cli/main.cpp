// zephalon-cli: the navigator's lines on the command line.
#include "cli/cli.h"

#include <iostream>

#ifdef _WIN32
#include <windows.h>

// The console and the command line speak UTF-16 here; the program speaks UTF-8.
int wmain(int argc, wchar_t* argv[])
{
    SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
        WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, arg.data(), size, nullptr, nullptr);
        args.push_back(std::move(arg));
    }
    return zephalon::cli::RunCli(args, std::cin, std::cout, std::cerr);
}
#else
int main(int argc, char* argv[])
{
    return zephalon::cli::RunCli({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
#endif
