// Whether the game may be writing a log just now, so that archiving must not
// touch it: it was written a short while ago, or a process holds it open
// (Linux: any process, our own included; Windows: another process, which
// keeps us from opening it alone).
#pragma once

#include <chrono>
#include <filesystem>
#include <system_error>

// How long after its last write a log counts as being written.
inline constexpr std::chrono::minutes kLogAtRest{10};

// True in bInUse when the log was written less than kLogAtRest before now.
std::error_code WrittenLately(const std::filesystem::path& log, std::filesystem::file_time_type now,
                              bool& bInUse);

// True in bInUse when a process has the log open.
std::error_code HeldOpen(const std::filesystem::path& log, bool& bInUse);
