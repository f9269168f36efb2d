// Reads back, through Windows' own interfaces, what the setup program left: a
// shortcut's target, a program's window caption, a file's version record and
// icon. Prints UTF-8, one "name=value" a line; exit status 1 when it cannot.
//   setup_probe run <command line>         runs it as written, as Explorer and the
//                                          settings app do (no quotes added), and
//                                          ends with its exit status
//   setup_probe shortcut <file.lnk>
//   setup_probe caption <program.exe>      starts it, reads its caption, closes it
//   setup_probe version <file.exe>
//   setup_probe icon <file.exe> <file.ico> says whether an icon group of the file
//                                          holds exactly the images of the .ico
#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <io.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Every result and error line goes out through here. The first conversion call has no buffer and
// only measures, the second fills a string of exactly that size. Because the length is passed
// explicitly, no terminating zero is counted or written.
void Print(const std::wstring& name, const std::wstring& value)
{
    const std::wstring line = name + L"=" + value + L"\n";
    const int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), bytes.data(), size, nullptr, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

// Errors go to standard output in the same name=value form as results. Returning 1 lets a caller
// report and end in a single return statement.
int Fail(const wchar_t* what)
{
    Print(L"error", what);
    return 1;
}

// The child's exit status becomes the probe's own, so a 1 may come from either; only a failed
// start also prints an error line.
int Run(const wchar_t* commandLine)
{
    // CreateProcessW may write into the command line it is given, so it gets a modifiable copy.
    std::wstring line = commandLine;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // With no program name passed, Windows takes it from the command line. An unquoted path with
    // spaces is tried at each space: C:\Program Files\a.exe is first looked for as C:\Program.exe.
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return Fail(L"cannot start the command");
    WaitForSingleObject(process.hProcess, INFINITE);
    // Starts as a failure, so a status that cannot be read does not pass for success.
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

int Shortcut(const wchar_t* path)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return Fail(L"COM");
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    // The order matters: each step uses the pointer the one before it obtained, and the first
    // failure skips the rest.
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, reinterpret_cast<void**>(&link)))
        || FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) || FAILED(file->Load(path, STGM_READ)))
        return Fail(L"cannot read the shortcut");
    // One buffer serves all the fields, so each must be printed before the next is fetched.
    wchar_t text[MAX_PATH * 4] = {};
    int icon = 0;
    // The target as Explorer starts it, from the item list: Wine keeps the link's
    // plain path in the ANSI code page only, which loses a Japanese folder name.
    PIDLIST_ABSOLUTE item = nullptr;
    // GetIDList can succeed without giving a list, hence the null test beside FAILED.
    if (FAILED(link->GetIDList(&item)) || !item || !SHGetPathFromIDListW(item, text))
        return Fail(L"the shortcut has no target");
    CoTaskMemFree(item);
    Print(L"target", text);
    link->GetArguments(text, static_cast<int>(std::size(text)));
    Print(L"arguments", text);
    link->GetWorkingDirectory(text, MAX_PATH);
    Print(L"folder", text);
    link->GetIconLocation(text, MAX_PATH, &icon);
    Print(L"icon", std::wstring(text) + L"," + std::to_wstring(icon));
    file->Release();
    link->Release();
    return 0;
}

// Carries the wanted process id into the window enumeration and the match back out; found stays
// null until a window fits.
struct WindowSearch {
    DWORD process;
    HWND found;
};

// Accepts a visible, titled window without an owner that belongs to the started process. Returning
// FALSE ends the enumeration, so the first match is kept.
BOOL CALLBACK MatchWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<WindowSearch*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && IsWindowVisible(window) && !GetWindow(window, GW_OWNER) && GetWindowTextLengthW(window) > 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// Starts the program in its own folder, polls for its main window, then closes it as a user would.
// The program's exit status is printed rather than returned, so a nonzero one still leaves this
// probe ending with 0.
int Caption(const wchar_t* program)
{
    std::wstring folder = program;
    // Keeps the trailing separator: C:\x\a.exe becomes C:\x\.
    folder.erase(folder.find_last_of(L"\\/") + 1);
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup, &process))
        return Fail(L"cannot start the program");
    WindowSearch search = {process.dwProcessId, nullptr};
    for (int tries = 0; tries < 600 && !search.found; ++tries) {
        // This wait is also the pause between searches: 600 tries of 100 ms make the minute named
        // below. It notices at once when the program ends early.
        if (WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0)
            return Fail(L"the program ended without a window");
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    }
    if (!search.found) {
        TerminateProcess(process.hProcess, 1);
        return Fail(L"no window within a minute");
    }
    // The extra character is room for the terminator GetWindowTextW writes; resizing to the
    // returned count drops it again.
    std::wstring caption(static_cast<size_t>(GetWindowTextLengthW(search.found)) + 1, L'\0');
    caption.resize(static_cast<size_t>(GetWindowTextW(search.found, caption.data(), static_cast<int>(caption.size()))));
    Print(L"caption", caption);
    // Posting returns without waiting for the program to handle the message, so the time limit
    // below governs the whole shutdown.
    PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        return Fail(L"the program did not close");
    }
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    Print(L"exit", std::to_wstring(status));
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

