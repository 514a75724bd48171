/*
 * Finds a dialog resource in the running executable and unpacks its extended template into plain
 * structs. LoadDialogTemplate moves one CTemplateReader through the bytes: header, optional font,
 * then the items in template order. Fields are found by position alone, so each must be read or
 * skipped in its turn; one read too many or too few shifts what follows.
 */
#include "dialog_template.h"

#include <cstring>

namespace {

// Reads the template's fields in order: 16-bit words, strings that may be
// resource numbers, and items aligned on 32 bits.
class CTemplateReader {
public:
    explicit CTemplateReader(const BYTE* pData) : m_pStart(pData), m_pNext(pData) {}

    template <typename T> T Read() {
        T value{};
        std::memcpy(&value, m_pNext, sizeof(T));
        m_pNext += sizeof(T);
        return value;
    }

    // A string, or 0xFFFF and a number (shown as "#number"); 0 alone is empty.
    std::wstring ReadNameOrNumber() {
        const auto first = Read<WORD>();
        if (first == 0xFFFF) {
            return L"#" + std::to_wstring(Read<WORD>());
        }
        std::wstring text;
        // The word tested for 0xFFFF is already the first character. The closing 0 is consumed
        // too, so the next read starts right behind the string.
        for (WORD unit = first; unit != 0; unit = Read<WORD>()) {
            text.push_back(static_cast<wchar_t>(unit));
        }
        return text;
    }

    RECT ReadPlace() {
        const auto x = Read<short>();
        const auto y = Read<short>();
        const auto cx = Read<short>();
        const auto cy = Read<short>();
        return {x, y, cx, cy};
    }

    // Counts from the template's start, not from address 0: offset 30 moves on to 32, and 32
    // stays.
    void AlignToDword() {
        while ((m_pNext - m_pStart) % 4 != 0) {
            ++m_pNext;
        }
    }

    void Skip(std::size_t nBytes) { m_pNext += nBytes; }

private:
    const BYTE* m_pStart;
    const BYTE* m_pNext;
};

// The predefined control classes by number.
std::wstring ClassName(const std::wstring& nameOrNumber) {
    // A class stored as 0xFFFF, 0x0080 arrives here as "#128" and becomes "Button"; a class given
    // by name passes through unchanged.
    static const std::pair<const wchar_t*, const wchar_t*> kNames[] = {
        {L"#128", L"Button"},  {L"#129", L"Edit"},      {L"#130", L"Static"},
        {L"#131", L"ListBox"}, {L"#132", L"ScrollBar"}, {L"#133", L"ComboBox"}};
    for (const auto& [pszNumber, pszName] : kNames) {
        if (nameOrNumber == pszNumber) {
            return pszName;
        }
    }
    return nameOrNumber;
}

} // namespace

std::optional<SDialogTemplate> LoadDialogTemplate(UINT nID) {
    HMODULE hModule = GetModuleHandleW(nullptr);
    HRSRC hInfo = FindResourceW(hModule, MAKEINTRESOURCEW(nID), RT_DIALOG);
    HGLOBAL hData = hInfo != nullptr ? LoadResource(hModule, hInfo) : nullptr;
    if (hData == nullptr) {
        return std::nullopt;
    }
    CTemplateReader reader(static_cast<const BYTE*>(LockResource(hData)));
    // The || reads the version word first and the signature second, the order in which they are
    // stored.
    if (reader.Read<WORD>() != 1 || reader.Read<WORD>() != 0xFFFF) {
        return std::nullopt; // not an extended template
    }
    SDialogTemplate dialog;
    reader.Read<DWORD>(); // help id
    dialog.nExStyle = reader.Read<DWORD>();
    dialog.nStyle = reader.Read<DWORD>();
    const auto nItems = reader.Read<WORD>();
    dialog.place = reader.ReadPlace();
    dialog.strMenu = reader.ReadNameOrNumber();
    reader.ReadNameOrNumber(); // window class
    dialog.strCaption = reader.ReadNameOrNumber();
    // These fields are present just when the style has DS_SETFONT; reading them without it would
    // eat into the first item.
    if ((dialog.nStyle & DS_SETFONT) != 0) {
        dialog.nPointSize = reader.Read<WORD>();
        dialog.nWeight = reader.Read<WORD>();
        dialog.bItalic = reader.Read<BYTE>();
        dialog.nCharSet = reader.Read<BYTE>();
        dialog.strFont = reader.ReadNameOrNumber();
    }
    for (WORD i = 0; i < nItems; ++i) {
        // The first item needs this too, since the caption or font name can end between 32-bit
        // boundaries.
        reader.AlignToDword();
        SDialogItem item;
        reader.Read<DWORD>(); // help id
        item.nExStyle = reader.Read<DWORD>();
        item.nStyle = reader.Read<DWORD>();
        item.place = reader.ReadPlace();
        item.nID = static_cast<int>(reader.Read<DWORD>());
        item.strClass = ClassName(reader.ReadNameOrNumber());
        item.strText = reader.ReadNameOrNumber();
        // The argument is evaluated first, so the count word itself is passed before its bytes are
        // skipped.
        reader.Skip(reader.Read<WORD>()); // creation data
        dialog.items.push_back(item);
    }
    return dialog;
}

bool SameClass(const std::wstring& strClass, const wchar_t* pszClass) {
    return _wcsicmp(strClass.c_str(), pszClass) == 0;
}
