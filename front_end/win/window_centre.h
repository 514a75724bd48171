// Placing a dialog in the middle of an area: the main window on the screen's
// work area (the screen less the task bar), a dialog it opens over it.
#pragma once

#include <windows.h>

// The primary screen's work area.
RECT WorkArea();

// Moves hWnd, keeping its size, so that its centre is the centre of area.
void CentreWindow(HWND hWnd, const RECT& area);
