// A log of one evening for the tests that start at a time: loot and a roll at
// nine, loot and a roll at half past, then the /who separator, with CR LF.
#pragma once

#include <string>

inline const std::string kEvening =
    "[Mon Feb 16 21:00:00 2009] --Early has looted a Ring.--\r\n"
    "[Mon Feb 16 21:00:05 2009] **A Magic Die is rolled by Zudada.\r\n"
    "[Mon Feb 16 21:00:05 2009] **It could have been any number from 1 to 100, but this time it "
    "turned up a 64.\r\n"
    "[Mon Feb 16 21:30:00 2009] --Late has looted a Cap.--\r\n"
    "[Mon Feb 16 21:30:02 2009] **A Magic Die is rolled by Riviro.\r\n"
    "[Mon Feb 16 21:30:02 2009] **It could have been any number from 1 to 100, but this time it "
    "turned up a 91.\r\n"
    "[Mon Feb 16 21:30:09 2009] ---------------------------\r\n";
