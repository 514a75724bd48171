// Work that can take long, such as rewriting a large file, done off the UI
// thread as though under a modal box: the window is disabled meanwhile, and
// the UI thread goes on dispatching its messages, so that every window keeps
// painting and answering.
#pragma once

#include <functional>

#include <windows.h>

// Runs work on a thread of its own and returns once it has returned; work
// runs on the calling thread when no thread can be started.
void WorkWhileDisabled(HWND hWindow, const std::function<void()>& work);
