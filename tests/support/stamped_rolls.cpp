/*
 * Builds log text roll by roll, giving both parts of a roll the same stamp.
 */
#include "stamped_rolls.h"

std::string Stamp(const std::string& when) {
    return "[Mon Apr " + when + " 2021]";
}

std::string LogLines(const std::vector<SLogRoll>& rolls, EForm form) {
    std::string log;
    for (const SLogRoll& roll : rolls) {
        const std::string stamp = Stamp(roll.when) + " ";
        if (roll.name.empty()) {
            log += stamp + "---------------------------\r\n";
            continue;
        }
        const std::string result = "It could have been any number from 1 to " +
                                   std::to_string(roll.nHigh) + ", but this time it turned up a " +
                                   std::to_string(roll.nResult) + ".\r\n";
        log += stamp + "**A Magic Die is rolled by " + roll.name + ".";
        // OneLine continues after the name with a space and no second stamp or asterisks; the
        // other forms, CurrentForms included, start a new line with both.
        log += form == EForm::OneLine ? " " + result : "\r\n" + stamp + "**" + result;
    }
    return log;
}
