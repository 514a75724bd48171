// The resources of the built Brindle.exe, read back from the file: the version
// record, the manifest, the icon; and the About box as it opens.
#include "dialog_harness.h"
#include "dialog_template.h"
#include "main_window/about_dlg.h"
#include "resource.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The resource finder, the version calls and the activation context all read this one path. The
// context's request takes only a pointer to the characters, which stay valid because the string
// lives as long as the program.
const std::wstring kExePath = WindowsPath(BRINDLE_EXE_PATH);

// project()'s version, the one the version record and the About box take.
constexpr WORD kVersion[] = {BRINDLE_PROJECT_VERSION_PARTS};

// Its first nCount numbers, "1.2" or "1.2.0.1".
std::wstring VersionText(std::size_t nCount) {
    // The first number is written whatever nCount is, so 0 gives the same text as 1. nCount must
    // not exceed the number of parts in kVersion.
    std::wstring text = std::to_wstring(kVersion[0]);
    for (std::size_t i = 1; i < nCount; ++i) {
        text += L"." + std::to_wstring(kVersion[i]);
    }
    return text;
}

// The executable loaded as data, for its resources.
class CResourceFile {
public:
    // Loaded as data, the executable runs no code and pulls in none of its imports. The
    // constructor reports no failure; a load that fails leaves the handle null.
    explicit CResourceFile(const std::wstring& path)
        : m_hModule(LoadLibraryExW(path.c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ~CResourceFile() {
        if (m_hModule != nullptr) {
            FreeLibrary(m_hModule);
        }
    }
    // Two copies would free the same module twice.
    CResourceFile(const CResourceFile&) = delete;
    CResourceFile& operator=(const CResourceFile&) = delete;

    // The resource's bytes; empty when there is none.
    std::string_view Find(const wchar_t* pszName, const wchar_t* pszType) const {
        // The view points into the loaded module and owns nothing, so it is valid only while this
        // object lives. A caller that needs the bytes for longer must copy them.
        HRSRC hInfo = FindResourceW(m_hModule, pszName, pszType);
        HGLOBAL hData = hInfo != nullptr ? LoadResource(m_hModule, hInfo) : nullptr;
        if (hData == nullptr) {
            return {};
        }
        // The length comes from the resource table and not from a terminator, so zero bytes within
        // the data are kept.
        return {static_cast<const char*>(LockResource(hData)), SizeofResource(m_hModule, hInfo)};
    }

private:
    HMODULE m_hModule;
};

// An empty vector is the one sign of failure: the size call gives 0 when there is no record, and a
// failed read clears the buffer.
std::vector<char> VersionRecord() {
    std::vector<char> data(GetFileVersionInfoSizeW(kExePath.c_str(), nullptr));
    if (data.empty() ||
        !GetFileVersionInfoW(kExePath.c_str(), 0, static_cast<DWORD>(data.size()), data.data())) {
        data.clear();
    }
    return data;
}

// VerQueryValueW hands back a pointer into the record, so the text is copied into the result
// before the caller can drop the record. An empty string counts as missing, like an absent one.
std::wstring VersionString(std::vector<char>& record, const wchar_t* pszName) {
    void* pValue = nullptr;
    UINT length = 0;
    // The block is named by its language and code page in hex: 0409, then 04e4, which is 1252.
    // These are the two numbers the Translation entry must hold, as the test below checks.
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904e4\\") + pszName;
    if (!VerQueryValueW(record.data(), query.c_str(), &pValue, &length) || length == 0) {
        return L"(missing)";
    }
    return static_cast<const wchar_t*>(pValue);
}

TEST(ResourcesTest, VersionRecordHoldsEveryField) {
    std::vector<char> record = VersionRecord();
    ASSERT_FALSE(record.empty()) << "no version record in " << testing::PrintToString(kExePath);
    VS_FIXEDFILEINFO* pFixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&pFixed), &length));
    // MAKELONG takes the low word first, so the major number goes second: version 1.2 gives
    // 0x00010002.
    EXPECT_EQ(pFixed->dwFileVersionMS, MAKELONG(kVersion[1], kVersion[0]));
    EXPECT_EQ(pFixed->dwFileVersionLS, MAKELONG(kVersion[3], kVersion[2]));
    EXPECT_EQ(pFixed->dwProductVersionMS, MAKELONG(kVersion[1], kVersion[0]));
    EXPECT_EQ(pFixed->dwProductVersionLS, MAKELONG(kVersion[3], kVersion[2]));
    EXPECT_EQ(pFixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(pFixed->dwFileFlags, 0u);
    EXPECT_EQ(pFixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(pFixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(pFixed->dwFileSubtype, 0u);
    EXPECT_EQ(pFixed->dwFileDateMS, 0u);
    EXPECT_EQ(pFixed->dwFileDateLS, 0u);

    EXPECT_EQ(VersionString(record, L"FileDescription"), L"EverQuest /random parser");
    EXPECT_EQ(VersionString(record, L"FileVersion"), VersionText(4));
    EXPECT_EQ(VersionString(record, L"InternalName"), L"Brindle.exe");
    EXPECT_EQ(VersionString(record, L"OriginalFilename"), L"Brindle.exe");
    EXPECT_EQ(VersionString(record, L"ProductName"), L"Brindle");
    EXPECT_EQ(VersionString(record, L"ProductVersion"), VersionText(4));

    WORD* pTranslation = nullptr;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&pTranslation), &length));
    // Four bytes are one pair of language and code page, so the two words read below are the whole
    // value and no second language is declared.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(pTranslation[0], 0x0409);
    EXPECT_EQ(pTranslation[1], 1252);
}

