// The reader's place in the panes while a follow appends to them: a pane at
// its end with nothing selected follows the end; one scrolled away from the
// end, or with text selected, keeps its first visible line and its selection
// while the new text goes below, until the reader scrolls back to the end.
#include "dialog_harness.h"
#include "log_maker.h"
#include "resource.h"
#include "temp_file.h"
#include "window_probe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

std::string Stamp(const std::string& time) {
    return "[Mon Feb 16 " + time + " 2009] ";
}

std::string LootLine(const std::string& time, const std::string& item) {
    return Stamp(time) + "--Zz has looted a " + item + ".--\r\n";
}

std::string Roll(const std::string& time, const std::string& name, int nResult) {
    return Stamp(time) + "**A Magic Die is rolled by " + name + ".\r\n" + Stamp(time) +
           "**It could have been any number from 1 to 100, but this time it turned up a " +
           std::to_string(nResult) + ".\r\n";
}

std::string Separator(const std::string& time) {
    return Stamp(time) + "---------------------------\r\n";
}

// Where the reader is in a pane; MAXDWORD for a selection end and -1 for the
// first line mean the end.
struct SPlace {
    DWORD nSelStart;
    DWORD nSelEnd;
    LRESULT nFirstLine;
};
constexpr SPlace kAtEnd{MAXDWORD, MAXDWORD, -1};

// What a user's clicks and scrolling do, on the window's thread.
void PutReader(HWND hPane, const SPlace& place) {
    const auto length = static_cast<DWORD>(TextLength(hPane));
    SendMessageW(hPane, EM_SETSEL, place.nSelStart == MAXDWORD ? length : place.nSelStart,
                 place.nSelEnd == MAXDWORD ? length : place.nSelEnd);
    if (place.nFirstLine < 0) {
        SendMessageW(hPane, WM_VSCROLL, SB_BOTTOM, 0);
    } else {
        const LRESULT nFirst = SendMessageW(hPane, EM_GETFIRSTVISIBLELINE, 0, 0);
        SendMessageW(hPane, EM_LINESCROLL, 0, place.nFirstLine - nFirst);
    }
}

void ExpectPlace(HWND hPane, const SPlace& place, const char* pszPane) {
    SCOPED_TRACE(pszPane);
    const SEditView view = EditViewOf(hPane);
    if (place.nFirstLine < 0) {
        EXPECT_TRUE(view.bEndInView) << "does not follow the end";
        EXPECT_EQ(view.nSelStart, view.nLength);
        EXPECT_EQ(view.nSelEnd, view.nLength);
        return;
    }
    EXPECT_FALSE(view.bEndInView);
    EXPECT_EQ(view.nFirstLine, place.nFirstLine);
    EXPECT_EQ(view.nSelStart, place.nSelStart == MAXDWORD ? view.nLength : place.nSelStart);
    EXPECT_EQ(view.nSelEnd, place.nSelEnd == MAXDWORD ? view.nLength : place.nSelEnd);
}

// What the game writes, and the text that shows it has reached the roll or
// loot pane.
struct SEvent {
    const char* pszName;
    std::string strAppend;
    int nPaneId;
    std::wstring strShown;
};

TEST(ReaderPlace, AppendsKeepTheReadersPlaceOrFollowTheEnd) {
    struct SCase {
        const char* pszName;
        SPlace before;      // where the reader is before each thing the game writes
        bool bBackToTheEnd; // after the first, the reader scrolls back to the end
    };
    const SCase cases[] = {
        {"at the end", kAtEnd, false},
        {"scrolled up", {MAXDWORD, MAXDWORD, 3}, false},
        {"text selected", {2, 12, 0}, false},
        {"scrolled back to the end", {2, 12, 0}, true},
    };
    const SEvent events[] = {
        {"a loot line", LootLine("21:35:00", "Bone Chips"), IDC_LOOTED, L"Bone Chips - Zz\r\n"},
        {"a closed set", Roll("21:35:10", "Cc", 33) + Separator("21:35:11"), IDC_RANDOM,
         L"1) Cc rolled 33 (1 - 100).\r\n"},
        {"a set closed by a pause", Roll("21:36:00", "Dd", 44) + Roll("21:40:00", "Ee", 55),
         IDC_RANDOM, L"\r\n[Mon Feb 16 21:36:00 2009]\r\n1) Dd rolled 44 (1 - 100).\r\n"},
    };
    // Enough closed sets and loot lines that both panes scroll, and a set left
    // open, which a pause closes once the next rolls come.
    std::string log;
    for (int set = 0; set < 40; ++set) {
        log += Roll("21:34:50", "Aa", set + 1) + Separator("21:34:50") +
               LootLine("21:34:50", "Rusty Dagger " + std::to_string(set));
    }
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CTempFile file(log);
        CDialogHarness window;
        SendCommand(window.Window(), ID_OPTIONS_FOLLOW);
        SendCommand(window.Window(), ID_OPTIONS_PAUSE_30S);
        WriteText(window.Control(IDC_LOGPATH), file.Path().wstring());
        SendCommand(window.Window(), IDOK);
        ASSERT_TRUE(WaitFor([&] {
            return ReadText(window.Control(IDC_LOOTED)).ends_with(L"Rusty Dagger 39 - Zz\r\n");
        }));
        const HWND hRolls = window.Control(IDC_RANDOM);
        const HWND hLoot = window.Control(IDC_LOOTED);
        SPlace place = c.before;
        for (const SEvent& event : events) {
            SCOPED_TRACE(event.pszName);
            window.RunOnUi([&](CProbeDlg&) {
                PutReader(hRolls, place);
                PutReader(hLoot, place);
            });
            file.Append(event.strAppend);
            const HWND hPane = window.Control(event.nPaneId);
            ASSERT_TRUE(WaitFor([&] {
                return ReadText(hPane).find(event.strShown) != std::wstring::npos;
            })) << testing::PrintToString(ReadText(hPane));
            window.WaitForPostedMessages();
            window.RunOnUi([&](CProbeDlg&) {
                ExpectPlace(hRolls, place, "roll pane");
                ExpectPlace(hLoot, place, "loot pane");
            });
            if (c.bBackToTheEnd) {
                place = kAtEnd;
            }
        }
    }
}

} // namespace
