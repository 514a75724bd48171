/*
 * Starts the scan with its stdout on a pipe and its stderr on a pipe or pseudo-terminal, and lets
 * a test wait for what it does. Every wait goes through WaitFor, which drains both streams into
 * strings, tests a condition and sleeps briefly until a deadline. Progress in the log comes from
 * inotify notices, and sleep from the process's state in /proc. Interrupt reaps the process and
 * forgets its id; the destructor kills and reaps one that still has an id.
 */
#include "scan_process.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Holds for one WaitFor call, so WaitUntilFollowing, which makes two, can take twice as long.
constexpr auto kDeadline = std::chrono::seconds(10);

// The read end of a new pipe, made non-blocking; the write end goes to fd.
int PipeTo(int fd, posix_spawn_file_actions_t& actions, int& writeEnd) {
    int ends[2];
    // Close-on-exec keeps both original ends out of the scan. The copy that dup2 makes on fd
    // doesn't inherit the flag, so the scan still has its stream.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return -1;
    }
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    posix_spawn_file_actions_adddup2(&actions, ends[1], fd);
    writeEnd = ends[1];
    return ends[0];
}

void Drain(int fd, std::string& text) {
    char buffer[4096];
    // Stops at the end of the stream and also when nothing is there at the moment, as the
    // descriptor is non-blocking and read then gives -1.
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// The controlling side of a new pseudo-terminal of the window's size, made
// non-blocking; its other side goes to fd.
int TerminalTo(int fd, SWindowSize window, posix_spawn_file_actions_t& actions, int& otherSide) {
    int controller = -1;
    winsize size{};
    size.ws_col = window.m_nColumns;
    size.ws_row = window.m_nRows;
    if (openpty(&controller, &otherSide, nullptr, nullptr, &size) != 0) {
        return -1;
    }
    // openpty takes no flags, so close-on-exec is set afterwards on each side.
    fcntl(controller, F_SETFD, FD_CLOEXEC);
    fcntl(otherSide, F_SETFD, FD_CLOEXEC);
    fcntl(controller, F_SETFL, O_NONBLOCK);
    posix_spawn_file_actions_adddup2(&actions, otherSide, fd);
    return controller;
}

// The state letter of /proc/PID/stat: 'R' running, 'S' asleep in a wait, ...
char ProcessState(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name in parentheses may itself hold spaces or a ')', so the search runs from the end: in
    // "42 (a) b) S 1" the last ')' is followed by a space and then the state.
    const std::size_t nameEnd = text.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < text.size() ? text[nameEnd + 2] : '?';
}

} // namespace

CScanProcess::CScanProcess(const std::vector<std::string>& args, EErr err, SWindowSize window)
    : m_nLogNotices(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // The log reader reads by position, which leaves no read position to
    // look at: the kernel's notices tell when the log was read after a write.
    if (!args.empty()) {
        // Set before the process starts, so that its first read is noticed too. The watch is on a
        // path, so the log has to exist by now.
        inotify_add_watch(m_nLogNotices, args.back().c_str(), IN_ACCESS | IN_MODIFY);
    }
    std::vector<char*> argv;
    std::string program = BRINDLE_SCAN_PATH;
    argv.push_back(program.data());
    // argv needs writable characters. The pointers go into these copies, which must stay unchanged
    // until posix_spawn has returned.
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int outWrite = -1;
    int errWrite = -1;
    m_nOut = PipeTo(STDOUT_FILENO, actions, outWrite);
    m_nErr = err == EErr::Terminal ? TerminalTo(STDERR_FILENO, window, actions, errWrite)
                                   : PipeTo(STDERR_FILENO, actions, errWrite);
    if (posix_spawn(&m_nPid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        m_nPid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The scan has its own copies by now; the test keeps only the reading sides.
    close(outWrite);
    close(errWrite);
}

CScanProcess::~CScanProcess() {
    if (m_nPid > 0) {
        kill(m_nPid, SIGKILL);
        waitpid(m_nPid, nullptr, 0);
    }
    close(m_nOut);
    close(m_nErr);
    close(m_nLogNotices);
}

template <typename Condition> bool CScanProcess::WaitFor(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    for (;;) {
        // Draining comes before the test, so the condition sees the newest output. It also keeps a
        // scan that writes a lot from blocking on a full pipe while the test waits for something
        // else.
        Collect();
        if (condition()) {
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        // New output ends the pause at once; stderr, log notices and process state are looked at
        // again after 5 ms at the latest.
        pollfd out{m_nOut, POLLIN, 0};
        poll(&out, 1, 5);
    }
}

void CScanProcess::Collect() {
    Drain(m_nOut, m_strOut);
    Drain(m_nErr, m_strErr);
}

bool CScanProcess::WaitForOutputEnding(const std::string& text) {
    return WaitFor([this, &text] { return m_strOut.ends_with(text); });
}

bool CScanProcess::WaitForErrorEnding(const std::string& text) {
    return WaitFor([this, &text] { return m_strErr.ends_with(text); });
}

void CScanProcess::CollectLogNotices() {
    // In the order they came: a write, then a read that found bytes. A read
    // whose notice came after the write's began after the write: the scan
    // reads all there is whenever it looks.
    alignas(inotify_event) char events[4096];
    for (ssize_t got; (got = read(m_nLogNotices, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            // The last notice decides: write, read leaves true, and write, read, write leaves
            // false until the next read.
            m_bLogReadSinceWrite = (event->mask & IN_ACCESS) != 0;
            m_nLogReads += (event->mask & IN_ACCESS) != 0 ? 1 : 0;
            // Records vary in length: a fixed head, then len bytes of name.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

bool CScanProcess::WaitForErrHolding(const std::string& text) {
    return WaitFor([this, &text] { return m_strErr.find(text) != std::string::npos; });
}

bool CScanProcess::WaitForOutputHolding(const std::string& text) {
    return WaitFor([this, &text] { return m_strOut.find(text) != std::string::npos; });
}

bool CScanProcess::WaitUntilRead() {
    return WaitFor([this] {
        CollectLogNotices();
        return m_bLogReadSinceWrite;
    });
}

bool CScanProcess::WaitUntilAsleep() {
    return WaitFor([this] { return ProcessState(m_nPid) == 'S'; });
}

bool CScanProcess::WaitUntilFollowing() {
    // The order matters: a process may be asleep because it has not yet noticed the last write, so
    // sleep counts only after the read.
    return WaitUntilRead() && WaitUntilAsleep();
}

bool CScanProcess::WaitForLogReads(int nReads) {
    return WaitFor([this, nReads] {
        CollectLogNotices();
        return m_nLogReads >= nReads;
    });
}

int CScanProcess::Interrupt() {
    if (m_nPid <= 0) {
        return -1;
    }
    kill(m_nPid, SIGINT);
    int status = 0;
    // WNOHANG lets WaitFor go on draining while the process shuts down; a blocking wait could hang
    // on a full pipe.
    const bool exited = WaitFor([this, &status] { return waitpid(m_nPid, &status, WNOHANG) > 0; });
    if (!exited) {
        return -1;
    }
    // The process has been reaped and its id may be reused, so the destructor must not signal it.
    m_nPid = -1;
    // Takes what was written between the last drain and the exit.
    Collect();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int CScanProcess::EndFollow() {
    return WaitUntilAsleep() ? Interrupt() : -1;
}
