// A save and the folder check in a folder deeper than MAX_PATH: Windows opens
// such a path only in its "\\?\" form, unless its long path switch is on, so
// that form is what must reach the system's calls.
#include "import_hook.h"
#include "main_window/log_finder.h"
#include "reading/long_path.h"
#include "temp_folder.h"
#include "win/file_replace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The paths that reached CreateFileW while the hook was in place.
std::vector<std::wstring> g_createdPaths;
CImportHook* g_pCreateFileHook = nullptr;

HANDLE WINAPI RecordingCreateFileW(LPCWSTR pszPath, DWORD nAccess, DWORD nShare,
                                   LPSECURITY_ATTRIBUTES pSecurity, DWORD nDisposition,
                                   DWORD nFlags, HANDLE hTemplate) {
    g_createdPaths.emplace_back(pszPath);
    const auto original = reinterpret_cast<decltype(&CreateFileW)>(g_pCreateFileHook->Original());
    return original(pszPath, nAccess, nShare, pSecurity, nDisposition, nFlags, hTemplate);
}

// A folder in root, made with folders inside it until its path is nLength
// characters long (or root's, if that is longer).
fs::path DeepFolder(const fs::path& root, std::size_t nLength) {
    EXPECT_TRUE(CreateDirectoryW(root.c_str(), nullptr)) << GetLastError();
    fs::path folder = root;
    while (folder.native().size() < nLength) {
        const std::size_t nRoom = nLength - folder.native().size() - 1; // less the separator
        folder /= std::wstring(std::clamp<std::size_t>(nRoom, 1, 40), L'r');
        EXPECT_TRUE(CreateDirectoryW(LongPathForm(folder).c_str(), nullptr)) << GetLastError();
    }
    return folder;
}

std::string FileBytes(const fs::path& path) {
    std::ifstream file(LongPathForm(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(LongPathSave, TheLongFormReachesCreateFileWPastMaxPathAndThePathItselfBelow) {
    const std::wstring kName = L"\\results.txt";
    struct SCase {
        const char* pszName;
        std::size_t nFolderLength;
        bool bLongForm; // for the file that is written, beside the saved one
    };
    const SCase cases[] = {
        {"a short folder", 0, false},
        {"a folder past MAX_PATH", MAX_PATH + 20, true},
        // The file written beside is longer: it alone crosses the limit.
        {"a file just below MAX_PATH", MAX_PATH - 2 - kName.size(), true},
    };
    const CTempFolder root;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const fs::path folder = DeepFolder(root.Path() / c.pszName, c.nFolderLength);
        const fs::path file = folder.wstring() + kName;
        ASSERT_TRUE(IsFolder(folder.wstring()));
        CImportHook hook(L"kernel32.dll", "CreateFileW",
                         reinterpret_cast<void*>(&RecordingCreateFileW));
        ASSERT_TRUE(hook.Hooked());
        g_pCreateFileHook = &hook;
        g_createdPaths.clear();
        EXPECT_EQ(ReplaceFileWith(file.wstring(), "rolls\r\n"), static_cast<DWORD>(ERROR_SUCCESS));
        g_pCreateFileHook = nullptr;
        ASSERT_EQ(g_createdPaths.size(), 1u);
        const std::wstring& created = g_createdPaths.front();
        EXPECT_EQ(created.starts_with(L"\\\\?\\"), c.bLongForm) << created.size();
        EXPECT_TRUE(created.ends_with(L"results.txt.partial"));
        EXPECT_EQ(FileBytes(file), "rolls\r\n");
        EXPECT_FALSE(fs::exists(LongPathForm(file.wstring() + L".partial")));
    }
    std::error_code ignored;
    fs::remove_all(LongPathForm(root.Path()), ignored);
}

} // namespace
