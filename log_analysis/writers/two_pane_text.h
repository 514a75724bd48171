// Both panes as one text: the "/random" title, the roll pane's lines, an empty
// line, the "looted" title, the loot pane's lines. brindle-scan prints it so,
// and the window saves it so.
#pragma once

#include <string>
#include <string_view>

// What comes before the roll pane's lines.
std::string TwoPaneOpening(std::string_view lineEnd);
// What comes between the roll pane's lines and the loot pane's.
std::string TwoPaneMiddle(std::string_view lineEnd);

// The whole text of two panes, each given as its lines with lineEnd after each.
std::string TwoPaneText(std::string_view rollPane, std::string_view lootPane,
                        std::string_view lineEnd);
