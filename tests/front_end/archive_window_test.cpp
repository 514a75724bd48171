// File > Archive Old Lines... in the window: the box asks the time, the core
// archives the path box's log, and a box tells what was done or why nothing
// was; a refusal or a failure changes neither file, and a log that another
// process holds open is refused.
#include "archive_maker.h"
#include "dialog_harness.h"
#include "evening_log.h"
#include "resource.h"
#include "temp_folder.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The offset of the first line stamped 21:30:00, and so the number of bytes before it: an archive
// up to 21:30 takes the bytes [0, kCut) and the log keeps the rest.
const std::size_t kCut = kEvening.find("[Mon Feb 16 21:30:00");

// Binary mode keeps the bytes as they are on disk, line ends included, so that sizes and contents
// can be compared exactly.
std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Archives the path box's log's lines before strBefore as a user would, and
// returns the box that told the outcome.
std::wstring ArchiveBefore(const CDialogHarness& window, const std::wstring& strBefore) {
    // Posted, not sent: this thread must go on to find and answer the box that the command opens.
    PostMessageW(window.Window(), WM_COMMAND, ID_FILE_ARCHIVE, 0);
    const HWND hAsk = WaitForOwnedDialog(window.Window(), 5s);
    if (hAsk == nullptr || GetDlgItem(hAsk, IDC_ARCHIVE_BEFORE) == nullptr) {
        // A step that fails returns a text in brackets, which no expected message equals, so the
        // caller's comparison fails and prints which step it was.
        return L"(no Archive Old Lines box)";
    }
    WriteText(GetDlgItem(hAsk, IDC_ARCHIVE_BEFORE), strBefore);
    PostMessageW(hAsk, WM_COMMAND, IDOK, 0);
    if (!WaitFor([&] { return !IsWindow(hAsk); })) {
        return L"(the box stayed open)";
    }
    return ReadAndAnswerBox(window.Window());
}

