// Where a window opens beside another so that it covers none of it: to its
// right, else its left, else below, else above, wherever the work area has
// room for the window's whole size, and lined up with the other's top (or
// left) edge as far as the work area allows.
#pragma once

#include <optional>

#include <windows.h>

// The rectangle of a window of size beside the window rectangle other, in
// the work area work; none where no side has room.
std::optional<RECT> PlaceBeside(const RECT& other, SIZE size, const RECT& work);

// The work area of the monitor that holds most of rect.
RECT WorkAreaOf(const RECT& rect);
