#include "timed_night.h"

#include <cstdio>

std::string TimedLine(int nSeconds, const std::string& strText) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "[Fri Mar 20 %02d:%02d:%02d 2026] ", 21 + nSeconds / 3600,
                  nSeconds / 60 % 60, nSeconds % 60);
    return stamp + strText + "\r\n";
}

std::string TimedRoll(int nSeconds, const std::string& strName, int nHigh, int nResult) {
    return TimedLine(nSeconds, "**A Magic Die is rolled by " + strName + ".") +
           TimedLine(nSeconds, "**It could have been any number from 0 to " +
                                   std::to_string(nHigh) + ", but this time it turned up a " +
                                   std::to_string(nResult) + ".");
}

std::string TimedWho(int nSeconds) {
    return TimedLine(nSeconds, "Players on EverQuest:") +
           TimedLine(nSeconds, "---------------------------");
}
