// The system's own words for a Win32 error code.
#pragma once

#include <string>

#include <windows.h>

// The text without its line end; empty when the system has none.
std::wstring SystemMessage(DWORD nCode);