TEST(ResourcesTest, ManifestRunsAsInvokerWithCommonControls6OfThisProcessor) {
    const CResourceFile exe(kExePath);
    // Resource id 1 is where the loader looks for the manifest of an executable.
    const std::string manifest(exe.Find(MAKEINTRESOURCEW(1), RT_MANIFEST));
    ASSERT_FALSE(manifest.empty());
    // This is a plain text search: it shows that each attribute is present but not that it stands
    // in the right element.
    for (const char* pszPart :
         {"level=\"asInvoker\"", "uiAccess=\"false\"", "type=\"win32\"",
          "name=\"Microsoft.Windows.Common-Controls\"", "version=\"6.0.0.0\"",
          "publicKeyToken=\"6595b64144ccf1df\"", "language=\"*\"",
          // This test runs the x86_64 build: a 64-bit process cannot load the x86 assembly.
          "processorArchitecture=\"amd64\""}) {
        EXPECT_NE(manifest.find(pszPart), std::string::npos) << pszPart;
    }
}

// The manifest as the loader reads it: an activation context made from the
// executable's resource, so that a misplaced element or a wrong namespace fails.
class CManifestContext {
public:
    CManifestContext() {
        ACTCTXW request{};
        request.cbSize = sizeof(request);
        // The flag says that lpResourceName is filled in, so the manifest is taken from that
        // resource inside the file lpSource names.
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = kExePath.c_str();
        request.lpResourceName = MAKEINTRESOURCEW(1);
        // Failure gives INVALID_HANDLE_VALUE and not null, so IsValid and the destructor compare
        // with that.
        m_hContext = CreateActCtxW(&request);
    }
    ~CManifestContext() {
        if (IsValid()) {
            ReleaseActCtx(m_hContext);
        }
    }
    // A copy would release the context a second time.
    CManifestContext(const CManifestContext&) = delete;
    CManifestContext& operator=(const CManifestContext&) = delete;

    bool IsValid() const { return m_hContext != INVALID_HANDLE_VALUE; }

    // A windowsSettings value; "(missing)" when the manifest has none.
    std::wstring Setting(const wchar_t* pszNamespace, const wchar_t* pszName) const {
        // The longest value expected, "PerMonitorV2, PerMonitor", has 24 characters. One too long
        // for the buffer makes the query fail and so reads as missing.
        wchar_t value[64] = {};
        SIZE_T written = 0;
        if (!QueryActCtxSettingsW(0, m_hContext, pszNamespace, pszName, value, std::size(value),
                                  &written)) {
            return L"(missing)";
        }
        return value;
    }

    // The supportedOS ids, read in today's layout of the answer (Windows 10's,
    // which Wine gives too): a count, then elements that end in a version.
    std::vector<GUID> SupportedOs() const {
        // With the 16-byte id, the 4-byte type and 4 bytes of padding before the 8-byte version,
        // an element takes 32 bytes.
        struct SElement {
            GUID m_id;
            ACTCTX_COMPATIBILITY_ELEMENT_TYPE m_type;
            ULONGLONG m_nMaxVersionTested;
        };
        // The elements need 8-byte alignment, so they begin at offset 8, after the count and its
        // padding. Zeroing the whole leaves the count at 0 until the query fills it.
        struct SInformation {
            DWORD m_nCount;
            SElement m_elements[8];
        } info{};
        SIZE_T written = 0;
        std::vector<GUID> ids;
        // The count is read only after the call has succeeded, and the size must agree with it:
        // five elements need 8 + 5 * 32 = 168 bytes. If the query fails or the layout differs, no
        // ids are returned, and the caller sees that as a wrong count.
        if (QueryActCtxW(0, m_hContext, nullptr, CompatibilityInformationInActivationContext, &info,
                         sizeof(info), &written) &&
            written == offsetof(SInformation, m_elements) + info.m_nCount * sizeof(SElement)) {
            for (DWORD n = 0; n < info.m_nCount; ++n) {
                // The list can hold elements of other kinds, which are passed over and so do not
                // upset the count of systems.
                if (info.m_elements[n].m_type == ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS) {
                    ids.push_back(info.m_elements[n].m_id);
                }
            }
        }
        return ids;
    }

private:
    HANDLE m_hContext = INVALID_HANDLE_VALUE;
};

