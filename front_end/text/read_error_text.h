// The message that tells the user why a log could not be read.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// "Cannot read PATH: REASON", the reason in the system's own words for a
// Windows error, else the error's message.
std::wstring ReadErrorText(const std::filesystem::path& logPath, const std::error_code& error);

// The reason alone, as ReadErrorText gives it.
std::wstring ErrorReason(const std::error_code& error);
