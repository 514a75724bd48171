// A resizable window's place and size kept from one run to the next: the same
// for the main window and the Awards window.
#pragma once

#include "settings/settings_store.h"

#include <optional>

#include <windows.h>

// Puts hWnd where stored says, shown (maximised if it was); false, and hWnd
// left as it is, for none or one on a monitor that has gone since, which would
// hide the window.
bool RestorePlacement(HWND hWnd, const std::optional<SWindowPlacement>& stored);

// Where hWnd stands now, restored, and whether it comes back maximised.
std::optional<SWindowPlacement> CurrentPlacement(HWND hWnd);
