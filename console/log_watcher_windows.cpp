// Windows: a short poll, which sees appends, truncation and a new file alike
// and needs no handle on the log's folder.
#include "log_watcher.h"

#include <windows.h>

namespace {

// The log is looked at this often, so an appended line is shown within about
// this time.
constexpr DWORD kPollMs = 100;

} // namespace

struct CLogWatcher::SState {};

CLogWatcher::CLogWatcher(const std::filesystem::path&, int nLongestWaitMs)
    : m_pState(std::make_unique<SState>()), m_nLongestWaitMs(nLongestWaitMs) {}

CLogWatcher::~CLogWatcher() = default;

void CLogWatcher::Wait() {
    const auto nLongest = static_cast<DWORD>(m_nLongestWaitMs);
    Sleep(nLongest < kPollMs ? nLongest : kPollMs);
}

void CLogWatcher::Watch(const std::filesystem::path&) {}
