/*
 * Copies text into movable global memory, then opens the clipboard, empties it and hands the
 * memory over. Scoped owners close the clipboard and free the memory on each early return. The
 * memory is filled before the clipboard is opened, so running out of memory leaves the old
 * contents alone.
 */
#include "clipboard.h"

#include "win/handle.h"

#include <cstring>

namespace {

// Open from its opening to the end of its scope.
class CClipboardOpen {
public:
    explicit CClipboardOpen(HWND hOwner) : m_bOpen(OpenClipboard(hOwner) != FALSE) {}
    ~CClipboardOpen() {
        if (m_bOpen) {
            CloseClipboard();
        }
    }
    CClipboardOpen(const CClipboardOpen&) = delete;
    CClipboardOpen& operator=(const CClipboardOpen&) = delete;
    explicit operator bool() const { return m_bOpen; }

private:
    bool m_bOpen;
};

using CGlobalMemory = CUniqueHandle<HGLOBAL, &GlobalFree>;

} // namespace

bool CopyTextToClipboard(HWND hOwner, std::wstring_view text) {
    // One unit more for the closing null: "abc" takes 8 bytes.
    const std::size_t nBytes = (text.size() + 1) * sizeof(wchar_t);
    CGlobalMemory hMemory(GlobalAlloc(GMEM_MOVEABLE, nBytes));
    if (!hMemory) {
        return false;
    }
    auto* pUnits = static_cast<wchar_t*>(GlobalLock(hMemory.Get()));
    if (pUnits == nullptr) {
        return false;
    }
    std::memcpy(pUnits, text.data(), text.size() * sizeof(wchar_t));
    pUnits[text.size()] = L'\0';
    GlobalUnlock(hMemory.Get());
    const CClipboardOpen clipboard(hOwner);
    if (!clipboard || !EmptyClipboard()) {
        return false;
    }
    // On failure hMemory still owns the memory and frees it.
    if (SetClipboardData(CF_UNICODETEXT, hMemory.Get()) == nullptr) {
        return false;
    }
    // The clipboard owns the memory now.
    static_cast<void>(hMemory.Release());
    return true;
}
