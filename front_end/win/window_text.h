// Reading a window's whole text into a string.
#pragma once

#include <string>

#include <windows.h>

std::wstring GetWindowTextString(HWND hWnd);
