// The scan's progress figure: a whole percentage of the read window, sent to
// the owner only when it grows.
#pragma once

#include <cstdint>

class CProgressMeter {
public:
    explicit CProgressMeter(std::uint64_t window) : m_nWindow(window) {}

    // Truncated percentage of the window that consumed bytes make, saturated at
    // INT32_MAX; a read window of 0 never makes progress.
    std::int32_t Percent(std::uint64_t consumed) const;

    // Whether consumed bytes would move the figure past the last one reported.
    bool WouldGrow(std::uint64_t consumed) const { return Percent(consumed) > m_nLastPercent; }

    // Takes the figure for consumed bytes; returns true when it grew.
    bool Update(std::uint64_t consumed);

    std::int32_t LastPercent() const { return m_nLastPercent; }

private:
    std::uint64_t m_nWindow;
    std::int32_t m_nLastPercent = 0;
};
