/*
 * Asks Windows for the running executable's full path and keeps only the stem.
 */
#include "app_name.h"

#include <filesystem>

#include <windows.h>

std::wstring AppName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A cut path returns the full buffer size, while a failure returns 0 and gives an empty
        // name.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2); // the name was cut: try a larger buffer
    }
    return std::filesystem::path(path).stem().wstring();
}
