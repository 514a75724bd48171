// Looking at and driving windows the way a user's clicks do, from a thread or
// a process other than the window's own: every read and write is a message
// that the window's thread carries out.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include <windows.h>

using namespace std::chrono_literals;

// Polls condition every few milliseconds until it holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s);

// The window's text through WM_GETTEXT, which also works across processes.
std::wstring ReadText(HWND hWnd);
void WriteText(HWND hWnd, const std::wstring& text);
// The length of the window's text, in UTF-16 units, through WM_GETTEXTLENGTH.
std::size_t TextLength(HWND hWnd);
std::wstring ClassNameOf(HWND hWnd);
bool IsChecked(HWND hButton);

// WM_COMMAND as a click on the dialog's control nID sends it, synchronously.
void SendCommand(HWND hDialog, int nID);
// The same, queued: for a command that opens a modal window.
void PostCommand(HWND hDialog, int nID);

// The first top-level window that matches, or null.
HWND FindTopLevelWindow(const std::function<bool(HWND)>& matches);

// A visible top-level dialog (class #32770) owned by hOwner, or null.
HWND FindOwnedDialog(HWND hOwner);
HWND WaitForOwnedDialog(HWND hOwner, std::chrono::milliseconds timeout = 10s);
// The Awards window, open and visible (it has no owner), or null.
HWND FindAwardsWindow();
HWND WaitForAwardsWindow(std::chrono::milliseconds timeout = 10s);

// The first child of class pszClass whose text is not empty, or null.
HWND FindChildWithText(HWND hParent, const wchar_t* pszClass);
// The text of the message box that hOwner opens, after answering it with OK;
// empty when none opened within timeout.
std::wstring ReadAndAnswerBox(HWND hOwner, std::chrono::milliseconds timeout = 5s);

// A Unix path as Wine shows it to Windows programs (drive Z:), or the path
// unchanged when it is a Windows path already.
std::wstring WindowsPath(const char* pszPath);

// What a user sees of an edit control: the selection, the first visible
// line, whether its end is in view, and the text's length.
struct SEditView {
    DWORD nSelStart = 0;
    DWORD nSelEnd = 0;
    LRESULT nFirstLine = 0;
    bool bEndInView = false;
    DWORD nLength = 0;
};
SEditView EditViewOf(HWND hEdit);
