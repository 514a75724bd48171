/*
 * Swaps a folder in the scan request for the logs of one night found in it, and lets a request
 * that does not call for this pass unchanged.
 */
#include "folder_as_night.h"

#include "options.h"
#include "reading/folder_night.h"

#include <system_error>
#include <variant>

bool ChooseFolderNight(SScanRequest& request, std::FILE* names, std::string& error) {
    std::error_code ignored;
    // is_directory gives false on an error, so a path that cannot be examined also passes
    // unchanged, with true.
    if (request.m_bFollow || std::holds_alternative<SWholeLog>(request.m_readWindow) ||
        !request.m_moreLogs.empty() || !std::filesystem::is_directory(request.m_logPath, ignored)) {
        return true;
    }
    const std::vector<std::filesystem::path> night = FolderNight(request.m_logPath);
    if (night.empty()) {
        error =
            "no live log (eqlog_<Character>_<server>.txt) is in '" + Utf8(request.m_logPath) + "'";
        return false;
    }
    request.m_logPath = night.front();
    request.m_moreLogs.assign(night.begin() + 1, night.end());
    for (const std::filesystem::path& log : night) {
        std::fprintf(names, "brindle-scan: reading '%s'\n", Utf8(log).c_str());
    }
    return true;
}
