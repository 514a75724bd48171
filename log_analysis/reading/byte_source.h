// Where the line source takes a log's bytes from, a block at a time at the
// offsets it asks for: a plain log's file (byte_reader.h) or an archived
// log's inflated stream (archive_log.h).
#pragma once

#include <cstdint>
#include <string_view>
#include <system_error>

class CByteSource {
public:
    virtual ~CByteSource() = default;

    // The bytes from offset on, a block of them at most; empty at the end as
    // it is now. They stay valid until the next call.
    virtual std::error_code BytesAt(std::uint64_t offset, std::string_view& bytes) = 0;

    // The caller reads no more for a while (a follow between two looks).
    virtual void StopReadingAhead() {}
};
