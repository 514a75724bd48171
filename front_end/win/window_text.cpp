#include "window_text.h"

std::wstring GetWindowTextString(HWND hWnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hWnd)), L'\0');
    // The length may overstate (it can count a conversion); keep what was copied.
    const int copied = GetWindowTextW(hWnd, text.data(), static_cast<int>(text.size()) + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}
