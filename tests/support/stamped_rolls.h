// Logs of stamped rolls for the tests of closing sets by time: each roll in
// the form asked for, or a /who separator, stamped on a day of April 2021.
#pragma once

#include <string>
#include <vector>

// "DD HH:MM:SS" of April 2021 as the game stamps it.
std::string Stamp(const std::string& when);

// One roll over 1 to nHigh, or a /who separator when name is empty.
struct SLogRoll {
    std::string when;
    std::string name;
    int nResult = 0;
    int nHigh = 100;
};

enum class EForm { TwoLine, OneLine, CurrentForms };

// The rolls as the log's lines, each with CR LF.
std::string LogLines(const std::vector<SLogRoll>& rolls, EForm form);
