/*
 * Converts between Windows-1252 bytes and UTF-16 text, going through UTF-8 on the way in and
 * straight through the system's code page on the way out.
 */
#include "log_text.h"

#include "writers/windows_1252.h"

#include <windows.h>

namespace {

constexpr UINT kWindows1252 = 1252;

} // namespace

std::wstring Windows1252Text(std::string_view bytes) {
    std::string utf8;
    AppendWindows1252AsUtf8(utf8, bytes);
    if (utf8.empty()) {
        return {};
    }
    const int nSize = static_cast<int>(utf8.size());
    // The first call only measures and the second fills. Passing an explicit length keeps a
    // terminator out of the count.
    const int nUnits = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), nSize, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(nUnits), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), nSize, text.data(), nUnits);
    return text;
}

std::string Windows1252Bytes(std::wstring_view text) {
    // The API treats a length of zero as an error, so empty text returns early.
    if (text.empty()) {
        return {};
    }
    const int nSize = static_cast<int>(text.size());
    const int nBytes =
        WideCharToMultiByte(kWindows1252, 0, text.data(), nSize, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(nBytes), '\0');
    WideCharToMultiByte(kWindows1252, 0, text.data(), nSize, bytes.data(), nBytes, nullptr,
                        nullptr);
    return bytes;
}
