// The characters the panes show for the log's bytes: one UTF-16 unit per byte,
// or with Current Servers' Log Lines the game's code page (Windows-1252), in
// the report lines, the open roll set and its closed block alike.
#include "dialog_harness.h"
#include "log_maker.h"
#include "resource.h"
#include "temp_file.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const wchar_t* kIdle = L"Read Log File";
const std::string kStamp = "[Mon Feb 16 21:34:50 2009] ";
// "Zoë's Band™" loots a "€ Coin", and "Zoë™" rolls: 0xEB is ë either way,
// 0x99 and 0x80 are C1 controls one unit per byte and ™ and € in the code page.
const std::string kLoot = kStamp + "--Zo\xEB's Band\x99 has looted a \x80 Coin.--\r\n";
const std::string kRoll = RollLines("Zo\xEB\x99", 1, 100, 64);

TEST(PaneCharacters, TheGamesCodePageWithCurrentServersLogLinesOneUnitPerByteWithout) {
    struct SCase {
        const char* pszName;
        bool bCodePage;
        std::wstring strLoot;
        std::wstring strRoller;
    };
    const SCase cases[] = {
        {"option off", false, L"\x0080 Coin - Zo\x00EB's Band\x0099\r\n", L"Zo\x00EB\x0099"},
        {"option on", true, L"\x20AC Coin - Zo\x00EB's Band\x2122\r\n", L"Zo\x00EB\x2122"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CTempFile log(kLoot + kRoll);
        CDialogHarness window;
        if (c.bCodePage) {
            SendCommand(window.Window(), ID_OPTIONS_CURRENTFORMS);
        }
        SendCommand(window.Window(), ID_OPTIONS_FOLLOW);
        WriteText(window.Control(IDC_LOGPATH), log.Path().wstring());
        SendCommand(window.Window(), IDOK);
        const std::wstring strRolled = L"1) " + c.strRoller + L" rolled 64 (1 - 100).\r\n";
        const auto rolls = [&] { return ReadText(window.Control(IDC_RANDOM)); };
        // The open set while followed, then its block once Cancel closes it.
        EXPECT_TRUE(WaitFor([&] { return rolls().ends_with(L"(open)\r\n" + strRolled); }))
            << testing::PrintToString(rolls());
        EXPECT_EQ(ReadText(window.Control(IDC_LOOTED)), c.strLoot);
        SendCommand(window.Window(), IDOK);
        ASSERT_TRUE(WaitFor([&] { return ReadText(window.Control(IDOK)) == kIdle; }));
        EXPECT_EQ(rolls(), L"\r\n[Mon Feb 16 21:34:50 2009]\r\n" + strRolled);
        if (!c.bCodePage) {
            // Byte for byte as the report bytes, as without the option always.
            EXPECT_EQ(ReadText(window.Control(IDC_LOOTED)),
                      AsPaneText("\x80 Coin - Zo\xEB's Band\x99\r\n"));
        }
    }
}

} // namespace
