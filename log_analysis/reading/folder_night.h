// A character's night in a folder of the game's logs: the live log,
// eqlog_<Character>_<server>.txt, and the parts cut from it before,
// eqlog_<Character>_<server>_YYYYMMDD_HHMMSS.txt (plain, or gzip or zip
// archives of it, .txt.gz and .txt.zip, as archiving writes them), whose names
// sort by the time they start.
#pragma once

#include "log_listing.h"

#include <filesystem>
#include <vector>

// Whether strName is a part's name: a log's name whose stem ends in
// _YYYYMMDD_HHMMSS, with .gz or .zip after it or not.
bool IsLogPartName(const CPathText& strName);

// The night of the character whose live log in folder was written last: its
// parts in the order of their names, then the live log; empty when the
// folder holds no live log.
std::vector<std::filesystem::path> FolderNight(const std::filesystem::path& folder);
