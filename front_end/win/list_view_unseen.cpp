#include "win/list_view_unseen.h"

#include "win/handle.h"

namespace {

using CMemoryDC = CUniqueHandle<HDC, &DeleteDC>;

} // namespace

void PaintListViewUnseen(HWND hList) {
    // A memory context holds a bitmap of one pixel: the rows are drawn, and
    // clipped away.
    const CMemoryDC hMemory(CreateCompatibleDC(nullptr));
    if (hMemory) {
        SendMessageW(hList, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hMemory.Get()), PRF_CLIENT);
    }
}