TEST(ResourcesTest, ManifestDeclaresPerMonitorDpiLongPathsAndEverySupportedWindows) {
    const CManifestContext manifest;
    ASSERT_TRUE(manifest.IsValid()) << GetLastError();
    // A setting is looked up by namespace and name together, so one declared under the wrong year
    // comes back as "(missing)".
    const wchar_t* const psz2005 = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
    const wchar_t* const psz2016 = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";
    EXPECT_EQ(manifest.Setting(psz2005, L"dpiAware"), L"true/pm");
    EXPECT_EQ(manifest.Setting(psz2016, L"dpiAwareness"), L"PerMonitorV2, PerMonitor");
    EXPECT_EQ(manifest.Setting(psz2016, L"longPathAware"), L"true");

    // Vista, 7, 8, 8.1, and 10 with 11.
    const GUID expected[] = {
        {0xe2011457, 0x1546, 0x43c5, {0xa5, 0xfe, 0x00, 0x8d, 0xee, 0xe3, 0xd3, 0xf0}},
        {0x35138b9a, 0x5d96, 0x4fbd, {0x8e, 0x2d, 0xa2, 0x44, 0x02, 0x25, 0xf9, 0x3a}},
        {0x4a2f28e3, 0x53b9, 0x4441, {0xba, 0x9c, 0xd6, 0x9d, 0x4a, 0x4a, 0x6e, 0x38}},
        {0x1f676c76, 0x80e1, 0x4239, {0x95, 0xbb, 0x83, 0xd0, 0xf6, 0xd0, 0xda, 0x78}},
        {0x8e0f7a12, 0xbfb3, 0x4fe8, {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}},
    };
    const std::vector<GUID> ids = manifest.SupportedOs();
    // The sizes must agree before the loop pairs the ids by index, which also fixes their order in
    // the manifest.
    ASSERT_EQ(ids.size(), std::size(expected));
    for (std::size_t n = 0; n < ids.size(); ++n) {
        EXPECT_TRUE(IsEqualGUID(ids[n], expected[n])) << "supportedOS " << n;
    }
}

TEST(ResourcesTest, IconIsOne32By32ImageIn16ColoursWithAMask) {
    const CResourceFile exe(kExePath);
    const std::string_view group = exe.Find(MAKEINTRESOURCEW(IDR_MAINFRAME), RT_GROUP_ICON);
    // The group: reserved, type 1, count, then 14-byte entries.
    ASSERT_EQ(group.size(), 6u + 14u);
    const auto* pHeader = reinterpret_cast<const WORD*>(group.data());
    EXPECT_EQ(pHeader[1], 1);
    EXPECT_EQ(pHeader[2], 1);
    // The single entry starts right after the 6-byte header; its first three bytes are width,
    // height and number of colours.
    const auto* pEntry = reinterpret_cast<const BYTE*>(group.data() + 6);
    EXPECT_EQ(pEntry[0], 32);
    EXPECT_EQ(pEntry[1], 32);
    EXPECT_EQ(pEntry[2], 16);
    WORD nBitCount = 0;
    WORD nImageId = 0;
    // The bit count lies at offset 6 of the entry and the image id in its last two bytes, at 12.
    // Copying them out asks nothing of their alignment.
    memcpy(&nBitCount, pEntry + 6, 2);
    memcpy(&nImageId, pEntry + 12, 2);
    EXPECT_EQ(nBitCount, 4);

    // The group only describes the image; the pixels are a resource of their own, found by the id
    // just read.
    const std::string_view image = exe.Find(MAKEINTRESOURCEW(nImageId), RT_ICON);
    BITMAPINFOHEADER header{};
    // The size is checked first, so that the copy below cannot read past a short or missing
    // resource.
    ASSERT_GE(image.size(), sizeof(header));
    memcpy(&header, image.data(), sizeof(header));
    EXPECT_EQ(header.biWidth, 32);
    EXPECT_EQ(header.biHeight, 64) << "the colour image and its mask";
    // Four bits a pixel make a row of 32 pixels 16 bytes long and call for 16 palette entries.
    // With the 40-byte header the whole image comes to 40 + 64 + 512 + 128 = 744 bytes.
    EXPECT_EQ(header.biBitCount, 4);
    // Header, 16 palette entries, 32 rows of 16 colour bytes and 32 of 4 mask bytes.
    EXPECT_EQ(image.size(), sizeof(header) + 16 * 4 + 32 * 16 + 32 * 4);
}

