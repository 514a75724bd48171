// Waiting on the UI thread while still carrying out the messages that other
// threads send to its windows (so that a thread blocked in SendMessageW is
// released), but no posted or input message.
#pragma once

#include <windows.h>

void WaitServingSentMessages(DWORD nMilliseconds);
