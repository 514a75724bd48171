/*
 * Turns a failed read into one sentence: a fixed one for a folder, else the system's message, or
 * the error's own where the system has none.
 */
#include "read_error_text.h"

#include "pane_text.h"

#include <memory>

#include <windows.h>

namespace {

// FormatMessageW allocates the buffer itself here, and such a buffer is freed with LocalFree.
struct SLocalFree {
    void operator()(wchar_t* pszText) const { LocalFree(pszText); }
};

// The system's text for a Win32 error code, without its line end; empty when
// the system has none.
std::wstring SystemMessage(DWORD nCode) {
    wchar_t* pszText = nullptr;
    const DWORD nLength = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, nCode, 0, reinterpret_cast<LPWSTR>(&pszText), 0, nullptr);
    // Owned before the copy, so that the buffer is freed even if making the string throws.
    const std::unique_ptr<wchar_t, SLocalFree> owner(pszText);
    std::wstring text = nLength != 0 && pszText != nullptr ? std::wstring(pszText, nLength) : L"";
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
        text.pop_back();
    }
    return text;
}

} // namespace

std::wstring ReadErrorText(const std::filesystem::path& logPath, const std::error_code& error) {
    if (error == std::errc::is_a_directory) {
        return logPath.wstring() + L" is a folder, not a log file.";
    }
    std::wstring reason;
    // Only this category's values are Win32 codes; another category's number could fetch an
    // unrelated message.
    if (error.category() == std::system_category()) {
        reason = SystemMessage(static_cast<DWORD>(error.value()));
    }
    if (reason.empty()) {
        AppendWidened(reason, error.message());
    }
    return L"Cannot read " + logPath.wstring() + L": " + reason;
}
