/*
 * Answers questions about a C stream by way of its descriptor or, for the Windows console, its
 * handle. The functions keep no state of their own.
 */
#include "terminal.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

bool IsTerminal(std::FILE* stream) {
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

STerminalSize TerminalSize(std::FILE* stream) {
#ifdef _WIN32
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))),
                                   &info)) {
        // The edges of srWindow are inclusive, hence the + 1: Left 0 and Right 119 make 120
        // columns.
        return {static_cast<unsigned>(info.srWindow.Right - info.srWindow.Left + 1),
                static_cast<unsigned>(info.srWindow.Bottom - info.srWindow.Top + 1)};
    }
#else
    winsize window{};
    if (ioctl(fileno(stream), TIOCGWINSZ, &window) == 0) {
        return {window.ws_col, window.ws_row};
    }
#endif
    // Reached when the query fails, as it does for a stream redirected to a file.
    return {};
}

bool EnableCursorMoves([[maybe_unused]] std::FILE* stream) {
#ifdef _WIN32
    HANDLE hConsole = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    // The flag is added to the current mode so that the other mode bits stay set. A handle that is
    // no console fails the first call, and nothing is changed.
    return GetConsoleMode(hConsole, &mode) &&
           SetConsoleMode(hConsole, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
#else
    return true;
#endif
}

void SetBinaryMode([[maybe_unused]] std::FILE* stream) {
#ifdef _WIN32
    _setmode(_fileno(stream), _O_BINARY);
#endif
}
