#include "progress_bar.h"

#include "terminal.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kLongestBar = 40;
// "reading [" and "] 100%" around the bar.
constexpr int kBarFrame = 15;

// As long as fits short of the window's last column: the line must not wrap,
// or the bar's redraw at the line's start would leave the rows above behind.
int BarLength(STerminalSize size) {
    if (size.m_nColumns == 0) {
        return kLongestBar;
    }
    return std::clamp(static_cast<int>(size.m_nColumns) - 1 - kBarFrame, 0, kLongestBar);
}

} // namespace

CProgressBar::CProgressBar(std::FILE* stream, bool enabled)
    : m_pStream(stream), m_bEnabled(enabled && IsTerminal(stream)) {}

void CProgressBar::Show(std::int32_t percent) {
    if (!m_bEnabled) {
        return;
    }
    // Appended lines can push the figure past 100; the bar stays full.
    const int shown = std::clamp<std::int32_t>(percent, 0, 100);
    const int length = BarLength(TerminalSize(m_pStream));
    const int filled = shown * length / 100;
    const std::string bar = std::string(filled, '#') + std::string(length - filled, '.');
    const int drawn =
        std::fprintf(m_pStream, "\rreading [%s] %3d%%", bar.c_str(), static_cast<int>(percent));
    m_nDrawn = std::max(drawn - 1, 0);
    std::fflush(m_pStream);
    m_bShown = true;
}

void CProgressBar::Hide() {
    if (!m_bShown) {
        return;
    }
    std::fprintf(m_pStream, "\r%*s\r", m_nDrawn, "");
    std::fflush(m_pStream);
    m_bShown = false;
}
