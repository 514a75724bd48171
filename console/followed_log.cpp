/*
 * Replaces a followed folder in the request by the newest log in it, and writes the line that
 * names a followed log.
 */
#include "followed_log.h"

#include "options.h"
#include "reading/log_listing.h"

#include <system_error>

bool ChooseFollowedLog(SScanRequest& request, std::string& error) {
    // is_directory gives false when it fails, so a path that does not exist stays as given and the
    // call still returns true.
    std::error_code ignored;
    if (!request.m_bFollow || !std::filesystem::is_directory(request.m_logPath, ignored)) {
        return true;
    }
    const std::filesystem::path newest = NewestLog(request.m_logPath);
    if (newest.empty()) {
        error = "no log (eqlog_*.txt) is in '" + Utf8(request.m_logPath) + "'";
        return false;
    }
    request.m_logPath = newest;
    request.m_bFollowNewest = true;
    return true;
}

void PrintFollowedLog(std::FILE* stream, const std::filesystem::path& logPath) {
    std::fprintf(stream, "brindle-scan: following '%s'\n", Utf8(logPath).c_str());
}
