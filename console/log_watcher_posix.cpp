// POSIX: the Linux kernel's inotify notices where they can be had, a short poll
// elsewhere.
#include "log_watcher.h"

#include <poll.h>

#include <algorithm>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {

// Without notices the log is looked at this often, so an appended line is shown
// within about this time.
constexpr int kPollMs = 100;

} // namespace

#ifdef __linux__

namespace {

// With notices, the log is looked at this often anyway, for the changes that
// send none (a write through a network share, say).
constexpr int kNoticeCheckMs = 1000;

class CFileDescriptor {
public:
    explicit CFileDescriptor(int fd) : m_nFd(fd) {}
    ~CFileDescriptor() {
        if (m_nFd >= 0) {
            close(m_nFd);
        }
    }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;

    int Get() const { return m_nFd; }

private:
    int m_nFd;
};

} // namespace

struct CLogWatcher::SState {
    std::filesystem::path m_logPath;
    CFileDescriptor m_notices{inotify_init1(IN_NONBLOCK | IN_CLOEXEC)};
    int m_nFileWatch = -1;

    // The file that the path names now: appends, truncation, and its renaming
    // or removal. Adding a watch that exists keeps it.
    void WatchFile() {
        m_nFileWatch = inotify_add_watch(m_notices.Get(), m_logPath.c_str(),
                                         IN_MODIFY | IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF);
    }
};

CLogWatcher::CLogWatcher(const std::filesystem::path& logPath, int nLongestWaitMs)
    : m_pState(std::make_unique<SState>()), m_nLongestWaitMs(nLongestWaitMs) {
    m_pState->m_logPath = logPath;
    if (m_pState->m_notices.Get() < 0) {
        return;
    }
    // The folder tells when a new file takes the log's name.
    const std::filesystem::path folder =
        logPath.has_parent_path() ? logPath.parent_path() : std::filesystem::path(".");
    inotify_add_watch(m_pState->m_notices.Get(), folder.c_str(),
                      IN_CREATE | IN_MOVED_TO | IN_ONLYDIR);
    m_pState->WatchFile();
}

void CLogWatcher::Wait() {
    SState& state = *m_pState;
    const int fd = state.m_notices.Get();
    if (fd < 0) {
        poll(nullptr, 0, std::min(kPollMs, m_nLongestWaitMs));
        return;
    }
    pollfd notices{fd, POLLIN, 0};
    poll(&notices, 1,
         std::min(state.m_nFileWatch >= 0 ? kNoticeCheckMs : kPollMs, m_nLongestWaitMs));
    char events[4096];
    while (read(fd, events, sizeof events) > 0) {
    }
    // Watched again before the follow reads, so that any later write is
    // noticed, in the file that the path names by then.
    state.WatchFile();
}

void CLogWatcher::Watch(const std::filesystem::path& logPath) {
    SState& state = *m_pState;
    if (state.m_nFileWatch >= 0) {
        inotify_rm_watch(state.m_notices.Get(), state.m_nFileWatch);
    }
    state.m_logPath = logPath;
    state.WatchFile();
}

#else

struct CLogWatcher::SState {};

CLogWatcher::CLogWatcher(const std::filesystem::path&, int nLongestWaitMs)
    : m_pState(std::make_unique<SState>()), m_nLongestWaitMs(nLongestWaitMs) {}

void CLogWatcher::Wait() {
    poll(nullptr, 0, std::min(kPollMs, m_nLongestWaitMs));
}

void CLogWatcher::Watch(const std::filesystem::path&) {}

#endif

CLogWatcher::~CLogWatcher() = default;
