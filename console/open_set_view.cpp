#include "open_set_view.h"

#include "terminal.h"

#include <string_view>
#include <utility>

namespace {

// Stands for the lines that a short terminal leaves out.
constexpr std::string_view kLinesLeftOut = "...";

// The lines as the terminal can take them back: a line as wide as the window
// wraps onto a row more, and a row pushed off the window's top is out of the
// cursor's reach, so that either would stay behind at each redraw. The top of
// the set is what counts: its heading and leaders.
std::vector<std::string_view> FitToTerminal(const std::vector<std::string>& lines,
                                            STerminalSize size) {
    std::vector<std::string_view> shown(lines.begin(), lines.end());
    // The cursor takes the row below the last line.
    if (size.m_nRows > 0 && shown.size() >= size.m_nRows) {
        shown.resize(size.m_nRows - 1);
        if (!shown.empty()) {
            shown.back() = kLinesLeftOut;
        }
    }
    if (size.m_nColumns > 1) {
        for (std::string_view& line : shown) {
            line = line.substr(0, size.m_nColumns - 1);
        }
    }
    return shown;
}

} // namespace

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
    // Looked up at each drawing: the user may resize the window meanwhile.
    const std::vector<std::string_view> shown = FitToTerminal(m_lines, TerminalSize(m_pStream));
    for (const std::string_view line : shown) {
        std::fwrite(line.data(), 1, line.size(), m_pStream);
        std::fputc('\n', m_pStream);
    }
    std::fflush(m_pStream);
    m_nDrawn = shown.size();
}

void COpenSetView::Clear() {
    Hide();
    m_lines.clear();
}