int Version(const wchar_t* path)
{
    DWORD ignored = 0;
    // A file without a version record gives size 0, and the empty vector is refused before
    // anything is read.
    std::vector<BYTE> record(GetFileVersionInfoSizeW(path, &ignored));
    if (record.empty() || !GetFileVersionInfoW(path, 0, static_cast<DWORD>(record.size()), record.data()))
        return Fail(L"no version record");
    // Both pointers will point into record, so they are valid only as long as it is.
    VS_FIXEDFILEINFO* fixed = nullptr;
    WORD* translation = nullptr;
    UINT size = 0;
    // After the second query, size is that of the translation table; 4 bytes are one language and
    // code page pair, and only the first pair is used.
    if (!VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &size)
        || !VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &size) || size < 4)
        return Fail(L"incomplete version record");
    // Each DWORD holds two parts, high word first: 0x00010002 and 0x00030004 print as 1.2.3.4.
    Print(L"fixed", std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." + std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." + std::to_wstring(HIWORD(fixed->dwFileVersionLS)) + L"." + std::to_wstring(LOWORD(fixed->dwFileVersionLS)));
    wchar_t block[32];
    // The string block is named by the pair in hex: 0x0409 and 0x04B0 give 040904b0.
    swprintf(block, std::size(block), L"%04x%04x", translation[0], translation[1]);
    Print(L"language", block);
    for (const wchar_t* name : {L"ProductName", L"ProductVersion", L"FileVersion", L"FileDescription", L"CompanyName"}) {
        wchar_t* value = nullptr;
        const std::wstring query = std::wstring(L"\\StringFileInfo\\") + block + L"\\" + name;
        // A missing string prints an empty value and does not fail the command.
        Print(name, VerQueryValueW(record.data(), query.c_str(), reinterpret_cast<void**>(&value), &size) ? value : L"");
    }
    return 0;
}

using Image = std::vector<BYTE>;

#pragma pack(push, 2)
struct IconFileEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bits;
    DWORD bytes, offset;
};
// Differs from the file entry in its end: a resource id replaces the file offset. Packing to 2
// keeps it at 14 bytes; default alignment would pad it to 16 and misplace every entry after the
// first.
struct IconGroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bits;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

// The images come back sorted, so their order in the file does not count. An unreadable file or
// one shorter than the 6-byte header gives an empty list.
std::vector<Image> IconFileImages(const wchar_t* path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<Image> images;
    if (file.size() < 6)
        return images;
    const WORD count = *reinterpret_cast<const WORD*>(file.data() + 4);
    // Stops at the last whole directory entry, whatever the count claims: two entries need 6 + 2 *
    // 16 = 38 bytes.
    for (WORD i = 0; i < count && 6 + (i + 1) * sizeof(IconFileEntry) <= file.size(); ++i) {
        const auto* entry = reinterpret_cast<const IconFileEntry*>(file.data() + 6 + i * sizeof(IconFileEntry));
        if (entry->offset + entry->bytes <= file.size())
            images.emplace_back(file.begin() + entry->offset, file.begin() + entry->offset + entry->bytes);
    }
    std::sort(images.begin(), images.end());
    return images;
}

// Returns a copy, which outlives the module; a resource that cannot be found or loaded gives an
// empty image.
Image Resource(HMODULE module, LPCWSTR name, LPCWSTR type)
{
    HRSRC found = FindResourceW(module, name, type);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* bytes = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    return bytes ? Image(bytes, bytes + SizeofResource(module, found)) : Image();
}

struct GroupSearch {
    std::vector<Image> wanted;
    int groups = 0;
    bool same = false;
};

// Rebuilds the group's image list and compares it, sorted, with the wanted one. Returning FALSE on
// a match ends the enumeration, so groups counts those visited up to and including the match.
BOOL CALLBACK MatchGroup(HMODULE module, LPCWSTR, LPWSTR name, LONG_PTR data)
{
    auto* search = reinterpret_cast<GroupSearch*>(data);
    const Image group = Resource(module, name, RT_GROUP_ICON);
    ++search->groups;
    if (group.size() < 6)
        return TRUE;
    std::vector<Image> images;
    const WORD count = *reinterpret_cast<const WORD*>(group.data() + 4);
    for (WORD i = 0; i < count && 6 + (i + 1) * sizeof(IconGroupEntry) <= group.size(); ++i) {
        const auto* entry = reinterpret_cast<const IconGroupEntry*>(group.data() + 6 + i * sizeof(IconGroupEntry));
        // An id without a resource adds an empty image instead of being skipped, so it still
        // counts in the comparison.
        images.push_back(Resource(module, MAKEINTRESOURCEW(entry->id), RT_ICON));
    }
    std::sort(images.begin(), images.end());
    search->same = search->same || images == search->wanted;
    return !search->same;
}

int Icon(const wchar_t* program, const wchar_t* icon)
{
    GroupSearch search;
    search.wanted = IconFileImages(icon);
    // An empty list must not go on: it would equal a group that has no images.
    if (search.wanted.empty())
        return Fail(L"cannot read the icon file");
    // Mapped as data, the program's resources can be read without running its code.
    HMODULE module = LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module)
        return Fail(L"cannot read the program");
    EnumResourceNamesW(module, RT_GROUP_ICON, MatchGroup, reinterpret_cast<LONG_PTR>(&search));
    FreeLibrary(module);
    Print(L"icon groups", std::to_wstring(search.groups));
    // A mismatch, or a file without groups, prints "other" and still returns 0, so the caller has
    // to read this line.
    Print(L"icon", search.same ? L"same" : L"other");
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    // Must precede the first Print: text mode would turn each newline into a carriage return and
    // newline.
    _setmode(_fileno(stdout), _O_BINARY);
    // Without arguments the command is empty, matches nothing below and ends in the usage message.
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"run" && argc == 3)
        return Run(argv[2]);
    if (command == L"shortcut" && argc == 3)
        return Shortcut(argv[2]);
    if (command == L"caption" && argc == 3)
        return Caption(argv[2]);
    if (command == L"version" && argc == 3)
        return Version(argv[2]);
    if (command == L"icon" && argc == 4)
        return Icon(argv[2], argv[3]);
    return Fail(L"usage: setup_probe run <command line> | shortcut|caption|version <file> | icon <file.exe> <file.ico>");
}
