// The reader's Windows path: the log is shared with the game that keeps it open
// for writing, its path may hold any character or run past MAX_PATH, and it may
// be deleted under us.
#include "reading/long_path.h"
#include "recording_sink.h"
#include "temp_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

namespace {

// Builds real log files and scans them through CRecordingSink while the test writes to them,
// deletes them or places them under unusual paths. Loot lines made here mark positions in the log,
// and the loot pane shows which of them the reader reached. Filler between the marks keeps the
// reader busy, so that a callback on the first mark can act on the file in the middle of the scan.
// LongPathForm is also tested by itself, on strings alone.
std::string LootLine(std::string_view item) {
    return "[Mon Feb 16 21:35:02 2009] --Riviro has looted a " + std::string(item) + ".--\r\n";
}

// Chat lines enough to fill several of the reader's blocks, so that it still
// reads from the file after the test acted on it.
std::string Filler() {
    std::string text;
    // Each line is 60 characters, so the loop ends after 16,667 lines with 1,000,020 characters.
    // None of them is a loot line, so the loot pane stays as the marks make it.
    while (text.size() < 1'000'000) {
        text += "[Mon Feb 16 21:35:03 2009] You say, 'Nothing to see here.'\r\n";
    }
    return text;
}

// A handle opened as the game opens its log: for writing, sharing everything.
class CGameWriter {
public:
    // OPEN_EXISTING fails when the file is missing and CREATE_NEW when it is already there. The
    // sharing flags must admit the other handles' access, or a second open of the same file fails.
    explicit CGameWriter(const std::filesystem::path& path, DWORD nDisposition = OPEN_EXISTING)
        : m_hFile(CreateFileW(path.c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              nDisposition, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~CGameWriter() {
        if (IsOpen()) {
            CloseHandle(m_hFile);
        }
    }
    // The handle has one owner; a copy would close it a second time.
    CGameWriter(const CGameWriter&) = delete;
    CGameWriter& operator=(const CGameWriter&) = delete;

    bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }

    bool Append(std::string_view text) const {
        DWORD nWritten = 0;
        // Each handle has its own file position, which starts at 0, so without the move to the end
        // a newly opened writer would overwrite the first line. A partial write counts as failure.
        return SetFilePointerEx(m_hFile, LARGE_INTEGER{}, nullptr, FILE_END) &&
               WriteFile(m_hFile, text.data(), static_cast<DWORD>(text.size()), &nWritten,
                         nullptr) &&
               nWritten == text.size();
    }

private:
    HANDLE m_hFile;
};

TEST(WindowsReader, ReadsALogThatTheGameKeepsWriting) {
    const CTempFile log(LootLine("First") + Filler());
    const CGameWriter game(log.Path());
    ASSERT_TRUE(game.IsOpen());
    CRecordingSink sink;
    sink.m_request.m_logPath = log.Path();
    bool bOpenedDuringScan = false;
    bool bAppended = false;
    sink.m_onAppend = [&](EPane, const std::string& line) {
        // Acts on the first mark only; the lines appended here reach this callback too and must
        // not append more.
        if (line == "First - Riviro") {
            // The game may also open the log anew while we read it.
            const CGameWriter reopened(log.Path());
            bOpenedDuringScan = reopened.IsOpen();
            // Both lines are added while the filler is still being read, so the same scan must
            // find them, in this order.
            bAppended = game.Append(LootLine("Second")) && reopened.Append(LootLine("Third"));
        }
    };
    sink.Scan();
    EXPECT_TRUE(bOpenedDuringScan);
    EXPECT_TRUE(bAppended);
    EXPECT_EQ(sink.m_strLootPane, "First - Riviro\r\nSecond - Riviro\r\nThird - Riviro\r\n");
    EXPECT_EQ(std::count(sink.m_calls.begin(), sink.m_calls.end(), "error"), 0);
}

TEST(WindowsReader, OpensAPathOfAnyCharacters) {
    // The random number keeps the folder apart from one left by another run; create_directory
    // returns false for a folder that already exists.
    static std::mt19937_64 token{std::random_device{}()};
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         (L"brindle Ünïcødé ✓ ログ " + std::to_wstring(token()));
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    {
        const std::filesystem::path path = folder / L"eqlog_Zudada_tunare ✓.txt";
        // The writer stays open during the scan and is closed at the end of this block, because
        // Windows does not remove a folder while a file in it is held open.
        const CGameWriter game(path, CREATE_NEW);
        ASSERT_TRUE(game.Append(LootLine("Bone Chips")));

        CRecordingSink sink;
        sink.m_request.m_logPath = path;
        sink.Scan();
        EXPECT_EQ(sink.m_strLootPane, "Bone Chips - Riviro\r\n");
        EXPECT_EQ(sink.m_calls.front(), "clear"); // opened, no "error"
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST(WindowsReader, LogDeletedWhileScannedEndsCleanly) {
    const CTempFile log(LootLine("First") + Filler() + LootLine("Last"));
    CRecordingSink sink;
    sink.m_request.m_logPath = log.Path();
    bool bDeleted = false;
    sink.m_onAppend = [&](EPane, const std::string& line) {
        if (line == "First - Riviro") {
            // Windows allows this only if every open handle to the file shares deletion, so
            // success shows that the reader's handle does.
            bDeleted = DeleteFileW(log.Path().c_str()) != 0;
        }
    };
    sink.Scan();
    EXPECT_TRUE(bDeleted);
    // What was in the file is still read through the open handle.
    EXPECT_EQ(sink.m_strLootPane, "First - Riviro\r\nLast - Riviro\r\n");
    EXPECT_EQ(std::count(sink.m_calls.begin(), sink.m_calls.end(), "error"), 0);
    EXPECT_FALSE(std::filesystem::exists(log.Path()));
}

TEST(WindowsReader, LongPathFormOnlyForPathsPastMaxPath) {
    // Two such names pass MAX_PATH together, as in 3 + 150 + 1 + 150 + 4 = 308 characters, while
    // each stays below the 255 allowed for one name.
    const std::wstring deep(150, L'x');
    const std::wstring cwd = std::filesystem::current_path().native();
    // 3 + 256 = 259 characters and the closing NUL fill MAX_PATH, 260, exactly; one more character
    // needs the long form.
    const std::wstring at259 = L"C:\\" + std::wstring(256, L'y');
    // A network path trades its two leading backslashes for "\\?\UNC\", and a path that already
    // starts with "\\?\" or "\\.\" is left as it is. A long relative path is first completed with
    // the current folder, since the long form takes only full paths.
    const struct {
        std::wstring m_path;
        std::wstring m_expected;
    } cases[] = {
        {L"C:\\Logs\\eqlog_Zudada_tunare.txt", L"C:\\Logs\\eqlog_Zudada_tunare.txt"},
        {L"Logs\\eqlog_Zudada_tunare.txt", L"Logs\\eqlog_Zudada_tunare.txt"},
        {at259, at259},
        {at259 + L"y", L"\\\\?\\" + at259 + L"y"},
        {L"C:\\" + deep + L"\\" + deep + L".txt", L"\\\\?\\C:\\" + deep + L"\\" + deep + L".txt"},
        // "\\?\" turns off the system's clean-up of the path, so it is done first.
        {L"C:/" + deep + L"/" + deep + L".txt", L"\\\\?\\C:\\" + deep + L"\\" + deep + L".txt"},
        {L"C:\\" + deep + L"\\.\\..\\" + deep + L"\\" + deep + L".txt",
         L"\\\\?\\C:\\" + deep + L"\\" + deep + L".txt"},
        {L"\\\\server\\share\\" + deep + L"\\" + deep + L".txt",
         L"\\\\?\\UNC\\server\\share\\" + deep + L"\\" + deep + L".txt"},
        {deep + L"\\" + deep + L".txt", L"\\\\?\\" + cwd + L"\\" + deep + L"\\" + deep + L".txt"},
        {L"\\\\?\\C:\\" + deep + L"\\" + deep + L".txt",
         L"\\\\?\\C:\\" + deep + L"\\" + deep + L".txt"},
        {L"\\\\.\\C:\\" + deep + L"\\" + deep + L".txt",
         L"\\\\.\\C:\\" + deep + L"\\" + deep + L".txt"},
    };
    for (const auto& test : cases) {
        // Compares the native strings, because path comparison on Windows takes "/" and "\" as
        // equal and would miss a slash left in place.
        EXPECT_EQ(LongPathForm(test.m_path).native(), test.m_expected)
            << testing::PrintToString(test.m_path);
    }
}

// Folders nested past MAX_PATH, made through their "\\?\" form; removed at the end.
class CDeepFolder {
public:
    CDeepFolder() {
        static std::mt19937_64 token{std::random_device{}()};
        std::wstring path =
            (std::filesystem::temp_directory_path() / (L"brindle deep " + std::to_wstring(token())))
                .native();
        // Parents come first, as CreateDirectoryW makes one level at a time. The three rounds add
        // names of 100 times a, b and c, so the deepest folder is 303 characters longer than the
        // first.
        for (int n = 0; n < 3; ++n) {
            m_folders.push_back(path);
            CreateDirectoryW((L"\\\\?\\" + path).c_str(), nullptr);
            path += L"\\" + std::wstring(100, static_cast<wchar_t>(L'a' + n));
        }
        m_folders.push_back(path);
        CreateDirectoryW((L"\\\\?\\" + path).c_str(), nullptr);
    }
    ~CDeepFolder() {
        DeleteFileW((L"\\\\?\\" + File()).c_str());
        // RemoveDirectoryW takes only empty folders, so the file goes first and then the folders
        // from the deepest up. Handles to the file must be closed by then.
        for (auto folder = m_folders.rbegin(); folder != m_folders.rend(); ++folder) {
            RemoveDirectoryW((L"\\\\?\\" + *folder).c_str());
        }
    }
    CDeepFolder(const CDeepFolder&) = delete;
    CDeepFolder& operator=(const CDeepFolder&) = delete;

    // The log's path, without "\\?\".
    std::wstring File() const { return m_folders.back() + L"\\eqlog_Zudada_tunare.txt"; }

private:
    // Ordered from the outermost folder to the deepest, which File() and the destructor rely on.
    std::vector<std::wstring> m_folders;
};

TEST(WindowsReader, ScansALogPastMaxPath) {
    const CDeepFolder folder;
    // With a shorter path the scan below would pass without testing the long form.
    ASSERT_GT(folder.File().size(), static_cast<std::size_t>(MAX_PATH));
    {
        const CGameWriter game(L"\\\\?\\" + folder.File(), CREATE_NEW);
        ASSERT_TRUE(game.Append(LootLine("Bone Chips") + Filler() + LootLine("Rusty Axe")));
    }
    CRecordingSink sink;
    // Given without the prefix, so that getting past the limit is left to the reader.
    sink.m_request.m_logPath = folder.File();
    sink.Scan();
    EXPECT_EQ(sink.m_strLootPane, "Bone Chips - Riviro\r\nRusty Axe - Riviro\r\n");
    EXPECT_EQ(std::count(sink.m_calls.begin(), sink.m_calls.end(), "error"), 0);
}

} // namespace
