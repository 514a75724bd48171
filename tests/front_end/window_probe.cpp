/*
 * Reads and drives windows through messages, and finds them by walking the top-level windows.
 * FindTopLevelWindow carries out each such search: the finders for owned dialogs and the Awards
 * window supply a predicate and look once, while their waiting counterparts repeat the look
 * through WaitFor until a handle turns up or time runs out. ReadAndAnswerBox chains the steps:
 * wait for the box, read its text, dismiss it, wait until it is gone.
 */
#include "window_probe.h"

#include <thread>
#include <utility>
#include <vector>

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Tested before the deadline, so the condition runs at least once even with a zero
        // timeout.
        if (condition()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
}

std::size_t TextLength(HWND hWnd) {
    return static_cast<std::size_t>(SendMessageW(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

std::wstring ReadText(HWND hWnd) {
    const std::size_t length = TextLength(hWnd);
    std::wstring text(length, L'\0');
    // WM_GETTEXT counts the terminating null in its size, hence length + 1; that null lands on the
    // string's own terminator. The text can change between the two messages, so the result is
    // trimmed to what was really copied.
    const auto copied = static_cast<std::size_t>(
        SendMessageW(hWnd, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data())));
    text.resize(copied < length ? copied : length);
    return text;
}

void WriteText(HWND hWnd, const std::wstring& text) {
    SendMessageW(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring ClassNameOf(HWND hWnd) {
    wchar_t name[256] = {};
    GetClassNameW(hWnd, name, 256);
    return name;
}

bool IsChecked(HWND hButton) {
    return SendMessageW(hButton, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void SendCommand(HWND hDialog, int nID) {
    SendMessageW(hDialog, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hDialog, nID)));
}

void PostCommand(HWND hDialog, int nID) {
    PostMessageW(hDialog, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hDialog, nID)));
}

namespace {

// Called by EnumWindows for each top-level window; lParam points to the predicate and the slot for
// the result. Returning FALSE ends the walk at the first match.
BOOL CALLBACK MatchTopLevelWindow(HWND hWnd, LPARAM lParam) {
    auto& search = *reinterpret_cast<std::pair<const std::function<bool(HWND)>*, HWND>*>(lParam);
    if ((*search.first)(hWnd)) {
        search.second = hWnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND FindTopLevelWindow(const std::function<bool(HWND)>& matches) {
    std::pair<const std::function<bool(HWND)>*, HWND> search{&matches, nullptr};
    EnumWindows(MatchTopLevelWindow, reinterpret_cast<LPARAM>(&search));
    return search.second;
}

HWND FindOwnedDialog(HWND hOwner) {
    return FindTopLevelWindow([hOwner](HWND hWnd) {
        return GetWindow(hWnd, GW_OWNER) == hOwner && IsWindowVisible(hWnd) &&
               ClassNameOf(hWnd) == L"#32770";
    });
}

HWND WaitForOwnedDialog(HWND hOwner, std::chrono::milliseconds timeout) {
    HWND hFound = nullptr;
    WaitFor([&] { return (hFound = FindOwnedDialog(hOwner)) != nullptr; }, timeout);
    return hFound;
}

HWND FindAwardsWindow() {
    return FindTopLevelWindow([](HWND hWnd) {
        // "Awards", or "Awards - eqlog_Morwen_tunare.txt - Fri Mar 20 2026" once
        // a log is read.
        const std::wstring strTitle = ReadText(hWnd);
        return IsWindowVisible(hWnd) && ClassNameOf(hWnd) == L"#32770" &&
               (strTitle == L"Awards" || strTitle.starts_with(L"Awards - "));
    });
}

HWND WaitForAwardsWindow(std::chrono::milliseconds timeout) {
    HWND hFound = nullptr;
    WaitFor([&] { return (hFound = FindAwardsWindow()) != nullptr; }, timeout);
    return hFound;
}

HWND FindChildWithText(HWND hParent, const wchar_t* pszClass) {
    // Looks at direct children only. Empty ones are passed over because a message box's icon is a
    // Static too.
    for (HWND hChild = GetWindow(hParent, GW_CHILD); hChild != nullptr;
         hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        if (ClassNameOf(hChild) == pszClass && !ReadText(hChild).empty()) {
            return hChild;
        }
    }
    return nullptr;
}

std::wstring ReadAndAnswerBox(HWND hOwner, std::chrono::milliseconds timeout) {
    const HWND hBox = WaitForOwnedDialog(hOwner, timeout);
    if (hBox == nullptr) {
        return {};
    }
    const HWND hText = FindChildWithText(hBox, L"Static");
    const std::wstring text = hText != nullptr ? ReadText(hText) : L"(no text)";
    // The text has to be read before this, as the box's controls go away with it. Waiting for its
    // end keeps a following call from finding the same box again.
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);
    WaitFor([&] { return !IsWindow(hBox); });
    return text;
}

std::wstring WindowsPath(const char* pszPath) {
    std::wstring path(pszPath, pszPath + std::char_traits<char>::length(pszPath));
    if (path.empty() || path.front() != L'/') {
        return path;
    }
    for (wchar_t& unit : path) {
        if (unit == L'/') {
            unit = L'\\';
        }
    }
    // For example, "/tmp/a.txt" becomes "Z:\tmp\a.txt".
    return L"Z:" + path;
}

SEditView EditViewOf(HWND hEdit) {
    SEditView view;
    SendMessageW(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&view.nSelStart),
                 reinterpret_cast<LPARAM>(&view.nSelEnd));
    view.nFirstLine = SendMessageW(hEdit, EM_GETFIRSTVISIBLELINE, 0, 0);
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(hEdit, SB_VERT, &info);
    // nMax is the last position, counted from zero. With nMax 99 and nPage 20, nPos 80 gives 100 >
    // 99, so the end is in view; nPos 79 gives 99 and it is not.
    view.bEndInView = info.nPos + static_cast<int>(info.nPage) > info.nMax;
    view.nLength = static_cast<DWORD>(TextLength(hEdit));
    return view;
}
