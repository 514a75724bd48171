// Reading again, by place, bytes of the log that a scan has already read: the
// lines that only matter once later lines show it (the chat that called a
// roll) are read then, not on the way past.
#pragma once

#include <cstddef>
#include <cstdint>

class CReadBack {
public:
    virtual ~CReadBack() = default;

    // Reads up to capacity bytes of the scan's file nFile from offset on;
    // false when that file can no longer be read (a log cut shorter and
    // begun again, or one left two files ago) or the read fails.
    virtual bool ReadBack(std::uint32_t nFile, std::uint64_t offset, char* buffer,
                          std::size_t capacity, std::size_t& bytesRead) const = 0;
};
