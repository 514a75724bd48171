/*
 * Turns log bytes into text for the panes in two steps. AppendWidened makes one unit of each byte,
 * and ShowPaneCharacters then replaces the units 0x80 to 0x9F from a table, so the text keeps its
 * length.
 */
#include "text/pane_text.h"

#include "writers/windows_1252.h"

#include <array>

#include <windows.h>

namespace {

constexpr wchar_t kReplacementCharacter = L'\xFFFD';
constexpr wchar_t kFirstHighControl = 0x80;
constexpr std::size_t kHighControls = 32;

// The code page's characters of bytes 0x80 to 0x9F, as the core reads them
// for the results table: the panes and the table show the same.
std::array<wchar_t, kHighControls> CodePageHighControls() {
    std::array<wchar_t, kHighControls> units{};
    for (std::size_t i = 0; i < kHighControls; ++i) {
        std::string utf8;
        AppendWindows1252AsUtf8(utf8, std::string(1, static_cast<char>(kFirstHighControl + i)));
        // There is room for one unit only, without a terminator.
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                            static_cast<int>(utf8.size()), &units[i], 1);
    }
    return units;
}

} // namespace

void AppendWidened(std::wstring& text, std::string_view bytes) {
    for (const char byte : bytes) {
        // Going through unsigned char prevents sign extension: where char is signed, byte 0xE9
        // would otherwise become 0xFFE9.
        const auto unit = static_cast<wchar_t>(static_cast<unsigned char>(byte));
        text.push_back(unit == L'\0' ? kReplacementCharacter : unit);
    }
}

void ShowPaneCharacters(std::wstring& paneText, EPaneCharacters characters) {
    if (characters == EPaneCharacters::kOnePerByte) {
        return;
    }
    // Built once, on the first call that needs the code page.
    static const std::array<wchar_t, kHighControls> kCodePage = CodePageHighControls();
    for (wchar_t& unit : paneText) {
        if (unit >= kFirstHighControl && unit < kFirstHighControl + kHighControls) {
            // U+0099 takes entry 25; U+FFFD from a NUL byte is outside the range and stays.
            unit = kCodePage[unit - kFirstHighControl];
        }
    }
}
