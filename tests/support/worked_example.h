// The worked example of the roll and loot reports: two rolls, two loot lines
// and the /who separator that closes the set, with CR LF.
#pragma once

#include <string>

inline const std::string kWorkedExample =
    "[Mon Feb 16 21:34:50 2009] **A Magic Die is rolled by Zudada.\r\n"
    "[Mon Feb 16 21:34:50 2009] **It could have been any number from 1 to 100, but this time it "
    "turned up a 64.\r\n"
    "[Mon Feb 16 21:34:53 2009] **A Magic Die is rolled by Riviro.\r\n"
    "[Mon Feb 16 21:34:53 2009] **It could have been any number from 1 to 100, but this time it "
    "turned up a 91.\r\n"
    "[Mon Feb 16 21:35:02 2009] --Riviro has looted a Bone Chips.--\r\n"
    "[Mon Feb 16 21:35:05 2009] --You have looted a Bone Chips.--\r\n"
    "[Mon Feb 16 21:35:10 2009] ---------------------------\r\n";
