// The user's corrections of awards' items on their way from the window to a
// following scan's worker, the one way besides the posts that anything passes
// between the two threads during a scan: the window posts, the worker takes
// at each look at the log (CScanSink::TakeItemCorrections), and what it did
// not reach the window takes back once the scan has ended. Each correction is
// tagged with the scan it was made for; the window's scans are numbered, and
// one made for an earlier scan is dropped, as that scan's awards are gone.
// Without windows.h, so that a native test drives it from two threads.
#pragma once

#include "records.h"

#include <cstdint>
#include <mutex>
#include <vector>

class CCorrectionMailbox {
public:
    // The window: scan nScan begins; what waits for an earlier one goes.
    void Open(std::uint64_t nScan);
    // The window: the user's correction of an award of scan nScan; dropped
    // when the box is open for another scan.
    void Post(std::uint64_t nScan, SItemCorrection correction);
    // Scan nScan's worker, or the window once that scan has ended: what was
    // posted for it since the last take, oldest first; none for another scan.
    std::vector<SItemCorrection> Take(std::uint64_t nScan);

private:
    std::mutex m_mutex; // guards the two below
    std::uint64_t m_nScan = 0;
    std::vector<SItemCorrection> m_corrections;
};
