#include "data_exchange.h"

#include "app_name.h"
#include "window_text.h"

#include <cwchar>

namespace {

// The framework reads number boxes into a buffer of 64 characters.
constexpr int kNumberTextCapacity = 64;

// "%lu": white space, an optional sign, decimal digits. A minus sign negates
// in unsigned arithmetic, so "-1" gives 4294967295; a number past the range
// gives the largest value.
bool ScanUnsigned(const std::wstring& text, std::uint32_t& value) {
    wchar_t* end = nullptr;
    const unsigned long scanned = std::wcstoul(text.c_str(), &end, 10);
    if (end == text.c_str()) {
        return false;
    }
    static_assert(sizeof(scanned) == sizeof(value), "unsigned long is 32 bits on Windows");
    value = static_cast<std::uint32_t>(scanned);
    return true;
}

} // namespace

void CDataExchange::Fail(HWND hEdit) {
    m_bFailed = true;
    FocusWholeText(hEdit);
}

void FocusWholeText(HWND hEdit) {
    SetFocus(hEdit);
    SendMessageW(hEdit, EM_SETSEL, 0, -1);
}

void DDX_Text(CDataExchange& dx, int nID, std::wstring& value) {
    if (dx.Failed()) {
        return;
    }
    HWND hControl = GetDlgItem(dx.Dialog(), nID);
    if (dx.SaveAndValidate()) {
        value = GetWindowTextString(hControl);
    } else {
        SetWindowTextW(hControl, value.c_str());
    }
}

void DDX_Text(CDataExchange& dx, int nID, std::uint32_t& value) {
    if (dx.Failed()) {
        return;
    }
    HWND hControl = GetDlgItem(dx.Dialog(), nID);
    if (!dx.SaveAndValidate()) {
        SetWindowTextW(hControl, std::to_wstring(value).c_str());
        return;
    }
    wchar_t text[kNumberTextCapacity] = {};
    GetWindowTextW(hControl, text, kNumberTextCapacity);
    if (!ScanUnsigned(text, value)) {
        MessageBoxW(dx.Dialog(), L"Enter a positive integer.", AppName().c_str(),
                    MB_ICONEXCLAMATION | MB_OK);
        dx.Fail(hControl);
    }
}

void DDX_Control(CDataExchange& dx, int nID, CProgressCtrl& control) {
    if (control.m_hWnd == nullptr) {
        control.m_hWnd = GetDlgItem(dx.Dialog(), nID);
    }
}
