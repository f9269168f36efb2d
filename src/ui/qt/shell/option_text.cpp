#include "ui/qt/shell/option_text.h"

#include <QString>

#include <cstdio>

#if defined(Q_OS_WIN)
#include <io.h>
#include <windows.h>

#include <string>
#endif

namespace zephalon {

namespace {

#if defined(Q_OS_WIN)
// The C runtime gives a stream that had no handle at start-up the descriptor -2.
bool HasStream(std::FILE* stream)
{
    const int descriptor = _fileno(stream);
    return descriptor >= 0 && _get_osfhandle(descriptor) >= 0;
}

// The console of the process that started this one, which a console program
// such as cmd.exe shares with the programs it starts; false when there is none,
// as when Explorer started it. Already attached to one, the process writes there.
bool AttachParentConsole()
{
    return AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED;
}

void WriteToConsole(const char* text)
{
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
        nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE)
        return;
    // In UTF-16, whatever the console's code page.
    const std::wstring wide = QString::fromUtf8(text).toStdWString();
    DWORD written = 0;
    WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    CloseHandle(console);
}

#endif

// The stream where it has one, else the console the program was typed into.
void PrintWhereSeen(std::FILE* stream, const char* text)
{
#if defined(Q_OS_WIN)
    if (!HasStream(stream)) {
        if (AttachParentConsole())
            WriteToConsole(text);
        return;
    }
#endif
    std::fputs(text, stream);
}

} // namespace

void PrintOptionText(const char* text)
{
    PrintWhereSeen(stdout, text);
}

void PrintUsageError(const char* text)
{
    PrintWhereSeen(stderr, text);
}

} // namespace zephalon
