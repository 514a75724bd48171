// brindle-scan --follow DIR: the newest log of the folder is followed, and so
// is each log the game writes there later on; stderr names each log that
// brindle-scan chose to follow, so that a user who typed only the folder
// knows which character's log is read.
#pragma once

#include "scan_request.h"

#include <cstdio>
#include <filesystem>
#include <string>

// With --follow and a folder for the log, the request follows the folder's
// newest log and moves on to newer ones; false, with the reason in error, when
// the folder holds no log. Any other request stays as it is.
bool ChooseFollowedLog(SScanRequest& request, std::string& error);

// The line on stream that names the log followed from now on.
void PrintFollowedLog(std::FILE* stream, const std::filesystem::path& logPath);
