// A list view's first paint done while its window is still hidden. Wine's
// list does work of its own at its first paint (its rows' size, its scroll
// bars) that, with the window shown, redraws its frame and scroll bar: about
// 15 ms of the first paint of a list of 20,000 rows, and almost nothing with
// the window hidden. Painted once into a throwaway memory context before the
// window shows, the list has done that work unseen; on Windows it is one
// more paint of the rows in view, clipped to one pixel, and changes nothing.
#pragma once

#include <windows.h>

void PaintListViewUnseen(HWND hList);
