// The logs a zip archive holds, from its central directory, read over the
// file's bytes by our own code: each file entry's place, method, sizes and
// CRC. Folders are passed over; an encrypted entry or one of a method other
// than deflate or stored is an error when it is read.
#pragma once

#include "inflate_stream.h"

#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

class CLogFile;

struct SZipEntry {
    std::string m_strName;
    std::uint16_t m_nFlags = 0;
    std::uint16_t m_nMethod = 0;
    std::uint32_t m_nCrc = 0;
    std::uint64_t m_nCompressedSize = 0;
    std::uint64_t m_nSize = 0; // inflated, as the directory claims
    std::uint64_t m_nLocalHeader = 0;
};

// The file entries of the zip file of length bytes, in the directory's order.
std::error_code ReadZipDirectory(const CLogFile& file, std::uint64_t length,
                                 std::vector<SZipEntry>& entries);

// Where entry's data lies in the file and how it is compressed, from its local
// header; an error for what we cannot read.
std::error_code ZipEntryData(const CLogFile& file, std::uint64_t length, const SZipEntry& entry,
                             std::uint64_t& from, ECompression& compression);
