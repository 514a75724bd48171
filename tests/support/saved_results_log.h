// A log for the tests of saved results, the window's and brindle-scan's: a roll
// set whose names hold a quote and a byte above 127, and loot lines with a
// comma, quotes and Windows-1252 letters, the loot before the set closes; and
// the text and table that both make of it, byte for byte.
#pragma once

#include <string>

inline const std::string kSavedResultsLog =
    "[Mon Feb 16 21:34:50 2009] **A Magic Die is rolled by \"Zo\xeb\".\r\n"
    "[Mon Feb 16 21:34:50 2009] **It could have been any number from 1 to 100, but this time it "
    "turned up a 64.\r\n"
    "[Mon Feb 16 21:34:53 2009] **A Magic Die is rolled by Riviro.\r\n"
    "[Mon Feb 16 21:34:53 2009] **It could have been any number from 1 to 100, but this time it "
    "turned up a 91.\r\n"
    "[Mon Feb 16 21:35:02 2009] --Riviro has looted a Shield of \"Ice\", Worn.--\r\n"
    "[Mon Feb 16 21:35:05 2009] --You have looted a Fl\xe2me Sword\x99.--\r\n"
    "[Mon Feb 16 21:35:10 2009] ---------------------------\r\n";

// Both panes with their titles, as brindle-scan prints them, with CR LF.
inline const std::string kSavedResultsText = "/random\r\n"
                                             "\r\n"
                                             "[Mon Feb 16 21:34:50 2009]\r\n"
                                             "1) Riviro rolled 91 (1 - 100).\r\n"
                                             "2) \"Zo\xeb\" rolled 64 (1 - 100).\r\n"
                                             "\r\n"
                                             "looted\r\n"
                                             "Shield of \"Ice\", Worn - Riviro\r\n"
                                             "Fl\xe2me Sword\x99 - You\r\n";

// The table: UTF-8 with a byte-order mark, the header, then a row per roll and
// a row per loot line.
inline const std::string kSavedResultsTableHead =
    "\xEF\xBB\xBFkind,set,rank,name,result,low,high,marks,item,looter,count,source,how\r\n";
inline const std::string kSavedResultsRollRows =
    "roll,[Mon Feb 16 21:34:50 2009],1,Riviro,91,1,100,,,,,,\r\n"
    "roll,[Mon Feb 16 21:34:50 2009],2,\"\"\"Zo\xC3\xAB\"\"\",64,1,100,,,,,,\r\n";
inline const std::string kSavedResultsLootRows =
    "loot,,,,,,,,\"Shield of \"\"Ice\"\", Worn\",Riviro,,,\r\n"
    "loot,,,,,,,,Fl\xC3\xA2me Sword\xE2\x84\xA2,You,,,\r\n";
