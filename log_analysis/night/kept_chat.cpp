#include "kept_chat.h"

#include <utility>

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
    std::string text;
    text.reserve(kept);
    for (SLine& line : m_lines) {
        const std::size_t start = text.size();
        text.append(m_text, line.m_nTextStart, line.m_nTextSize);
        line.m_nTextStart = start;
    }
    m_text = std::move(text);
}
