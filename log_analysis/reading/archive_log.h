// A log read from an archive: a gzip file, or a zip holding one or more logs,
// told by its first bytes, not its name. Each log inside is one file of the
// scan, read front to back as a stream of inflated bytes (no seeking): the
// line source reads them as it reads a plain log's.
#pragma once

#include "byte_source.h"
#include "inflate_stream.h"
#include "zip_directory.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

class CLogFile;

enum class EArchiveKind { kNone, kGzip, kZip };

// What the file's first bytes say it is. A file whose first bytes cannot be
// read is taken for a plain log: reading it meets the same failure and
// reports it as any read error.
EArchiveKind ArchiveKindOf(const CLogFile& file);

// One log of the archive as a byte source: forward only, so each offset asked
// for is at or after the last one; the bytes before it are inflated and
// passed over. A zip entry's bytes are checked against the directory's size
// and CRC as they end.
class CArchiveEntryBytes final : public CByteSource {
public:
    CArchiveEntryBytes(const CLogFile& file, std::uint64_t from, std::uint64_t to,
                       ECompression compression, std::optional<SZipEntry> checks);

    std::error_code BytesAt(std::uint64_t offset, std::string_view& bytes) override;

private:
    std::error_code NextBlock();
    std::error_code CheckEnd() const;

    CInflateStream m_stream;
    std::optional<SZipEntry> m_checks;
    std::string_view m_block;        // the last block inflated
    std::uint64_t m_nBlockStart = 0; // its offset in the entry
};

class CArchiveLog {
public:
    // Lists the logs that the archive file of length bytes holds.
    std::error_code Open(const CLogFile& file, EArchiveKind kind);

    std::size_t EntryCount() const { return m_entries.size(); }
    // The inflated size that the archive claims for entry (gzip: its trailer's,
    // modulo 4 GiB); only a progress base, never trusted for reading.
    std::uint64_t ClaimedSize(std::size_t entry) const { return m_entries[entry].m_nSize; }
    // A byte source over entry from its start.
    std::error_code OpenEntry(std::size_t entry, std::unique_ptr<CArchiveEntryBytes>& bytes) const;

private:
    const CLogFile* m_pFile = nullptr;
    EArchiveKind m_kind = EArchiveKind::kNone;
    std::uint64_t m_nLength = 0;
    std::vector<SZipEntry> m_entries; // a gzip file: one, its whole length
};
