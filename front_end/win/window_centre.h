// Placing a dialog in the middle of an area: the main window on the screen's
// work area (the screen less the task bar), a dialog it opens over it.
#pragma once

#include <windows.h>

// The primary screen's work area.
RECT WorkArea();

// Moves hWnd, keeping its size, so that its centre is the centre of area, but
// within the work area of area's monitor: a window wider than the one it opens
// over, near the screen's edge, opens wholly on the screen.
void CentreWindow(HWND hWnd, const RECT& area);

// Centres a dialog over the window that owns it, as CentreWindow does; a
// dialog without an owner stays where it is.
void CentreOverOwner(HWND hDialog);
