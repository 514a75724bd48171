// The chat lines that call a roll, read back from the log when a set closes.
// Nearly every line of a raid night is chat and almost none is a call, and a
// call names the upper bound of a range that the set was rolled over: so the
// lines are searched for that number's digits first, by position in the log,
// and only a line that holds them is cut as chat.
#pragma once

#include "reading/line_place.h"
#include "reading/read_back.h"
#include "roll_call.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CCallLines {
public:
    // The lines are read back from log; none before it is given.
    void ReadFrom(const CReadBack& log) { m_pLog = &log; }

    // Reading of one of the scan's files begins at place: no call of that
    // file lies before it.
    void FileStart(const SLinePlace& place);

    // The call for a range up to nHigh in the last line that holds one, among
    // the lines after the line at after (none: from the first line read of
    // upTo's file) up to and with the line at upTo. A line of another file
    // than upTo's counts from that file's first line read. A tell is no call.
    std::optional<SRollCall> LastCall(std::int32_t nHigh, const std::optional<SLinePlace>& after,
                                      const SLinePlace& upTo) const;
    // The same, in the first line that holds one.
    std::optional<SRollCall> FirstCall(std::int32_t nHigh, const std::optional<SLinePlace>& after,
                                       const SLinePlace& upTo) const;

private:
    struct SSpan {
        std::uint32_t m_nFile = 0;
        std::uint64_t m_nBegin = 0; // the first byte of the first line
        std::uint64_t m_nEnd = 0;   // past the last line's LF
    };
    // The lines (after, upTo] as bytes of upTo's file; none when unreadable.
    std::optional<SSpan> SpanOf(const std::optional<SLinePlace>& after,
                                const SLinePlace& upTo) const;
    // Past the LF of the line that starts at offset; the file's end as it was
    // read when none.
    std::optional<std::uint64_t> LineEnd(std::uint32_t nFile, std::uint64_t offset) const;
    // The call for nHigh in the line of span that holds byte at; where that
    // line starts and ends.
    struct SLineCall {
        std::uint64_t m_nStart = 0;
        std::uint64_t m_nEnd = 0;
        std::optional<SRollCall> m_call;
    };
    SLineCall CallInLineAt(const SSpan& span, std::uint64_t at, std::int32_t nHigh) const;
    // Bytes read back, kept from read to read.
    struct CBuffer {
        std::unique_ptr<char[]> m_pBytes;
        std::size_t m_nCapacity = 0;
    };
    // Up to size bytes of file nFile from offset, in buffer; none when they
    // cannot be read.
    std::optional<std::string_view> Read(std::uint32_t nFile, std::uint64_t offset,
                                         std::size_t size, CBuffer& buffer) const;

    const CReadBack* m_pLog = nullptr;
    mutable CBuffer m_blockBuffer;        // the block searched
    mutable CBuffer m_lineBuffer;         // a line's bytes around a number found
    std::vector<SLinePlace> m_fileStarts; // by file number
};
