// EverQuest logs of our own making for the window tests, written in one go:
// realistic ones with every kind of line the scan knows, and dense ones whose
// every line is reported, which keep a scan busy.
#pragma once

#include "temp_file.h"
#include <cstdint>

#include <filesystem>
#include <memory>
#include <string>

struct SLogRecipe {
    std::uint64_t nBytes = 1'000'000; // the log ends with the first line past this size
    double dRollRate = 0.015;         // share of lines that start a /random (two lines)
    double dLootRate = 0.01;          // share of "looted" lines
    std::uint32_t nWhoEvery = 400;    // about every this many lines a /who listing
    std::uint32_t nSeed = 7;
    std::string strPrologue; // written first, as it is
};

// Writes the log with CR LF line ends. Names and items include bytes above
// 127, and some items a NUL byte.
void WriteLog(const std::filesystem::path& path, const SLogRecipe& recipe);

// The same in a scratch file, removed with the returned object.
std::unique_ptr<CTempFile> MakeLog(const SLogRecipe& recipe);

// A log whose every line but the /who listings reports a loot line: its scan
// keeps the window busy for seconds.
SLogRecipe DenseLogRecipe(std::uint64_t nBytes);

// The two lines of one /random roll, with CR LF.
std::string RollLines(const std::string& strName, int nLow, int nHigh, int nResult);

// Report bytes as a pane shows them: each byte the UTF-16 unit of the same
// value, NUL as U+FFFD.
std::wstring AsPaneText(const std::string& bytes);
