// The open roll set of a follow, drawn on a terminal's stderr below the
// output and redrawn in place as it changes, as the progress bar is: the
// user sees the set's standing before it closes. Never drawn into a pipe or
// a file, where the lines would stay behind; cut to the terminal's window,
// whose cursor could not take back rows that wrapped or scrolled away.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

class COpenSetView {
public:
    // Draws only when enabled and the stream is a terminal that can move its
    // cursor up.
    COpenSetView(std::FILE* stream, bool enabled);

    // The set's lines now: drawn in place of the last ones.
    void Show(std::vector<std::string> lines);
    // Erases the drawn lines, so that other output can go where they were;
    // Draw brings them back.
    void Hide();
    void Draw();
    // The set closed: erased and forgotten.
    void Clear();

private:
    std::FILE* m_pStream;
    bool m_bEnabled;
    std::vector<std::string> m_lines;
    std::size_t m_nDrawn = 0; // lines on the terminal now
};
