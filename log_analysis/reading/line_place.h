// Where a line lies in what a scan has read: which file of the scan (the log
// as opened, then each log that replaced it, counted from 0) and the offset of
// the line's first byte in that file. Places order the lines as the scan read
// them.
#pragma once

#include <compare>
#include <cstdint>

struct SLinePlace {
    std::uint32_t m_nFile = 0;
    std::uint64_t m_nOffset = 0;

    auto operator<=>(const SLinePlace&) const = default;
};
