// A log that cannot be read: the window's message box, and the text it shows.
#include "dialog_harness.h"
#include "log_maker.h"
#include "resource.h"
#include "temp_file.h"
#include "text/read_error_text.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const wchar_t* kIdle = L"Read Log File";
const std::filesystem::path kLog = L"C:\\Raid Logs\\eqlog_Zudada_tunare.txt";

} // namespace

TEST(ReadErrorText, NamesTheFileAndTheReason) {
    // Windows' own words for its errors, without the line end they come with.
    const std::wstring notFound =
        ReadErrorText(kLog, {ERROR_FILE_NOT_FOUND, std::system_category()});
    const std::wstring prefix = L"Cannot read " + kLog.wstring() + L": ";
    ASSERT_GT(notFound.size(), prefix.size());
    EXPECT_EQ(notFound.substr(0, prefix.size()), prefix);
    EXPECT_NE(notFound.back(), L'\n');
    EXPECT_NE(notFound.back(), L'\r');
    EXPECT_NE(notFound, ReadErrorText(kLog, {ERROR_ACCESS_DENIED, std::system_category()}));
    // Other errors in their own message.
    const std::error_code noMemory = std::make_error_code(std::errc::not_enough_memory);
    const std::string message = noMemory.message();
    EXPECT_EQ(ReadErrorText(kLog, noMemory), prefix + std::wstring(message.begin(), message.end()));
    // A folder is named for what it is, not by the "access denied" it opens with.
    EXPECT_EQ(ReadErrorText(kLog, std::make_error_code(std::errc::is_a_directory)),
              kLog.wstring() + L" is a folder, not a log file.");
}

TEST(ReadErrorBox, AFolderChosenAsTheLogIsNamedAFolder) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    CDialogHarness window;
    WriteText(window.Control(IDC_LOGPATH), folder.wstring());
    SendCommand(window.Window(), IDOK);
    const HWND hBox = WaitForOwnedDialog(window.Window());
    ASSERT_NE(hBox, nullptr);
    const HWND hText = FindChildWithText(hBox, L"Static");
    ASSERT_NE(hText, nullptr);
    EXPECT_EQ(ReadText(hText), folder.wstring() + L" is a folder, not a log file.");
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
}

TEST(ReadErrorBox, AMissingLogShowsTheReasonAndLeavesThePanes) {
    const CTempFile log(RollLines("Aa", 1, 100, 50) +
                        "[Mon Feb 16 21:34:50 2009] --Bb has looted a Fire Emerald.--\r\n");
    CDialogHarness window;
    WriteText(window.Control(IDC_LOGPATH), log.Path().wstring());
    SendCommand(window.Window(), IDOK);
    ASSERT_TRUE(WaitFor([&] { return ReadText(window.Control(IDOK)) == kIdle; }));
    const std::wstring rolls = ReadText(window.Control(IDC_RANDOM));
    const std::wstring loot = ReadText(window.Control(IDC_LOOTED));
    ASSERT_NE(rolls, L"");
    ASSERT_NE(loot, L"");

    const std::filesystem::path missing = log.Path().wstring() + L".gone";
    WriteText(window.Control(IDC_LOGPATH), missing.wstring());
    SendCommand(window.Window(), IDOK);
    const HWND hBox = WaitForOwnedDialog(window.Window());
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(ReadText(hBox), L"front_end_gui_tests"); // the program's name, as every box
    const HWND hText = FindChildWithText(hBox, L"Static");
    ASSERT_NE(hText, nullptr);
    EXPECT_EQ(ReadText(hText),
              ReadErrorText(missing, {ERROR_FILE_NOT_FOUND, std::system_category()}));
    // The scan has ended before the box: idle, and the panes as they were.
    EXPECT_EQ(ReadText(window.Control(IDOK)), kIdle);
    EXPECT_EQ(ReadText(window.Control(IDC_RANDOM)), rolls);
    EXPECT_EQ(ReadText(window.Control(IDC_LOOTED)), loot);
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hBox); }));
}
