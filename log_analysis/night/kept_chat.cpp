#include "kept_chat.h"

#include <algorithm>

namespace {

// The buffer is compacted once the texts let go fill at least this much of it
// and more than the texts kept: each byte kept is copied a bounded number of
// times on average, however long the night.
constexpr std::size_t kLeastCompacted = 64 * 1024;

} // namespace

void CKeptChat::Keep(const SLinePlace& place, std::string_view line, const SChatNumbers& numbers) {
    m_lines.push_back({place, numbers, std::nullopt, m_text.size(), line.size()});
    m_text.append(line);
}

void CKeptChat::LetGoUpTo(const SLinePlace& place) {
    std::erase_if(m_lines, [&place](const SLine& line) { return line.m_place <= place; });
    if (m_lines.empty()) {
        m_text.clear();
        return;
    }
    std::size_t kept = 0;
    for (const SLine& line : m_lines) {
        kept += line.m_nTextSize;
    }
    const std::size_t letGo = m_text.size() - kept;
    if (letGo < kLeastCompacted || letGo <= kept) {
        return;
    }
    // In place, the texts kept moved to the front in order: the buffer keeps
    // its room for the lines to come.
    std::size_t start = 0;
    for (SLine& line : m_lines) {
        if (line.m_nTextStart != start) {
            // To the left, so a forward copy reads each byte before it is
            // written over.
            std::copy_n(m_text.begin() + static_cast<std::ptrdiff_t>(line.m_nTextStart),
                        line.m_nTextSize, m_text.begin() + static_cast<std::ptrdiff_t>(start));
            line.m_nTextStart = start;
        }
        start += line.m_nTextSize;
    }
    m_text.resize(start);
}
