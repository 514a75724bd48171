/*
 * Locates the roaming application data folder and makes Brindle's own folder in it, reporting
 * failure as an empty path.
 */
#include "win/app_data_folder.h"

#include <system_error>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

std::filesystem::path AppDataFolder() {
    PWSTR pszFolder = nullptr;
    const HRESULT hResult =
        SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &pszFolder);
    std::filesystem::path folder;
    if (SUCCEEDED(hResult) && pszFolder != nullptr) {
        folder = std::filesystem::path(pszFolder) / L"Brindle";
    }
    CoTaskMemFree(pszFolder); // also on failure, as the call asks
    if (folder.empty()) {
        return {};
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error decides, since create_directories also returns false for a folder that already
    // exists.
    return error ? std::filesystem::path() : folder;
}
