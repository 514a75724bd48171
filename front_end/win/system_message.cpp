/*
 * Turns an error code into text that the system allocates and this code copies, trims and frees.
 */
#include "system_message.h"

#include <memory>

namespace {

// FORMAT_MESSAGE_ALLOCATE_BUFFER allocates as LocalAlloc does, so LocalFree has to free the text.
struct SLocalFree {
    void operator()(wchar_t* pszText) const { LocalFree(pszText); }
};

} // namespace

std::wstring SystemMessage(DWORD nCode) {
    wchar_t* pszText = nullptr;
    const DWORD nLength = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, nCode, 0, reinterpret_cast<LPWSTR>(&pszText), 0, nullptr);
    const std::unique_ptr<wchar_t, SLocalFree> owner(pszText);
    std::wstring text = nLength != 0 && pszText != nullptr ? std::wstring(pszText, nLength) : L"";
    // "Not found. \r\n" becomes "Not found."
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
        text.pop_back();
    }
    return text;
}
