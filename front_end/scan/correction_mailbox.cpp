/*
 * Hands corrections between threads through one vector under a mutex; Post and Take touch it only
 * when their scan number is the one last opened.
 */
#include "scan/correction_mailbox.h"

#include <utility>

void CCorrectionMailbox::Open(std::uint64_t nScan) {
    const std::lock_guard lock(m_mutex);
    m_nScan = nScan;
    m_corrections.clear();
}

void CCorrectionMailbox::Post(std::uint64_t nScan, SItemCorrection correction) {
    const std::lock_guard lock(m_mutex);
    if (nScan == m_nScan) {
        m_corrections.push_back(std::move(correction));
    }
}

std::vector<SItemCorrection> CCorrectionMailbox::Take(std::uint64_t nScan) {
    const std::lock_guard lock(m_mutex);
    if (nScan != m_nScan) {
        return {};
    }
    // Leaves an empty vector behind, so no correction is delivered twice.
    return std::exchange(m_corrections, {});
}
