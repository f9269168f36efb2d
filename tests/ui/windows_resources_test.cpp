// The Windows program's version record and icon 128, read from zephalon.exe with
// the calls Explorer uses.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::wstring Wide(const std::string& utf8)
{
    // UTF-16 never needs more units than UTF-8 has bytes, so the buffer is large enough and is
    // then cut to the length written: a half-width kana takes three bytes and becomes one unit.
    // Empty input or a failed conversion gives an empty string.
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(
        CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

std::string Utf8(const std::wstring& wide)
{
    // One UTF-16 unit becomes at most three bytes, and a surrogate pair four for its two units.
    std::string utf8(wide.size() * 3, '\0');
    utf8.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
        utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr)));
    return utf8;
}

const std::wstring kProgram = Wide(ZEPHALON_PROGRAM);

std::vector<char> VersionRecord()
{
    DWORD ignored = 0;
    // The size is 0 when the file cannot be read or has no version record, and a failed read
    // clears the buffer, so callers have just emptiness to check.
    std::vector<char> record(GetFileVersionInfoSizeW(kProgram.c_str(), &ignored));
    if (record.empty() || !GetFileVersionInfoW(kProgram.c_str(), 0, static_cast<DWORD>(record.size()), record.data()))
        record.clear();
    return record;
}

// The result points into the record, which must outlive it unchanged. A path the record does not
// hold gives null.
const void* Query(const std::vector<char>& record, const std::wstring& path)
{
    void* value = nullptr;
    UINT length = 0;
    return VerQueryValueW(record.data(), path.c_str(), &value, &length) ? value : nullptr;
}

TEST(WindowsProgram, VersionRecord)
{
    const std::vector<char> record = VersionRecord();
    ASSERT_FALSE(record.empty()) << "no version record";
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Query(record, L"\\"));
    ASSERT_NE(fixed, nullptr);
    // 6.0.2.0
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00060000u);
    // Each value packs two 16-bit numbers, high word first: 0x00060000 is 6 and 0, 0x00020000 is 2
    // and 0.
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00020000u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00060000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00020000u);
    // The mask tells which flag bits are valid, so the others are left out of the comparison.
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u);
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    // One string block: Japanese in UTF-16.
    const auto* translation = static_cast<const WORD*>(Query(record, L"\\VarFileInfo\\Translation"));
    ASSERT_NE(translation, nullptr);
    EXPECT_EQ(translation[0], 0x0411);
    EXPECT_EQ(translation[1], 1200);

    const std::pair<const wchar_t*, std::string> strings[] = {
        {L"FileVersion", "6, 0, 2, 0"},
        {L"ProductVersion", "6, 0, 2, 0"},
        {L"InternalName", "Quorvane ZEPHALON"},
        {L"FileDescription", "Quorvane MFC ｱﾌﾟﾘｹｰｼｮﾝ"},
        {L"ProductName", "Quorvane ｱﾌﾟﾘｹｰｼｮﾝ"},
        {L"OriginalFilename", "zephalon.exe"},
        {L"Comments", ""},
        {L"CompanyName", ""},
        {L"LegalTrademarks", ""},
        {L"PrivateBuild", ""},
        {L"SpecialBuild", ""},
    };
    for (const auto& [name, text] : strings) {
        // The block is named after the translation pair in hexadecimal: 0411 for the language,
        // then 04b0, which is 1200.
        const auto* value = static_cast<const wchar_t*>(Query(record, std::wstring(L"\\StringFileInfo\\041104b0\\") + name));
        ASSERT_NE(value, nullptr) << Utf8(name);
        EXPECT_EQ(Utf8(value), text) << Utf8(name);
    }
}

#pragma pack(push, 2)
// Packed to 2 bytes, an entry takes 14 bytes, as in the resource. Default alignment would pad it
// to 16, and every entry after the first would be read from the wrong place.
struct IconGroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bits;
    DWORD bytes;
    WORD id;
};
// The entries start at byte 6, right after the three words. The array is declared with one, but
// count says how many follow.
struct IconGroup {
    WORD reserved, type, count;
    IconGroupEntry entries[1];
};
#pragma pack(pop)

TEST(WindowsProgram, Icon128HoldsImagesOf16And32Pixels)
{
    // Maps the program for its resources alone, without running any of its code.
    const HMODULE program = LoadLibraryExW(kProgram.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr);
    const HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(128), MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_NE(found, nullptr) << "no icon 128";
    auto* group = static_cast<BYTE*>(LockResource(LoadResource(program, found)));
    ASSERT_NE(group, nullptr);
    std::vector<int> sizes;
    for (WORD i = 0; i < reinterpret_cast<const IconGroup*>(group)->count; ++i)
        sizes.push_back(reinterpret_cast<const IconGroup*>(group)->entries[i].width);
    for (const int size : {16, 32}) {
        SCOPED_TRACE(size);
        // Checked separately, because the lookup below settles for the nearest size when the group
        // lacks this one.
        EXPECT_NE(std::find(sizes.begin(), sizes.end(), size), sizes.end());
        // The image Windows picks for that size, made into an icon of that size.
        const int id = LookupIconIdFromDirectoryEx(group, TRUE, size, size, LR_DEFAULTCOLOR);
        const HRSRC image = FindResourceW(program, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3)); // RT_ICON
        ASSERT_NE(image, nullptr);
        const HGLOBAL loaded = LoadResource(program, image);
        const HICON icon = CreateIconFromResourceEx(static_cast<BYTE*>(LockResource(loaded)),
            SizeofResource(program, image), TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
        ASSERT_NE(icon, nullptr);
        ICONINFO info {};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap {};
        // An icon without a colour bitmap is measured by its mask, which is as wide as the icon
        // though twice as high.
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, size);
        // GetIconInfo hands out copies of the bitmaps, which the caller must delete apart from the
        // icon.
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
    // Comes after the loop, since the group and image data lie in the mapped program.
    FreeLibrary(program);
}

} // namespace
