// What the line source hands a scan's lines to: recognition, which alone
// knows which lines matter. The source asks it where the next line worth
// reading starts, so that the many lines between are passed over a block at
// a time.
#pragma once

#include "line_place.h"

#include <string_view>

class CLineHandler {
public:
    virtual ~CLineHandler() = default;

    // The next line begins at the file's first byte.
    virtual void StartOfLog() = 0;
    // The start of the first line of [from, end) that the handler reads, from
    // being a line start; end when it reads none of them.
    virtual const char* NextLineToRead(const char* from, const char* end) = 0;
    // The whole lines [begin, end), which it does not read, went by; begin
    // lies at place.
    virtual void PassPlainLines(const char* begin, const char* end, const SLinePlace& place) = 0;
    // One line to read, without its line end, and where it lies.
    virtual void ReadLine(std::string_view line, const SLinePlace& place) = 0;

    // For several logs read as one night: the start of the first line of
    // [from, end), from being a line start, whose place among the other
    // logs' lines matters to the handler (one it reads, or one whose passing
    // it is told of for what it holds); end when none does. The lines
    // between may go by in any order.
    virtual const char* NextLineToPlace(const char* from, const char* end) = 0;
    // Whether a plain line going by could change how the handler reads the
    // line after it (a die's announcement waits for its result on the next
    // line, stamped alike).
    virtual bool CanWaitForNextLine() const = 0;
};
