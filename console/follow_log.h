// brindle-scan --follow: the scan of a log that goes on growing.
#pragma once

#include "log_analysis.h"
#include "log_watcher.h"

// Reads the owner's log to its end and then what the game appends, until the
// owner cancels or a read fails (reported through OnReadError); then reports
// the open roll set. Runs on the calling thread; the watcher is made before the
// call, so that no write after the first read goes unnoticed.
void FollowLog(CScanHost& owner, CLogWatcher& watcher);
