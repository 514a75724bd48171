// Lines of a raid night of our own making, stamped a number of seconds after
// Fri Mar 20 2026 21:00:00 as the game writes them (past midnight, on Sat Mar
// 21 and the days after), each with CR LF: for the tests that drive a night
// through the windows' scans.
#pragma once

#include <string>

std::string TimedLine(int nSeconds, const std::string& strText);
// A roll over 0 to nHigh as classic servers write it: the announcement, then
// the result.
std::string TimedRoll(int nSeconds, const std::string& strName, int nHigh, int nResult);
// A /who listing's header and separator.
std::string TimedWho(int nSeconds);
