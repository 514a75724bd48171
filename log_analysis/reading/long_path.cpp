/*
 * Measures the absolute form of a path and puts a prefix before it only when that form has
 * MAX_PATH characters or more, so short paths pass through as they were given.
 */
#include "long_path.h"

#include <string>
#include <string_view>

#include <windows.h>

namespace {

// What GetFullPathNameW makes of text; empty when it fails.
std::wstring FullPath(const std::wstring& text) {
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameW(text.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) {
            return {};
        }
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        // The next pass normally fits; should the answer have grown in between, the loop simply
        // goes round again.
        full.resize(length); // the size asked for, with the terminating null
    }
}

bool IsDevicePath(std::wstring_view text) {
    return text.starts_with(L"\\\\?\\") || text.starts_with(L"\\\\.\\");
}

} // namespace

std::filesystem::path LongPathForm(const std::filesystem::path& path) {
    const std::wstring& text = path.native();
    if (IsDevicePath(text)) {
        return path;
    }
    const std::wstring full = FullPath(text);
    // A failed FullPath gives an empty string, which lands here too and leaves path unchanged.
    if (full.size() < MAX_PATH) {
        return path;
    }
    if (full.starts_with(L"\\\\")) {
        return L"\\\\?\\UNC\\" + full.substr(2);
    }
    return L"\\\\?\\" + full;
}
