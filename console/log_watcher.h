// Tells a follow when to look at the log again: soon after the game writes to
// it or its path is given a new file, and after a short while in any case, for
// file systems that send no notice.
#pragma once

#include <climits>
#include <filesystem>
#include <memory>

class CLogWatcher {
public:
    // nLongestWaitMs caps each Wait, for a follow that must look at the log's
    // open sets more often than the watcher otherwise would (a countdown).
    explicit CLogWatcher(const std::filesystem::path& logPath, int nLongestWaitMs = INT_MAX);
    ~CLogWatcher();
    CLogWatcher(const CLogWatcher&) = delete;
    CLogWatcher& operator=(const CLogWatcher&) = delete;

    // Returns when the log may have changed or a signal has come, and after a
    // short while in any case. A change after the return ends the next Wait.
    void Wait();

    // The follow has moved to the log at logPath, in the same folder.
    void Watch(const std::filesystem::path& logPath);

private:
    struct SState; // what the platform's way of watching keeps
    std::unique_ptr<SState> m_pState;
    int m_nLongestWaitMs;
};
