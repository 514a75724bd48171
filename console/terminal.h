// The little brindle-scan needs to know about its standard streams.
#pragma once

#include <cstdio>

bool IsTerminal(std::FILE* stream);

// A terminal's window in characters; 0 where the terminal tells none.
struct STerminalSize {
    unsigned m_nColumns = 0;
    unsigned m_nRows = 0;
};
STerminalSize TerminalSize(std::FILE* stream);

// Lets escape sequences move the terminal's cursor (a Windows console needs
// them switched on); false where they cannot.
bool EnableCursorMoves(std::FILE* stream);

// Stops the C library from turning "\n" into "\r\n" (Windows); pane text is
// written byte for byte.
void SetBinaryMode(std::FILE* stream);