// The LICENSE's "Copyright (c) ..." line, which the About box shows as it is.
std::wstring LicenseCopyrightLine() {
    std::ifstream license(std::filesystem::path(WindowsPath(BRINDLE_LICENSE_PATH)));
    std::string line;
    // The loop stops at the first matching line or when reading fails. A match on a last line
    // without a line break still leaves the stream good, so the check below fails only when no
    // line matched.
    while (std::getline(license, line) && !line.starts_with("Copyright (c) ")) {
    }
    EXPECT_TRUE(license) << "the LICENSE has no copyright line";
    // Each byte becomes one wide character, which is enough for a line in ASCII.
    return {line.begin(), line.end()};
}

// The width of the control's text in its own font, in pixels.
int TextWidth(HWND hControl) {
    const std::wstring text = ReadText(hControl);
    HDC hDC = GetDC(hControl);
    // A fresh device context holds the system font, so the control's own font has to be selected
    // or the width would be that of other letters.
    HGDIOBJ hOld =
        SelectObject(hDC, reinterpret_cast<HFONT>(SendMessageW(hControl, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(hDC, text.c_str(), static_cast<int>(text.size()), &extent);
    // The old font goes back before the context is released, so the control's font is not left
    // selected in it.
    SelectObject(hDC, hOld);
    ReleaseDC(hControl, hDC);
    return extent.cx;
}

int ClientWidth(HWND hControl) {
    RECT client{};
    GetClientRect(hControl, &client);
    return client.right;
}

TEST(AboutBoxTest, TemplateHoldsTheIconTheTextsAndTheOkButton) {
    const std::optional<SDialogTemplate> about = LoadDialogTemplate(IDD_ABOUTBOX);
    ASSERT_TRUE(about.has_value());
    EXPECT_EQ(about->nStyle, 0x80C800C8u);
    EXPECT_EQ(about->nExStyle, 0u);
    // In these rectangles right and bottom hold the width and height, in dialog units, and not the
    // far edges.
    EXPECT_EQ(about->place.right, 170);
    EXPECT_EQ(about->place.bottom, 93);
    EXPECT_EQ(about->strMenu, L"");
    EXPECT_EQ(about->strCaption, L"About Brindle");
    EXPECT_EQ(about->nPointSize, 8);
    EXPECT_EQ(about->nWeight, 0);
    EXPECT_EQ(about->bItalic, 0);
    EXPECT_EQ(about->nCharSet, 1);
    EXPECT_EQ(about->strFont, L"MS Shell Dlg");

    struct SItem {
        int nID;
        const wchar_t* pszClass;
        DWORD nStyle;
        RECT place;
    };
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    // The order is part of what is checked: rows are compared with the template by index, and the
    // text checks further down use the same indexes.
    const SItem kItems[] = {
        {IDC_STATIC, L"Static", kChild | SS_ICON, {14, 14, 20, 20}},
        {IDC_STATIC, L"Static", kChild | SS_LEFT | WS_GROUP | SS_NOPREFIX, {43, 14, 83, 8}},
        {IDC_STATIC, L"Static", kChild | SS_LEFT | WS_GROUP, {14, 36, 150, 8}},
        {IDOK, L"Button", kChild | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, {59, 72, 50, 14}},
        {IDC_STATIC, L"Static", kChild | SS_LEFT | WS_GROUP, {41, 46, 88, 8}},
        {IDC_STATIC, L"Static", kChild | SS_LEFT | WS_GROUP, {48, 56, 74, 8}},
    };
    ASSERT_EQ(about->items.size(), std::size(kItems));
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        SCOPED_TRACE(i);
        const SDialogItem& item = about->items[i];
        EXPECT_EQ(item.nID, kItems[i].nID);
        EXPECT_TRUE(SameClass(item.strClass, kItems[i].pszClass))
            << testing::PrintToString(item.strClass);
        EXPECT_EQ(item.nStyle, kItems[i].nStyle) << std::hex << item.nStyle;
        EXPECT_EQ(item.place.left, kItems[i].place.left);
        EXPECT_EQ(item.place.top, kItems[i].place.top);
        EXPECT_EQ(item.place.right, kItems[i].place.right);
        EXPECT_EQ(item.place.bottom, kItems[i].place.bottom);
    }
    EXPECT_EQ(about->items[0].strText, L"#128") << "the icon IDR_MAINFRAME";
    EXPECT_EQ(about->items[1].strText, L"Brindle, Version " + VersionText(2));
    // The expected text is read from the LICENSE at run time, so a change there without the same
    // change in the template fails here.
    EXPECT_EQ(about->items[2].strText, LicenseCopyrightLine());
    EXPECT_EQ(about->items[3].strText, L"OK");
    EXPECT_EQ(about->items[5].strText.front(), L'(');
    EXPECT_EQ(about->items[5].strText.back(), L')');
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        // Starting at i + 1 compares each pair once and no item with itself.
        for (std::size_t j = i + 1; j < std::size(kItems); ++j) {
            const RECT& a = kItems[i].place; // left, top, width, height
            const RECT& b = kItems[j].place;
            // Two items are apart when one ends at or before the start of the other in either
            // direction. The icon ends at 14 + 20 = 34 and the name starts at 43, so those two
            // pass on width alone.
            const bool bApart = a.left + a.right <= b.left || b.left + b.right <= a.left ||
                                a.top + a.bottom <= b.top || b.top + b.bottom <= a.top;
            EXPECT_TRUE(bApart) << "items " << i << " and " << j << " overlap";
        }
        EXPECT_LE(kItems[i].place.left + kItems[i].place.right, 170) << i;
        EXPECT_LE(kItems[i].place.top + kItems[i].place.bottom, 93) << i;
    }
}

TEST(AboutBoxTest, ShowsTheIconNameAndVersionAndAnOkButton) {
    CDialogHarness window;
    HWND hAbout = nullptr;
    // DoModal does not return until the box ends, so the first function only opens it, and the
    // second works on it meanwhile and has to close it.
    window.RunOnUiWithDialog(
        [](CProbeDlg& dialog) { CAboutDlg(dialog.GetSafeHwnd()).DoModal(); },
        [&](HWND hDialog) {
            // Kept outside the function so that the last check can tell whether the box ever
            // appeared.
            hAbout = hDialog;
            EXPECT_EQ(ReadText(hAbout), L"About Brindle");
            RECT client{};
            GetClientRect(hAbout, &client);
            RECT size{0, 0, 170, 93};
            MapDialogRect(hAbout, &size);
            EXPECT_EQ(client.right, size.right);
            EXPECT_EQ(client.bottom, size.bottom);

            HWND hIcon = GetWindow(hAbout, GW_CHILD);
            ASSERT_NE(hIcon, nullptr);
            // The kind of a static control is a number in the low bits and not a set of flags, so
            // it is masked out and compared whole.
            EXPECT_EQ(GetWindowLongW(hIcon, GWL_STYLE) & SS_TYPEMASK, SS_ICON);
            EXPECT_NE(SendMessageW(hIcon, STM_GETICON, 0, 0), 0);
            HWND hName = GetWindow(hIcon, GW_HWNDNEXT);
            EXPECT_EQ(ReadText(hName), L"Brindle, Version " + VersionText(2));
            EXPECT_NE(GetWindowLongW(hName, GWL_STYLE) & SS_NOPREFIX, 0);
            HWND hCopyright = GetWindow(hName, GW_HWNDNEXT);
            EXPECT_EQ(ReadText(hCopyright), LicenseCopyrightLine());
            // The template check cannot see this: whether the line fits depends on the font the
            // box really gets.
            EXPECT_LE(TextWidth(hCopyright), ClientWidth(hCopyright)) << "the line is cut short";
            HWND hOk = GetDlgItem(hAbout, IDOK);
            EXPECT_EQ(ReadText(hOk), L"OK");
            EXPECT_EQ(GetWindowLongW(hOk, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);

            // Posted and not sent, so the box's own message loop handles it as a click on OK. The
            // wait below then sees the window go.
            PostMessageW(hAbout, WM_COMMAND, IDOK, 0);
            EXPECT_TRUE(WaitFor([&] { return !IsWindow(hAbout); })) << "OK ends the box";
        });
    EXPECT_NE(hAbout, nullptr) << "no About box appeared";
}

} // namespace
