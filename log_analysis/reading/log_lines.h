// One log's lines pulled one at a time, for reading several logs as one
// night: the log (plain or archived) from its read window on, with the line
// source's line rules (a line ends at LF; Ctrl-Z ends the file; a last line
// without LF counts at the end). Each line is handed out with its line end,
// so that lines that follow one another in a block stay one run of bytes.
#pragma once

#include "byte_source.h"
#include "opened_log.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

struct SLogLine {
    std::string_view m_raw;  // with its line end, if it has one
    std::string_view m_text; // without it
};

class CLogLines {
public:
    std::error_code Open(const std::filesystem::path& path, const CReadWindow& window);
    // The bytes the read window holds: the progress base.
    std::uint64_t WindowSize() const { return m_opened.WindowSize(); }

    // The next line; bLine false at the end of the log. The line stays valid
    // until the next call, and longer unless WillRefill says otherwise.
    std::error_code Next(bool& bLine, SLogLine& line);
    // Whether the next call reads on, after which no line handed out before
    // is valid.
    bool WillRefill();

    // The whole lines in the bytes at hand right after the line handed out
    // last, which they run on from, and the stamp of the last of them (or of
    // none); false when there are none (or that line was put together from
    // blocks).
    bool LinesAtHand(std::string_view& lines, std::optional<std::int64_t>& lastStamp);
    // How many LFs of [begin, end), whole lines of those, have no CR before
    // them (most logs have none: then the lines are not looked at).
    std::uint64_t BareLineFeedsAtHand(const char* begin, const char* end) const;
    // The first size bytes of those lines are taken as they stand.
    void TakeAtHand(std::size_t size);
    // The first size bytes of those lines, one line, are handed out as Next
    // would hand it out.
    void HandOutAtHand(std::size_t size, SLogLine& line);

private:
    // The next bytes of the log into m_block; empty at the end of a file.
    std::error_code Refill();
    // The file read now is over: for an archive, on with its next log.
    std::error_code NextFile();
    // Opens the archive's entry m_nEntry for reading, or ends when there is
    // none.
    std::error_code OpenEntry();
    void SeekLineFeed();

    SOpenedLog m_opened;
    std::unique_ptr<CByteSource> m_pBytes; // reads m_opened's file
    std::size_t m_nEntry = 0;
    std::uint64_t m_nOffset = 0;       // of the next block in the file read now
    std::string_view m_block;          // the block's bytes not yet handed out
    const char* m_pLineFeed = nullptr; // the first LF in m_block, once looked for
    bool m_bLineFeedSought = false;
    bool m_bFileEnds = false; // m_block ends at the file's Ctrl-Z
    bool m_bBlockHasBareLineFeeds = false;
    // Where the last whole line of the block at hand ends, and its stamp, once
    // looked for: the same for every line of the block.
    const char* m_pBlockLinesEnd = nullptr;
    std::optional<std::int64_t> m_blockLastStamp;
    bool m_bBlockEndSought = false;
    std::string m_carry;         // a line that runs over from one block into the next
    bool m_bCarryHanded = false; // the last line handed out is m_carry
    bool m_bFileOver = false;    // that line was its file's last
    bool m_bEnded = false;
};
