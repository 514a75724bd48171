/*
 * Converts between Windows-1252 bytes and UTF-16 text.
 */
#include "text/log_text.h"

#include "text/pane_text.h"

#include <windows.h>

namespace {

constexpr UINT kWindows1252 = 1252;

} // namespace

std::wstring Windows1252Text(std::string_view bytes) {
    std::wstring text;
    // Widening comes first because the next call works in place: byte 0x99 becomes U+0099, then
    // U+2122.
    AppendWidened(text, bytes);
    ShowPaneCharacters(text, EPaneCharacters::kGameCodePage);
    return text;
}

std::string Windows1252Bytes(std::wstring_view text) {
    // WideCharToMultiByte rejects a length of zero.
    if (text.empty()) {
        return {};
    }
    const int nSize = static_cast<int>(text.size());
    // This first call only measures; with an explicit length no terminating NUL is counted.
    const int nBytes =
        WideCharToMultiByte(kWindows1252, 0, text.data(), nSize, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(nBytes), '\0');
    WideCharToMultiByte(kWindows1252, 0, text.data(), nSize, bytes.data(), nBytes, nullptr,
                        nullptr);
    return bytes;
}
