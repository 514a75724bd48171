// How the main window's controls follow its size when it is resizable: the
// two group boxes with their panes share the width and take the height, the
// top row stays at the top, and the progress bar, the note and the two
// buttons stay at the bottom (the buttons in step with the middle).
#pragma once

#include "win/anchor_layout.h"

#include <array>

namespace main_window_layout {

inline constexpr SAnchor kStay{};
inline constexpr SAnchor kLeftHalf{0, 0, 50, 100};
inline constexpr SAnchor kRightHalf{50, 0, 100, 100};
inline constexpr SAnchor kAcrossBottom{0, 100, 100, 100};
inline constexpr SAnchor kBottomLeft{0, 100, 0, 100};
inline constexpr SAnchor kBottomMiddle{50, 100, 50, 100};

} // namespace main_window_layout

// The smallest client size in dialog units: the top row needs its width, the
// panes keep a few lines.
inline constexpr SIZE kMainWindowSmallest{462, 164};

// One anchor per control of IDD_MAIN, in template order.
inline constexpr std::array<SAnchor, 15> kMainWindowAnchors = {
    main_window_layout::kBottomMiddle, // Read Log File
    main_window_layout::kBottomMiddle, // Exit
    main_window_layout::kStay,         // Browse
    main_window_layout::kStay,         // the path box
    main_window_layout::kLeftHalf,     // the "/random" group box
    main_window_layout::kRightHalf,    // the "looted" group box
    main_window_layout::kAcrossBottom, // the progress bar
    main_window_layout::kRightHalf,    // the loot pane
    main_window_layout::kLeftHalf,     // the roll pane
    main_window_layout::kStay,         // Whole File
    main_window_layout::kStay,         // Last
    main_window_layout::kStay,         // the megabyte box
    main_window_layout::kStay,         // "MB"
    main_window_layout::kStay,         // "Read:"
    main_window_layout::kBottomLeft,   // the note on /who
};
