#include "call_lines.h"

#include "chat_line.h"
#include "number_search.h"
#include "stamp_text.h"

#include <algorithm>
#include <string_view>

namespace {

// How much of the log each read back takes, and how far around a number the
// first look for its line reaches: most lines are far shorter.
constexpr std::size_t kReadBackBlock = 64 * 1024;
constexpr std::uint64_t kLineReach = 1024;
// A "line" longer than this is no chat a raid leader typed.
constexpr std::uint64_t kLongestCallLine = 64 * 1024;

std::optional<SRollCall> CallFor(std::string_view line, std::int32_t nHigh) {
    const std::optional<std::string_view> text = TextAfterStamp(line);
    if (!text) {
        return std::nullopt;
    }
    const std::optional<SChatLine> chat = CutChatLine(*text);
    // A tell is a word to one player, never a call to the raid.
    if (!chat || chat->m_channel == EChatChannel::Tell) {
        return std::nullopt;
    }
    for (SRollCall& call : RollCalls(chat->m_strMessage)) {
        if (call.m_nHigh == nHigh) {
            return std::move(call);
        }
    }
    return std::nullopt;
}

} // namespace

void CCallLines::FileStart(const SLinePlace& place) {
    if (m_fileStarts.size() <= place.m_nFile) {
        m_fileStarts.resize(place.m_nFile + 1);
    }
    m_fileStarts[place.m_nFile] = place;
}

std::optional<std::string_view> CCallLines::Read(std::uint32_t nFile, std::uint64_t offset,
                                                 std::size_t size, CBuffer& buffer) const {
    if (m_pLog == nullptr) {
        return std::nullopt;
    }
    if (buffer.m_nCapacity < size) {
        // Read over at once: no need to clear it first.
        buffer.m_pBytes = std::make_unique_for_overwrite<char[]>(size);
        buffer.m_nCapacity = size;
    }
    std::size_t done = 0;
    while (done < size) {
        std::size_t got = 0;
        if (!m_pLog->ReadBack(nFile, offset + done, buffer.m_pBytes.get() + done, size - done,
                              got)) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        done += got;
    }
    return std::string_view(buffer.m_pBytes.get(), done);
}

std::optional<std::uint64_t> CCallLines::LineEnd(std::uint32_t nFile, std::uint64_t offset) const {
    for (std::uint64_t at = offset;;) {
        const std::optional<std::string_view> bytes = Read(nFile, at, kLineReach, m_lineBuffer);
        if (!bytes) {
            return std::nullopt;
        }
        if (const std::size_t lineFeed = bytes->find('\n'); lineFeed != std::string_view::npos) {
            return at + lineFeed + 1;
        }
        if (bytes->size() < kLineReach) {
            return at + bytes->size();
        }
        at += bytes->size();
    }
}

std::optional<CCallLines::SSpan> CCallLines::SpanOf(const std::optional<SLinePlace>& after,
                                                    const SLinePlace& upTo) const {
    SSpan span{upTo.m_nFile, 0, 0};
    if (after && after->m_nFile == upTo.m_nFile) {
        const std::optional<std::uint64_t> afterEnd = LineEnd(after->m_nFile, after->m_nOffset);
        if (!afterEnd) {
            return std::nullopt;
        }
        span.m_nBegin = *afterEnd;
    } else if (upTo.m_nFile < m_fileStarts.size()) {
        span.m_nBegin = m_fileStarts[upTo.m_nFile].m_nOffset;
    }
    const std::optional<std::uint64_t> upToEnd = LineEnd(upTo.m_nFile, upTo.m_nOffset);
    if (!upToEnd || *upToEnd < span.m_nBegin) {
        return std::nullopt;
    }
    span.m_nEnd = *upToEnd;
    return span;
}

