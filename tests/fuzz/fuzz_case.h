// One fuzz input taken apart: how the scan is set up and stopped, and the log
// it reads. The first four bytes choose; the rest is the log's text.
//
//   byte 0 % 16  0-9 the whole file; 10-13 "Last N" with N = byte 1 (the log
//                is shorter than a megabyte, so still the whole of it); 14
//                Last 1 with a NUL run after the text, so that the window
//                starts inside the text; 15 Last 1 with a NUL run before the
//                text, so that the window starts inside the run. A window of
//                a megabyte is slow to fuzz: those two are kept rare.
//   byte 1       N, or where the window starts (see above)
//   byte 2 % 4   0 run to the end; 1 cancel during the k-th pane line; 2 cancel
//                during the k-th progress position; 3 close the window during
//                the k-th sink call of any kind
//   byte 3       k - 1
#pragma once

#include "scan_request.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class EStop { None, CancelAtPaneLine, CancelAtProgress, CancelAtCall };

struct SFuzzCase {
    CReadWindow m_readWindow;
    EStop m_stop = EStop::None;
    std::size_t m_nStopAt = 1;
    std::string_view m_content;
    std::uint64_t m_nRunBefore = 0; // NUL bytes before the content
    std::uint64_t m_nRunAfter = 0;  // NUL bytes after it
    std::uint64_t m_nWindowStart = 0;
    std::uint64_t m_nWindow = 0; // the progress base: the bytes the scan expects to read
};

SFuzzCase DecodeFuzzCase(const std::uint8_t* data, std::size_t size);

// The bytes that the reader hands on as lines: the file from the window's
// start up to the first Ctrl-Z.
std::string ReadRegion(const SFuzzCase& fuzzCase);
