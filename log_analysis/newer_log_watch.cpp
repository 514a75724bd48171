/*
 * Tells a follow when another log in the same folder has taken over from the one it reads. The
 * constructor lists the folder once as a baseline; each later Look lists it again and returns a
 * path only if the followed log has gone quiet and a more recently written log has grown since
 * that baseline. An empty path means stay.
 */
#include "newer_log_watch.h"

#include <algorithm>

CNewerLogWatch::CNewerLogWatch(const std::filesystem::path& followedLog, CClock::duration interval,
                               std::chrono::seconds quiet)
    : m_folder(FolderOf(followedLog)), m_interval(interval), m_quiet(quiet),
      m_lastLook(CClock::now()), m_atStart(ListLogs(m_folder)) {}

std::filesystem::path CNewerLogWatch::Look(const std::filesystem::path& followedLog) {
    const CClock::time_point now = CClock::now();
    if (now - m_lastLook < m_interval) {
        return {};
    }
    // A look that finds nothing uses up the interval too.
    m_lastLook = now;
    CLogListing logs = ListLogs(m_folder);
    const CPathText strFollowed = FileNameOf(followedLog);
    const auto followed = std::find_if(logs.begin(), logs.end(), [&](const SLogEntry& log) {
        return SameFileName(log.m_strName, strFollowed);
    });
    // Without the followed log the game is between two of its files: the log
    // reader waits for the new one. While the followed log is written, it
    // stays followed.
    if (followed == logs.end() || followed->m_nWriteTime > WriteTimeBefore(m_quiet)) {
        return {};
    }
    const SLogEntry* pNewest = &*followed;
    for (const SLogEntry& log : logs) {
        if (log.m_nWriteTime > pNewest->m_nWriteTime && Grew(log)) {
            pNewest = &log;
        }
    }
    if (pNewest == &*followed) {
        return {};
    }
    std::filesystem::path newer = InFolder(m_folder, pNewest->m_strName);
    // The new listing becomes the baseline only on a switch, so growth during earlier looks
    // without a result still counts.
    m_atStart = std::move(logs);
    return newer;
}

bool CNewerLogWatch::Grew(const SLogEntry& log) const {
    const auto before = std::find_if(m_atStart.begin(), m_atStart.end(), [&](const SLogEntry& e) {
        return SameFileName(e.m_strName, log.m_strName);
    });
    return before == m_atStart.end() || log.m_nSize > before->m_nSize ||
           log.m_nWriteTime > before->m_nWriteTime;
}
