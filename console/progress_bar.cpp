#include "progress_bar.h"

#include "terminal.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kWidth = 40;

}

CProgressBar::CProgressBar(std::FILE* stream, bool enabled)
    : m_pStream(stream), m_bEnabled(enabled && IsTerminal(stream)) {}

void CProgressBar::Show(std::int32_t percent) {
    m_nPercent = percent;
    if (!m_bEnabled) {
        return;
    }
    // Appended lines can push the figure past 100; the bar stays full.
    const int shown = std::clamp<std::int32_t>(percent, 0, 100);
    const int filled = shown * kWidth / 100;
    const std::string bar = std::string(filled, '#') + std::string(kWidth - filled, '.');
    std::fprintf(m_pStream, "\rreading [%s] %3d%%", bar.c_str(), static_cast<int>(percent));
    std::fflush(m_pStream);
    m_bShown = true;
}

void CProgressBar::Hide() {
    if (!m_bShown) {
        return;
    }
    std::fprintf(m_pStream, "\r%*s\r", kWidth + 20, "");
    std::fflush(m_pStream);
    m_bShown = false;
}
