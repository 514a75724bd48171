// One scan, start to end: open the log at its read window, read every line,
// follow what the game appends when asked to (closing the open roll set once
// a pause has passed on the clock), and report what is still open.
#include "log_analysis.h"
#include "night/night.h"
#include "reading/line_source.h"
#include "reading/log_reader.h"
#include "reading/newer_log_watch.h"
#include "reading/night_merge.h"
#include "recognition/own_line_key.h"
#include "recognition/recognizer.h"

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

void CScanSink::WaitForLogChange() {
    // Without a way to be told of changes, look again this often.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

namespace {

// Following the newest log: moves to the log that the watch finds being written,
// from where it stood, once the open roll set, which belongs to the old log,
// has been reported.
std::error_code FollowNewerLog(CNewerLogWatch& watch, CLogReader& log, CNight& night,
                               CScanSink& sink) {
    const SNewerLog newer = watch.Look(log.LogPath());
    bool bMoved = false;
    if (newer.m_path.empty()) {
        return {};
    }
    if (std::error_code error = log.MoveTo(newer.m_path, newer.m_nFrom, bMoved); error || !bMoved) {
        return error;
    }
    night.CloseRollSets();
    night.LogSwitched(newer.m_path);
    sink.OnLogSwitched(newer.m_path);
    return {};
}

// The logs of a night given as several: the request's log, then the others.
std::vector<std::filesystem::path> NightLogs(const SScanRequest& request) {
    std::vector<std::filesystem::path> logs{request.m_logPath};
    logs.insert(logs.end(), request.m_moreLogs.begin(), request.m_moreLogs.end());
    return logs;
}

// The log written last, which a follow of the night goes on with; of logs
// written at the same moment, the one given last.
std::filesystem::path NewestLog(const std::vector<std::filesystem::path>& logs) {
    std::filesystem::path newest = logs.front();
    std::filesystem::file_time_type newestTime = std::filesystem::file_time_type::min();
    for (const std::filesystem::path& path : logs) {
        std::error_code error;
        const std::filesystem::file_time_type written =
            std::filesystem::last_write_time(path, error);
        if (!error && written >= newestTime) {
            newest = path;
            newestTime = written;
        }
    }
    return newest;
}

// The parts of one scan, each handing on to the next: the reader's lines go
// to recognition, whose events make the night.
class CScan {
public:
    CScan(const SScanRequest& request, CScanSink& sink, const CCancelFlag& bCancel)
        : m_night(sink, request), m_recognizer(m_night, request.m_reports, request.m_bAwards),
          m_source(sink, m_recognizer, bCancel), m_log(m_source) {}

    CNight m_night;
    CRecognizer m_recognizer;
    CLineSource m_source;
    CLogReader m_log;
};

} // namespace

CAwardBookPtr ScanLog(const SScanRequest& request, CScanSink& sink, const CCancelFlag& bCancel) {
    CScan scan(request, sink, bCancel);
    CLogReader& log = scan.m_log;
    CLineSource& source = scan.m_source;
    CNight& night = scan.m_night;
    std::optional<CNightMerge> merge;
    const COwnLineKey key;
    std::error_code error;
    if (request.m_moreLogs.empty()) {
        error = log.Open(request);
    } else {
        merge.emplace(source, scan.m_recognizer, key);
        error = merge->Open(NightLogs(request), request.m_readWindow);
    }
    if (error) {
        if (merge) {
            sink.OnReadErrorLog(merge->ErrorLog());
        }
        sink.OnReadError(error);
        return night.TakeAwardBook();
    }
    sink.OnLogOpened();
    // From the log's opening on, a write to another log means it is played.
    std::optional<CNewerLogWatch> newer;
    if (request.m_bFollow && request.m_bFollowNewest) {
        newer.emplace(request.m_logPath);
    }
    if (merge) {
        night.SetCharacterOfLine(
            [&merge](const SLinePlace& place) { return merge->CharacterAt(place.m_nOffset); });
        error = merge->Read();
        // From here on the lines are no merged log's.
        night.SetCharacterOfLine({});
    } else {
        error = log.ReadNew();
    }
    if (merge && error) {
        sink.OnReadErrorLog(merge->ErrorLog());
    } else if (merge && request.m_bFollow && !source.Cancelled()) {
        // The merged night is read: from here on, the newest of its logs grows.
        const std::filesystem::path newest = NewestLog(NightLogs(request));
        error = log.OpenAtEnd(newest, 1);
        if (error) {
            sink.OnReadErrorLog(newest);
        } else {
            night.LogSwitched(newest);
            sink.OnLogSwitched(newest);
        }
    }
    if (request.m_bFollow && !error && !source.Cancelled()) {
        source.StopProgress();
        sink.OnCaughtUp();
        while (!error && !source.Cancelled()) {
            // All there is has been read: the open set as it stands now.
            night.CaughtUp(std::chrono::steady_clock::now());
            sink.WaitForLogChange();
            error = source.Cancelled() ? std::error_code{} : log.ReadNew();
            if (newer && !error && !source.Cancelled()) {
                error = FollowNewerLog(*newer, log, night, sink);
            }
        }
    }
    // At the end of a scan, or where a read failed, the last line is whole
    // without its LF; after a cancel it is left unread.
    source.EndOfFile();
    if (error) {
        sink.OnReadError(error);
    }
    night.CloseRollSets();
    return night.TakeAwardBook();
}
