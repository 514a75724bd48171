// Lines of a raid night of our own making, stamped Fri Mar 20 2026 at
// 21:MM:SS as the game writes them, each with CR LF: for the award tests.
#pragma once

#include <string>

std::string NightLine(const std::string& minuteSecond, const std::string& text);
// A roll over 0 to high, as current servers write it on one line.
std::string OneLineRoll(const std::string& minuteSecond, const std::string& name, int high,
                        int result);
// The same as classic servers write it: the announcement, then the result.
std::string TwoLineRoll(const std::string& minuteSecond, const std::string& name, int high,
                        int result);
// A /who listing's separator.
std::string NightWho(const std::string& minuteSecond);