CCallLines::SLineCall CCallLines::CallInLineAt(const SSpan& span, std::uint64_t at,
                                               std::int32_t nHigh) const {
    for (std::uint64_t reach = kLineReach;; reach *= 2) {
        const std::uint64_t from = at - std::min(reach, at - span.m_nBegin);
        const std::uint64_t to = std::min(span.m_nEnd, at + reach);
        const std::optional<std::string_view> read =
            Read(span.m_nFile, from, static_cast<std::size_t>(to - from), m_lineBuffer);
        if (!read) {
            return {span.m_nBegin, span.m_nEnd, std::nullopt};
        }
        const std::string_view bytes = *read;
        const std::size_t inside = static_cast<std::size_t>(at - from);
        constexpr std::size_t npos = std::string_view::npos;
        const std::size_t lineFeedBefore = inside == 0 ? npos : bytes.rfind('\n', inside - 1);
        const std::size_t lineFeedAfter = bytes.find('\n', inside);
        const bool bStartFound = lineFeedBefore != npos || from == span.m_nBegin;
        const bool bEndFound = lineFeedAfter != npos || to == span.m_nEnd;
        if (bStartFound && bEndFound) {
            const std::size_t start = lineFeedBefore == npos ? 0 : lineFeedBefore + 1;
            const std::size_t end = lineFeedAfter == npos ? bytes.size() : lineFeedAfter;
            std::string_view line = bytes.substr(start, end - start);
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            return {from + start, from + (lineFeedAfter == npos ? end : end + 1),
                    CallFor(line, nHigh)};
        }
        if (reach >= kLongestCallLine) {
            // No line a player typed: pass over what was looked at.
            return {from, to, std::nullopt};
        }
    }
}

std::optional<SRollCall> CCallLines::LastCall(std::int32_t nHigh,
                                              const std::optional<SLinePlace>& after,
                                              const SLinePlace& upTo) const {
    const std::optional<SSpan> span = SpanOf(after, upTo);
    if (!span || nHigh < 0) {
        return std::nullopt;
    }
    const std::string digits = std::to_string(nHigh);
    std::uint64_t end = span->m_nEnd;
    while (end > span->m_nBegin) {
        const std::uint64_t begin =
            end - std::min<std::uint64_t>(kReadBackBlock, end - span->m_nBegin);
        // The digits may run on past the block's end by all but their first.
        const std::uint64_t readEnd = std::min(span->m_nEnd, end + digits.size());
        const std::optional<std::string_view> bytes =
            Read(span->m_nFile, begin, static_cast<std::size_t>(readEnd - begin), m_blockBuffer);
        if (!bytes) {
            return std::nullopt;
        }
        const char* const data = bytes->data();
        const char* searchEnd = data + bytes->size();
        const char* found = nullptr;
        std::uint64_t nextEnd = begin;
        while ((found = FindLastNumber(data, searchEnd, digits)) != nullptr) {
            if (found >= data + (end - begin)) {
                searchEnd = found + digits.size() - 1; // starts past the block: the next block's
                continue;
            }
            const SLineCall line = CallInLineAt(*span, begin + (found - data), nHigh);
            if (line.m_call) {
                return line.m_call;
            }
            if (line.m_nStart <= begin) {
                nextEnd = line.m_nStart;
                break;
            }
            searchEnd = data + (line.m_nStart - begin);
        }
        end = nextEnd;
    }
    return std::nullopt;
}

std::optional<SRollCall> CCallLines::FirstCall(std::int32_t nHigh,
                                               const std::optional<SLinePlace>& after,
                                               const SLinePlace& upTo) const {
    const std::optional<SSpan> span = SpanOf(after, upTo);
    if (!span || nHigh < 0) {
        return std::nullopt;
    }
    const std::string digits = std::to_string(nHigh);
    std::uint64_t begin = span->m_nBegin;
    while (begin < span->m_nEnd) {
        const std::uint64_t end =
            begin + std::min<std::uint64_t>(kReadBackBlock, span->m_nEnd - begin);
        const std::uint64_t readEnd = std::min(span->m_nEnd, end + digits.size());
        const std::optional<std::string_view> bytes =
            Read(span->m_nFile, begin, static_cast<std::size_t>(readEnd - begin), m_blockBuffer);
        if (!bytes) {
            return std::nullopt;
        }
        const char* const data = bytes->data();
        const char* const dataEnd = data + bytes->size();
        const char* from = data;
        std::uint64_t nextBegin = end;
        while (const char* found = FindFirstNumber(from, dataEnd, digits)) {
            if (found >= data + (end - begin)) {
                break; // the next block's
            }
            const SLineCall line = CallInLineAt(*span, begin + (found - data), nHigh);
            if (line.m_call) {
                return line.m_call;
            }
            if (line.m_nEnd >= end) {
                nextBegin = line.m_nEnd;
                break;
            }
            from = data + (line.m_nEnd - begin);
        }
        begin = nextBegin;
    }
    return std::nullopt;
}
