// brindle-scan --since TIME DIR, --last N DIR: a folder read from a time or
// for its last megabytes is the night of the character who played last there,
// the parts cut from that character's log before and the live log read as one
// (reading/folder_night.h); stderr names each log read, so that a user who
// typed only the folder knows whose night it is.
#pragma once

#include "scan_request.h"

#include <cstdio>
#include <string>

// With --since or --last, no --follow and a folder for the only log, the
// request reads the folder's night, and each of its logs is named on names;
// false, with the reason in error, when the folder holds no live log. Any
// other request stays as it is.
bool ChooseFolderNight(SScanRequest& request, std::FILE* names, std::string& error);
