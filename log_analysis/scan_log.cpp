// One scan, start to end: open the log at its read window, read every line,
// follow what the game appends when asked to, and report what is still open.
#include "line_source.h"
#include "log_analysis.h"
#include "log_follower.h"

#include <chrono>
#include <thread>

void CScanSink::WaitForLogChange() {
    // Without a way to be told of changes, look again this often.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void ScanLog(const SScanRequest& request, CScanSink& sink, const CCancelFlag& bCancel) {
    SParseState state;
    CLineSource source(sink, request.m_reports, state, bCancel);
    CLogFollower log(source);
    if (std::error_code error = log.Open(request)) {
        sink.OnReadError(error);
        return;
    }
    sink.OnLogOpened();
    std::error_code error = log.ReadNew();
    if (request.m_bFollow && !error && !source.Cancelled()) {
        // The read window is read: from here on the log only grows.
        source.StopProgress();
        sink.OnProgress(0);
        while (!error && !source.Cancelled()) {
            sink.WaitForLogChange();
            error = source.Cancelled() ? std::error_code{} : log.ReadNew();
        }
    }
    // At the end of a scan, or where a read failed, the last line is whole
    // without its LF; after a cancel it is left unread.
    source.EndOfFile();
    if (error) {
        sink.OnReadError(error);
    }
    FlushRollSet(sink, request.m_reports, state);
}
