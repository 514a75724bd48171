// The application: registers the common controls and runs the main window
// modally; the process ends when it closes.
#pragma once

#include <windows.h>

class CBrindleApp {
public:
    // Always FALSE: there is no message loop after the main window.
    BOOL InitInstance();
};
