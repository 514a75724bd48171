/*
 * Makes log lines as text. Each roll and separator goes through NightLine, which adds the fixed
 * date, the hour and CR LF, so callers pass only minutes and seconds: "05:10" with text "x" gives
 * "[Fri Mar 20 21:05:10 2026] x".
 */
#include "night_lines.h"

std::string NightLine(const std::string& minuteSecond, const std::string& text) {
    return "[Fri Mar 20 21:" + minuteSecond + " 2026] " + text + "\r\n";
}

std::string OneLineRoll(const std::string& minuteSecond, const std::string& name, int high,
                        int result) {
    return NightLine(minuteSecond, "**A Magic Die is rolled by " + name +
                                       ". It could have been any number from 0 to " +
                                       std::to_string(high) + ", but this time it turned up a " +
                                       std::to_string(result) + ".");
}

std::string TwoLineRoll(const std::string& minuteSecond, const std::string& name, int high,
                        int result) {
    // Both lines carry the same stamp, and only the first names the roller, so the result must
    // directly follow its announcement.
    return NightLine(minuteSecond, "**A Magic Die is rolled by " + name + ".") +
           NightLine(minuteSecond, "**It could have been any number from 0 to " +
                                       std::to_string(high) + ", but this time it turned up a " +
                                       std::to_string(result) + ".");
}

std::string NightWho(const std::string& minuteSecond) {
    return NightLine(minuteSecond, "---------------------------");
}
