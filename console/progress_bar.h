// A one-line progress bar on stderr, redrawn in place, as long as the
// terminal's window lets it be.
#pragma once

#include <cstdint>
#include <cstdio>

class CProgressBar {
public:
    // The bar draws only when enabled and the stream is a terminal.
    CProgressBar(std::FILE* stream, bool enabled);

    void Show(std::int32_t percent);
    // Erases the bar, so that other output can use the line.
    void Hide();

private:
    std::FILE* m_pStream;
    bool m_bEnabled;
    bool m_bShown = false;
    int m_nDrawn = 0; // columns of the bar's line on the terminal
};
