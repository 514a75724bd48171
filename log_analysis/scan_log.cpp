// One scan, start to end: open the log at its read window, read every line,
// follow what the game appends when asked to (closing the open roll set once
// a pause has passed on the clock), and report what is still open.
#include "line_source.h"
#include "log_analysis.h"
#include "log_reader.h"
#include "recognizer.h"
#include "roll_pause.h"

#include <chrono>
#include <thread>

void CScanSink::WaitForLogChange() {
    // Without a way to be told of changes, look again this often.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void ScanLog(const SScanRequest& request, CScanSink& sink, const CCancelFlag& bCancel) {
    CRecognizer recognizer(sink, request.m_reports);
    CLineSource source(sink, recognizer, bCancel);
    CLogReader log(source);
    if (std::error_code error = log.Open(request)) {
        sink.OnReadError(error);
        return;
    }
    sink.OnLogOpened();
    std::error_code error = log.ReadNew();
    if (request.m_bFollow && !error && !source.Cancelled()) {
        source.StopProgress();
        sink.OnCaughtUp();
        CRollPauseClock pauseClock(request.m_reports.m_nRollPauseSeconds);
        while (!error && !source.Cancelled()) {
            // The game may write nothing more for a long while: the set the
            // players have stopped rolling into closes by itself.
            if (pauseClock.PauseOver(recognizer.State(), std::chrono::steady_clock::now())) {
                recognizer.ClosePausedRollSet();
            }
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
    recognizer.FlushRollSet();
}
