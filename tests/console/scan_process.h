// brindle-scan running beside the test, for a follow: the test reads its output
// as it comes, sees how far it has read the log, and interrupts it. Every wait
// polls with a deadline.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// A terminal's window in characters; 0 by 0 tells none.
struct SWindowSize {
    unsigned short m_nColumns = 0;
    unsigned short m_nRows = 0;
};

class CScanProcess {
public:
    // Where the process's stderr goes: a pipe, as in a script, or a terminal
    // (a pseudo-terminal), as for a user.
    enum class EErr { Pipe, Terminal };

    // The log is the last of args; window is the terminal's, with EErr::Terminal.
    explicit CScanProcess(const std::vector<std::string>& args, EErr err = EErr::Pipe,
                          SWindowSize window = {});
    ~CScanProcess(); // kills the process if it still runs
    CScanProcess(const CScanProcess&) = delete;
    CScanProcess& operator=(const CScanProcess&) = delete;

    // Waits until stdout ends in text; false at the deadline.
    bool WaitForOutputEnding(const std::string& text);
    // Waits until stderr ends in text; false at the deadline.
    bool WaitForErrorEnding(const std::string& text);
    // Waits until stderr holds text; false at the deadline.
    bool WaitForErrHolding(const std::string& text);
    // Waits until stdout holds text; false at the deadline.
    bool WaitForOutputHolding(const std::string& text);
    // Waits until the process has read the log to its current end: it read
    // from the log after the last write to it.
    bool WaitUntilRead();
    // Read to its end and asleep in the wait for the game's next write: every
    // line read has been handled (the scan runs on the process's one thread).
    bool WaitUntilFollowing();
    // Waits until the process has read from the log nReads times at least
    // (reads close together may give one notice).
    bool WaitForLogReads(int nReads);
    // Sends Ctrl-C's signal and waits for the exit status; -1 at the deadline.
    int Interrupt();
    // Ends a follow with Ctrl-C once the process sleeps in its wait for the
    // next write. Under ThreadSanitizer a signal that comes while the process
    // runs is sometimes lost: its runtime holds it back and never delivers it.
    int EndFollow();

    const std::string& Out() const { return m_strOut; }
    const std::string& Err() const { return m_strErr; }

private:
    template <typename Condition> bool WaitFor(Condition condition);
    bool WaitUntilAsleep();
    void CollectLogNotices();
    void Collect();

    pid_t m_nPid = -1;
    int m_nOut = -1;
    int m_nErr = -1;
    int m_nLogNotices; // inotify on the log: its writes and reads
    bool m_bLogReadSinceWrite = false;
    int m_nLogReads = 0;
    std::string m_strOut;
    std::string m_strErr;
};
