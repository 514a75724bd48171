#include "line_source.h"

#include "byte_source.h"
#include "next_line.h"

CLineSource::CLineSource(CScanSink& sink, CLineHandler& handler, const CCancelFlag& bCancel)
    : m_handler(handler), m_bCancel(bCancel), m_progress(sink) {}

std::error_code CLineSource::ReadAvailable(CByteSource& reader, std::uint32_t nFile,
                                           std::uint64_t offset, std::uint64_t& bytesRead) {
    bytesRead = 0;
    while (!Cancelled()) {
        std::string_view bytes;
        if (std::error_code error = reader.BytesAt(offset + bytesRead, bytes)) {
            return error;
        }
        if (bytes.empty()) {
            return {};
        }
        m_nFile = nFile;
        if (offset + bytesRead == 0) {
            m_handler.StartOfLog();
        }
        const std::uint64_t bytesOffset = offset + bytesRead;
        bytesRead += bytes.size();
        bool bFileEndMet = false;
        if (std::error_code error =
                m_lines.Take(bytes, bytesOffset, bFileEndMet,
                             [this](const SLineRun& run) { return !ScanLines(run); })) {
            return error;
        }
        if (bFileEndMet) {
            return {}; // a scan ends here; a follow passes over the rest
        }
    }
    return {};
}

void CLineSource::EndOfFile() {
    const SLineRun held = m_lines.UnfinishedLine();
    if (!held.Empty() && !Cancelled()) {
        ScanLines(held);
    }
    m_lines.StartNewFile();
}

bool CLineSource::ScanLines(const SLineRun& run) {
    m_progress.BeginRun(run.m_pBegin, run.m_pEnd, run.m_nBareLineFeeds);
    const char* p = run.m_pBegin;
    while (p < run.m_pEnd) {
        const char* lineStart = m_handler.NextLineToRead(p, run.m_pEnd);
        if (lineStart != p) {
            m_handler.PassPlainLines(
                p, lineStart,
                {m_nFile, run.m_nOffset + static_cast<std::uint64_t>(p - run.m_pBegin)});
        }
        SkipPlainLines(p, lineStart);
        // Only a line that can change the parse state needs a cancel test
        // before it; the one after the last line of the run is here too.
        if (Cancelled()) {
            return true;
        }
        if (lineStart == run.m_pEnd) {
            break;
        }
        const SLine line = NextLine(lineStart, run.m_pEnd);
        m_handler.ReadLine(line.m_text, {m_nFile, run.m_nOffset + static_cast<std::uint64_t>(
                                                                      lineStart - run.m_pBegin)});
        m_progress.CountLine(line.m_text.size());
        if (Cancelled()) {
            return true;
        }
        p = line.m_pNext;
    }
    m_progress.EndRun();
    return false;
}

void CLineSource::SkipPlainLines(const char* begin, const char* end) {
    if (!m_progress.CountsEachLine(begin, end)) {
        return;
    }
    // The figure grows somewhere in here: walk the lines to send it exactly
    // where a line-by-line loop would, which also stops at a cancel that came
    // while the figure was shown.
    for (const char* p = begin; p < end && !Cancelled();) {
        const SLine line = NextLine(p, end);
        m_progress.CountLine(line.m_text.size());
        p = line.m_pNext;
    }
}
