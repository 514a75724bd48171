/*
 * Joins the counts that are above zero into one sentence, or gives an empty string when there are
 * none.
 */
#include "left_out_text.h"

#include "writers/counted_words.h"

std::string LeftOutText(const SCurrentFormsLeftOut& leftOut, std::string_view readsThem) {
    std::string what;
    if (leftOut.m_nOneLineRolls > 0) {
        what = CountedWords(leftOut.m_nOneLineRolls, "roll", "rolls");
    }
    if (leftOut.m_nHandOuts > 0) {
        what += (what.empty() ? "" : " and ") +
                CountedWords(leftOut.m_nHandOuts, "hand-out", "hand-outs");
    }
    if (what.empty()) {
        return {};
    }
    // The verb follows the sum of both counts: one roll alone gives "is", one roll and one
    // hand-out give "are".
    return "This log has " + what + " of today's servers that " +
           (leftOut.m_nOneLineRolls + leftOut.m_nHandOuts == 1 ? "is" : "are") +
           " left out: " + std::string(readsThem) + " reads them.";
}
