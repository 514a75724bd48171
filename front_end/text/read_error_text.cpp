/*
 * Words a failed log read for the user, with a message of its own for a folder.
 */
#include "text/read_error_text.h"

#include "text/pane_text.h"
#include "win/system_message.h"

#include <windows.h>

std::wstring ReadErrorText(const std::filesystem::path& logPath, const std::error_code& error) {
    if (error == std::errc::is_a_directory) {
        return logPath.wstring() + L" is a folder, not a log file.";
    }
    return L"Cannot read " + logPath.wstring() + L": " + ErrorReason(error);
}

std::wstring ErrorReason(const std::error_code& error) {
    std::wstring reason;
    // Only in this category is the value a Windows error code.
    if (error.category() == std::system_category()) {
        reason = SystemMessage(static_cast<DWORD>(error.value()));
    }
    // Also reached when the system has no text for the code.
    if (reason.empty()) {
        AppendWidened(reason, error.message());
    }
    return reason;
}
