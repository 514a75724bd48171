/*
 * Builds log text by putting before each line a stamp worked out from a count of seconds; the roll
 * and who builders pass that count on unchanged, so both of their lines carry the same stamp.
 */
#include "timed_night.h"

#include <cstdio>

std::string TimedLine(int nSeconds, const std::string& strText) {
    // Past midnight the days of that week follow.
    static constexpr const char* kDays[] = {"Fri", "Sat", "Sun", "Mon", "Tue", "Wed", "Thu"};
    constexpr int kDaySeconds = 24 * 60 * 60;
    const int nSinceMidnight = 21 * 60 * 60 + nSeconds;
    // With nSeconds 10800 the sum is 86400, so nDay is 1 and nTime is 0, and the stamp reads Sat
    // Mar 21 00:00:00.
    const int nDay = nSinceMidnight / kDaySeconds;
    const int nTime = nSinceMidnight % kDaySeconds;
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "[%s Mar %02d %02d:%02d:%02d 2026] ", kDays[nDay % 7],
                  20 + nDay, nTime / 3600, nTime / 60 % 60, nTime % 60);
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
