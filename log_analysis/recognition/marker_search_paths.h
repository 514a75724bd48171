// The instruction sets the block searches of marker_search.h can run on. The
// scan takes the fastest one this build and processor have; tests and
// benchmarks run each one by name to compare them.
#pragma once

#include "marker_search.h"

enum class ESearchPath {
    Portable, // byte by byte, left to the compiler to vectorise; every build
    Sse2,     // x86-64 builds
    Avx2,     // x86-64 builds outside Windows, on processors with AVX2
};

bool SearchPathAvailable(ESearchPath path);
ESearchPath FastestSearchPath();

// FindMarker, FindMarkerNotingChat and ScanReadBytes on an available path.
const char* FindMarkerOn(ESearchPath path, const char* from, const char* end, ELineForms forms);
const char* FindMarkerNotingChatOn(ESearchPath path, const char* from, const char* end,
                                   SChatOpenings& chat);
SFileEndAndBareLineFeeds ScanReadBytesOn(ESearchPath path, const char* begin, const char* end,
                                         bool bAfterCarriageReturn);
