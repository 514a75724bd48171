// What a user would see wrong in a dialog's layout at some scale: a text cut
// off by its control, a control outside the window, controls on top of each
// other (a group box holds what lies inside it).
#pragma once

#include <string>
#include <vector>

#include <windows.h>

// One line per fault; empty when the layout is sound. Runs on any thread of
// the dialog's process (it measures in the controls' own fonts).
std::vector<std::string> LayoutFaults(HWND hDialog);

// Each child's rectangle in the dialog's client coordinates, in z order.
std::vector<RECT> ChildRects(HWND hDialog);
