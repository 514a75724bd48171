/*
 * Puts two finished pane texts under their titles. TwoPaneText is made from the other two
 * functions, so writing the pieces one by one gives the same text.
 */
#include "two_pane_text.h"

std::string TwoPaneOpening(std::string_view lineEnd) {
    return "/random" + std::string(lineEnd);
}

std::string TwoPaneMiddle(std::string_view lineEnd) {
    return std::string(lineEnd) + "looted" + std::string(lineEnd);
}

std::string TwoPaneText(std::string_view rollPane, std::string_view lootPane,
                        std::string_view lineEnd) {
    std::string text = TwoPaneOpening(lineEnd);
    text += rollPane;
    text += TwoPaneMiddle(lineEnd);
    text += lootPane;
    return text;
}
