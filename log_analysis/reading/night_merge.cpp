#include "night_merge.h"

#include "log_character.h"
#include "time_stamp.h"

#include <limits>

namespace {

// One run of merged bytes for the line source, at the offset it was given.
class CRunBytes final : public CByteSource {
public:
    CRunBytes(std::string_view run, std::uint64_t offset) : m_run(run), m_nOffset(offset) {}

    std::error_code BytesAt(std::uint64_t offset, std::string_view& bytes) override {
        bytes = offset == m_nOffset ? m_run : std::string_view{};
        return {};
    }

private:
    std::string_view m_run;
    std::uint64_t m_nOffset;
};

} // namespace

std::error_code CNightMerge::Open(const std::vector<std::filesystem::path>& logs,
                                  const CReadWindow& window) {
    m_paths = logs;
    m_logs = std::vector<SLog>(logs.size());
    std::uint64_t windows = 0;
    for (std::size_t i = 0; i < logs.size(); ++i) {
        if (std::error_code error = m_logs[i].m_lines.Open(logs[i], window)) {
            m_nErrorLog = i;
            return error;
        }
        m_logs[i].m_strCharacter = CharacterOfLog(logs[i]);
        m_logs[i].m_nSeconds = std::numeric_limits<std::int64_t>::min();
        windows += m_logs[i].m_lines.WindowSize();
    }
    m_source.StartProgress(windows);
    return {};
}

std::error_code CNightMerge::Read() {
    for (std::size_t i = 0; i < m_logs.size(); ++i) {
        if (std::error_code error = Advance(i)) {
            return error;
        }
    }
    while (!m_source.Cancelled()) {
        // The first line by stamp; of one second, the first log's first.
        std::size_t next = m_logs.size();
        for (std::size_t i = 0; i < m_logs.size(); ++i) {
            if (m_logs[i].m_bHasLine &&
                (next == m_logs.size() || m_logs[i].m_nSeconds < m_logs[next].m_nSeconds)) {
                next = i;
            }
        }
        if (next == m_logs.size()) {
            break;
        }
        const SLogLine& line = m_logs[next].m_line;
        if (GivenBefore(next, m_logs[next].m_nSeconds)) {
            if (std::error_code error = Flush()) {
                return error;
            }
            m_source.PassOverLine(line.m_text.size());
        } else {
            if (!m_run.empty() &&
                (m_nRunLog != next || m_run.data() + m_run.size() != line.m_raw.data())) {
                if (std::error_code error = Flush()) {
                    return error;
                }
            }
            m_nRunLog = next;
            m_run = m_run.empty()
                        ? line.m_raw
                        : std::string_view(m_run.data(), m_run.size() + line.m_raw.size());
            // A last line without LF ends its file: it counts as a line now,
            // before any other log's bytes could run on from it.
            if (line.m_raw.empty() || line.m_raw.back() != '\n') {
                if (std::error_code error = Flush()) {
                    return error;
                }
                m_source.EndOfFile();
            }
        }
        if (std::error_code error = Advance(next)) {
            return error;
        }
    }
    return Flush();
}

std::error_code CNightMerge::Advance(std::size_t log) {
    SLog& from = m_logs[log];
    // The run may lie in the bytes that the log's next read replaces.
    if (!m_run.empty() && m_nRunLog == log && from.m_lines.WillRefill()) {
        if (std::error_code error = Flush()) {
            return error;
        }
    }
    if (std::error_code error = from.m_lines.Next(from.m_bHasLine, from.m_line)) {
        from.m_bHasLine = false;
        m_nErrorLog = log;
        return error;
    }
    if (from.m_bHasLine) {
        if (const auto seconds = LineStampSeconds(from.m_line.m_text)) {
            from.m_nSeconds = *seconds;
        }
    }
    return {};
}

bool CNightMerge::GivenBefore(std::size_t log, std::int64_t nSeconds) {
    if (nSeconds != m_nKeySecond) {
        m_keys.clear();
        m_nKeySecond = nSeconds;
    }
    m_key.KeyOf(m_logs[log].m_line.m_text, m_logs[log].m_strCharacter, m_strKey);
    std::vector<std::uint32_t>& counts = m_keys[m_strKey];
    counts.resize(m_logs.size());
    for (std::size_t other = 0; other < counts.size(); ++other) {
        if (other != log && counts[other] > 0) {
            --counts[other];
            return true;
        }
    }
    ++counts[log];
    return false;
}

std::error_code CNightMerge::Flush() {
    if (m_run.empty()) {
        return {};
    }
    m_nErrorLog = m_nRunLog;
    CRunBytes bytes(m_run, m_nServed);
    std::uint64_t bytesRead = 0;
    const std::error_code error = m_source.ReadAvailable(bytes, 0, m_nServed, bytesRead);
    m_nServed += m_run.size();
    m_run = {};
    return error;
}
