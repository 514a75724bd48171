// The body of the scan worker: open, choose the read window, read every line,
// report what is still open, and hand the owner back its idle state.
#include "log_analysis.h"
#include "line_scanner.h"
#include "log_file.h"
#include "read_window.h"

namespace {

bool Closing(const CScanHost& owner) {
    return owner.m_bClosing != 0;
}

void RunCompletion(CScanHost& owner) {
    owner.RestoreReadCaption();
    owner.SetProgressPos(0);
    owner.EnableInputs(1);
}

} // namespace

unsigned ScanLogThread(CScanHost& owner) {
    CLogFile file;
    SReadWindow window;
    if (std::error_code error = OpenReadWindow(file, owner, window)) {
        owner.OnReadError(error);
        if (!Closing(owner)) {
            RunCompletion(owner);
        }
        owner.m_pScanThread = nullptr;
        return 0;
    }
    if (!Closing(owner)) {
        owner.ClearPanes();
    }
    SParseState state;
    CLineScanner scanner(owner, state, window.m_nSize);
    if (std::error_code error = scanner.Run(file)) {
        // A read that fails part-way ends the reading; what was read is kept.
        owner.OnReadError(error);
    }
    if (!Closing(owner)) {
        FlushRollSet(owner, state);
        if (!Closing(owner)) {
            RunCompletion(owner);
        }
    }
    // The owner may be gone once the marker is null: nothing touches it after.
    owner.m_pScanThread = nullptr;
    return 0;
}
