/*
 * Compares two listings of one folder, the one kept since the current follow began and a fresh
 * one, to pick the log that takes over. Look gives up early while the interval runs or the
 * followed log is missing or busy. Otherwise the latest written log that Grew accepts wins, and
 * its size in the kept listing becomes the reading start.
 */
#include "newer_log_watch.h"

CNewerLogWatch::CNewerLogWatch(const std::filesystem::path& followedLog, CClock::duration interval,
                               std::chrono::seconds quiet)
    : m_folder(FolderOf(followedLog)), m_interval(interval), m_quiet(quiet),
      m_lastLook(CClock::now()), m_atStart(ListLogs(m_folder)) {}

SNewerLog CNewerLogWatch::Look(const std::filesystem::path& followedLog) {
    const CClock::time_point now = CClock::now();
    if (now - m_lastLook < m_interval) {
        return {};
    }
    m_lastLook = now;
    CLogListing logs = ListLogs(m_folder);
    const SLogEntry* pFollowed = FindLog(logs, FileNameOf(followedLog));
    // Without the followed log the game is between two of its files: the log
    // reader waits for the new one. While the followed log is written, it
    // stays followed.
    if (pFollowed == nullptr || pFollowed->m_nWriteTime > WriteTimeBefore(m_quiet)) {
        return {};
    }
    const SLogEntry* pNewest = pFollowed;
    for (const SLogEntry& log : logs) {
        // The comparison starts from the followed log, so a log with an equal write time does not
        // displace it.
        if (log.m_nWriteTime > pNewest->m_nWriteTime && Grew(log)) {
            pNewest = &log;
        }
    }
    if (pNewest == pFollowed) {
        return {};
    }
    const SLogEntry* pBefore = FindLog(m_atStart, pNewest->m_strName);
    SNewerLog newer{InFolder(m_folder, pNewest->m_strName),
                    pBefore == nullptr ? 0 : pBefore->m_nSize};
    // This comes after newer is built, because its start position is taken from the listing
    // replaced here.
    m_atStart = std::move(logs);
    return newer;
}

bool CNewerLogWatch::Grew(const SLogEntry& log) const {
    const SLogEntry* pBefore = FindLog(m_atStart, log.m_strName);
    return pBefore == nullptr || log.m_nSize > pBefore->m_nSize ||
           log.m_nWriteTime > pBefore->m_nWriteTime;
}
