// Lines of a night on Fri Mar 20 2026, stamped at a time of day ("21:10:05"),
// for the console's tests of the awards.
#pragma once

#include <string>

inline std::string At(const std::string& time, const std::string& text) {
    return "[Fri Mar 20 " + time + " 2026] " + text + "\r\n";
}

// A roll of today's servers' one-line form, over 0 to high.
inline std::string Roll(const std::string& time, const std::string& name, int high, int result) {
    return At(time, "**A Magic Die is rolled by " + name +
                        ". It could have been any number from 0 to " + std::to_string(high) +
                        ", but this time it turned up a " + std::to_string(result) + ".");
}
