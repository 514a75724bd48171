#include "open_set_view.h"

#include "terminal.h"

#include <utility>

COpenSetView::COpenSetView(std::FILE* stream, bool enabled)
    : m_pStream(stream), m_bEnabled(enabled && IsTerminal(stream) && EnableCursorMoves(stream)) {}

void COpenSetView::Show(std::vector<std::string> lines) {
    Hide();
    m_lines = std::move(lines);
    Draw();
}

void COpenSetView::Hide() {
    if (m_nDrawn == 0) {
        return;
    }
    // Up to the first drawn line, then erase from there to the screen's end.
    std::fprintf(m_pStream, "\r\x1b[%uA\x1b[J", static_cast<unsigned>(m_nDrawn));
    std::fflush(m_pStream);
    m_nDrawn = 0;
}

void COpenSetView::Draw() {
    if (!m_bEnabled || m_nDrawn != 0 || m_lines.empty()) {
        return;
    }
    for (const std::string& line : m_lines) {
        std::fwrite(line.data(), 1, line.size(), m_pStream);
        std::fputc('\n', m_pStream);
    }
    std::fflush(m_pStream);
    m_nDrawn = m_lines.size();
}

void COpenSetView::Clear() {
    Hide();
    m_lines.clear();
}