// Another process that holds the log open, as the game does while it writes:
// a Brindle.exe that inherited a handle on it.
class CLogHolder {
public:
    explicit CLogHolder(const fs::path& log) {
        // The TRUE makes the handle inheritable; together with the TRUE passed to CreateProcessW
        // it gives the child a handle of its own on the log, open for as long as the child runs.
        SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
        const CHandle file(CreateFileW(log.c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       &inherited, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        // The log's handle goes in as the child's standard input. The output and error handles
        // stay null.
        startup.hStdInput = file.Get();
        // CreateProcessW may write into the command line it is given, so it gets a mutable
        // string's buffer and not a literal. The quotes keep a path with spaces in one piece.
        std::wstring commandLine = L"\"" + WindowsPath(BRINDLE_EXE_PATH) + L"\"";
        PROCESS_INFORMATION process{};
        if (file.Get() != INVALID_HANDLE_VALUE &&
            CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                           &startup, &process)) {
            CloseHandle(process.hThread);
            m_hProcess = CHandle(process.hProcess);
        }
    }
    // TerminateProcess returns before the process has ended. The wait lets the child's handle on
    // the log close before the folder that holds the log is removed.
    ~CLogHolder() {
        if (m_hProcess) {
            TerminateProcess(m_hProcess.Get(), 0);
            WaitForSingleObject(m_hProcess.Get(), 10'000);
        }
    }
    CLogHolder(const CLogHolder&) = delete;
    CLogHolder& operator=(const CLogHolder&) = delete;

    bool Holds() const { return static_cast<bool>(m_hProcess); }

private:
    CHandle m_hProcess;
};

} // namespace

TEST(ArchiveWindow, ArchivesTheOldLinesOrSaysWhyNot) {
    struct SCase {
        const char* pszName;
        std::chrono::seconds age; // since the log was last written
        bool bHeldOpen;           // by another process
        std::wstring strBefore;
        std::wstring strReason; // empty: archived
    };
    // The ages stand on either side of the 10 minutes in the refusal: 1 hour passes and 1 minute
    // does not. The log held open is an hour old too, so its age cannot be what refuses it.
    const SCase cases[] = {
        {"old lines", 1h, false, L"2009-02-16 21:30", L""},
        {"nothing before the time", 1h, false, L"2009-02-16 20:00",
         L"no line of the log comes before that time"},
        {"written lately", 1min, false, L"2009-02-16 21:30",
         L"the log was written in the last 10 minutes: the game may be writing it"},
        {"held open by another process", 1h, true, L"2009-02-16 21:30",
         L"a program has the log open: the game may be writing it"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CTempFolder folder;
        const fs::path log = folder.File(L"eqlog_Zudada_test.txt", c.age, kEvening);
        const fs::path archive = folder.Path() / L"eqlog_Zudada_test_20090216_210000.txt.gz";
        // Declared after the folder and so destroyed before it: the holding process is gone when
        // the folder is cleaned up. It stays empty in the cases that need no holder.
        std::optional<CLogHolder> holder;
        if (c.bHeldOpen) {
            holder.emplace(log);
            ASSERT_TRUE(holder->Holds());
        }
        CDialogHarness window;
        WriteText(window.Control(IDC_LOGPATH), log.wstring());
        const std::wstring box = ArchiveBefore(window, c.strBefore);
        EXPECT_TRUE(IsWindowEnabled(window.Window())) << "the window is enabled again";
        if (c.strReason.empty()) {
            // The two counts in the message add up to the log's former size: kCut bytes went into
            // the archive and kEvening.size() - kCut stay.
            EXPECT_EQ(box, L"Archived " + std::to_wstring(kCut) + L" bytes into " +
                               archive.wstring() + L"; the log keeps " +
                               std::to_wstring(kEvening.size() - kCut) + L" bytes.");
            // The unpacked archive and the log are compared with the two halves of the text, so a
            // line lost, doubled or split at the cut would show.
            EXPECT_EQ(Gunzipped(FileText(archive)), kEvening.substr(0, kCut));
            EXPECT_EQ(FileText(log), kEvening.substr(kCut));
        } else {
            EXPECT_EQ(box, L"Cannot archive " + log.wstring() + L": " + c.strReason);
            EXPECT_FALSE(fs::exists(archive));
            EXPECT_EQ(FileText(log), kEvening);
        }
    }
}

TEST(ArchiveWindow, ATimeItCannotReadIsToldAndTheBoxStaysOpen) {
    const CTempFolder folder;
    const fs::path log = folder.File(L"eqlog_Zudada_test.txt", 1h, kEvening);
    CDialogHarness window;
    WriteText(window.Control(IDC_LOGPATH), log.wstring());
    PostMessageW(window.Window(), WM_COMMAND, ID_FILE_ARCHIVE, 0);
    const HWND hAsk = WaitForOwnedDialog(window.Window(), 5s);
    ASSERT_NE(hAsk, nullptr);
    // It opens with the start of today.
    SYSTEMTIME now{};
    GetLocalTime(&now);
    wchar_t today[32];
    swprintf(today, 32, L"%04u-%02u-%02u 00:00", now.wYear, now.wMonth, now.wDay);
    EXPECT_EQ(ReadText(GetDlgItem(hAsk, IDC_ARCHIVE_BEFORE)), today);
    WriteText(GetDlgItem(hAsk, IDC_ARCHIVE_BEFORE), L"yesterday");
    PostMessageW(hAsk, WM_COMMAND, IDOK, 0);
    // The message belongs to the asking box, not to the main window, so it is looked for under
    // hAsk; once it is answered the asking box must still be there.
    EXPECT_EQ(ReadAndAnswerBox(hAsk),
              L"'yesterday' is neither a time YYYY-MM-DD HH:MM[:SS] nor a span back from the "
              L"log's last time stamp such as 90m, 2h or 1d");
    EXPECT_TRUE(IsWindow(hAsk));
    PostMessageW(hAsk, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hAsk); }));
    // The refused time and the Cancel must both leave the log as it was.
    EXPECT_EQ(FileText(log), kEvening);
}
