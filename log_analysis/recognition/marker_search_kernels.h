// The block searches each instruction set's file exports, and which of them
// this build holds. Each file is compiled with its own instruction set's flags
// (log_analysis/CMakeLists.txt); the scan calls one only where the processor
// has that set.
#pragma once

#include "marker_search.h"

struct SSearchFunctions {
    using CFindMarker = const char* (*)(const char* from, const char* end);
    CFindMarker m_pFindClassicMarker;
    CFindMarker m_pFindCurrentMarker;
    const char* (*m_pFindMarkerNotingChat)(const char* from, const char* end, SChatOpenings& chat);
    SFileEndAndBareLineFeeds (*m_pScanReadBytes)(const char* begin, const char* end,
                                                 bool bAfterCarriageReturn);

    CFindMarker FindMarkerOf(ELineForms forms) const {
        return forms == ELineForms::Classic ? m_pFindClassicMarker : m_pFindCurrentMarker;
    }
};

// SSE2: every x86-64 processor. AVX2: x86-64 but not Windows, as GCC there
// does not align the stack for spilled 32-byte registers.
#if defined(__x86_64__) && !defined(BRINDLE_PORTABLE_SEARCH)
#define BRINDLE_SSE2_SEARCH
extern const SSearchFunctions kSse2SearchFunctions;
#if !defined(_WIN32)
#define BRINDLE_AVX2_SEARCH
extern const SSearchFunctions kAvx2SearchFunctions;
#endif
#endif
