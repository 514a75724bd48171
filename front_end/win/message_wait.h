// Waiting on the UI thread for a handle while still carrying out the messages
// that other threads send to its windows and the posted messages of one range
// for one window, but no other posted or input message.
#pragma once

#include <windows.h>

// Waits at most nMilliseconds for hObject, dispatching meanwhile the messages
// nFirst to nLast posted to hWindow; once hObject is signalled, also those
// posted before. True when hObject was signalled.
bool WaitServingMessages(HANDLE hObject, DWORD nMilliseconds, HWND hWindow, UINT nFirst,
                         UINT nLast);
