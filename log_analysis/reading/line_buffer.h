// Cuts the log's bytes, block by block as they are read, into runs of whole
// lines, and holds the one line that a block leaves unfinished. A run lies in
// the block itself where it can; only the unfinished line is copied, and the
// line its LF completes is handed on from the copy.
//
// Line rules: a line ends at LF; Ctrl-Z ends the file, and the line before it
// with it; a line left without LF is held until its LF comes or its file ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <system_error>

// Whole lines: each ends in LF, but the last may end at a Ctrl-Z or at the
// end of its file.
struct SLineRun {
    const char* m_pBegin = nullptr;
    const char* m_pEnd = nullptr;
    std::uint64_t m_nBareLineFeeds = 0; // LFs without a CR right before them
    std::uint64_t m_nOffset = 0;        // where m_pBegin lies in the file

    bool Empty() const { return m_pBegin == m_pEnd; }
};

class CLineBuffer {
public:
    // Takes the next bytes of the file, which lie at offset in it, and hands each run of whole
    // lines they complete to handleRun, in file order, until handleRun returns false. bFileEndMet:
    // these bytes hold the file's first Ctrl-Z; bytes after it, now and later, are passed over
    // until StartNewFile. Fails when the held line cannot grow in memory: that line is dropped.
    // After a stop (a cancel) only StartNewFile makes the buffer ready for bytes again.
    template <typename FHandleRun>
    std::error_code Take(std::string_view bytes, std::uint64_t offset, bool& bFileEndMet,
                         FHandleRun&& handleRun);

    // The held unfinished line, as a run without its LF; empty when none.
    SLineRun UnfinishedLine() const;
    // The file is over: nothing is held, and the next bytes begin a new file.
    void StartNewFile();

private:
    // Where the bytes taken fall: at most two runs (the held line that the
    // bytes complete, the whole lines among the bytes) and the new unfinished
    // line.
    struct SCut {
        SLineRun m_heldRun;
        SLineRun m_freshRun;
        std::string_view m_tail;
    };
    std::error_code Cut(std::string_view bytes, std::uint64_t offset, bool& bFileEndMet, SCut& cut);
    // Adds bytes, which lie at offset, to the held line, growing it; drops it
    // when memory runs out.
    std::error_code Hold(std::string_view bytes, std::uint64_t offset);

    std::unique_ptr<char[]> m_pHeld;
    std::size_t m_nHeld = 0;
    std::size_t m_nCapacity = 0;
    std::uint64_t m_nHeldOffset = 0; // where the held line starts in the file
    bool m_bFileEnded = false;       // a Ctrl-Z was taken: nothing more of this file counts
};

template <typename FHandleRun>
std::error_code CLineBuffer::Take(std::string_view bytes, std::uint64_t offset, bool& bFileEndMet,
                                  FHandleRun&& handleRun) {
    SCut cut;
    if (std::error_code error = Cut(bytes, offset, bFileEndMet, cut)) {
        return error;
    }
    if (!cut.m_heldRun.Empty() && !handleRun(cut.m_heldRun)) {
        return {};
    }
    if (!cut.m_freshRun.Empty() && !handleRun(cut.m_freshRun)) {
        return {};
    }
    if (!cut.m_heldRun.Empty()) {
        m_nHeld = 0; // handed on
    }
    return Hold(cut.m_tail, offset + static_cast<std::uint64_t>(cut.m_tail.data() - bytes.data()));
}
