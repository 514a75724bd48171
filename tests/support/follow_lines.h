// Short log lines of our own making for the tests that append to a log while
// it is followed: a loot line, one roll and a /who separator, with CR LF.
#pragma once

#include <string>

inline std::string Loot(const std::string& looter, const std::string& item) {
    return "[T] --" + looter + " has looted a " + item + ".--\r\n";
}

inline const std::string kRoll =
    "[T1] **A Magic Die is rolled by Zudada.\r\n"
    "[T1] **It could have been any number from 1 to 100, but this time it turned up a 64.\r\n";

inline const std::string kSeparator = "[T9] ---------------------------\r\n";
