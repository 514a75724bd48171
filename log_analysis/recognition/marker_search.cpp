/*
 * Looks for marker texts and counts bare line feeds through tables of search functions, one table
 * for each way of searching that the build holds. The portable kernel here supplies the
 * chunk-level steps that CBlockSearch is built on, and its table is the fallback. The plain entry
 * points use the fastest table, picked once per process, while those ending in On let the caller
 * name the path and otherwise make the same call.
 */
#include "marker_search.h"

#include "log_markers.h"
#include "marker_search_block.h"
#include "marker_search_kernels.h"
#include "marker_search_paths.h"

#include <cstddef>
#include <cstdint>

namespace {

// Byte by byte, left to the compiler to vectorise: every build has it.
struct SPortableKernel {
    template <ELineForms Forms, bool bChat> static std::uint64_t ChunkKeys(const char* p);
    static std::ptrdiff_t CountChunks(const unsigned char* bytes, std::ptrdiff_t i,
                                      std::ptrdiff_t size, std::uint64_t& count);
};

using CPortableSearch = CBlockSearch<SPortableKernel>;

// Bit k of the result stands for the byte at p + k, so a chunk may hold at most 64 bytes. A key at
// p + 3 alone gives 8.
template <ELineForms Forms, bool bChat> std::uint64_t SPortableKernel::ChunkKeys(const char* p) {
    std::uint64_t keys = 0;
    for (int k = 0; k < kSearchChunk; ++k) {
        keys |= static_cast<std::uint64_t>(CPortableSearch::KeyAt<Forms, bChat>(p + k, true)) << k;
    }
    return keys;
}

// Reads the byte before each position, so i must be at least 1. Returns where counting stopped: at
// a tail shorter than a chunk, or at the start of the chunk that holds the end-of-file byte.
std::ptrdiff_t SPortableKernel::CountChunks(const unsigned char* bytes, std::ptrdiff_t i,
                                            std::ptrdiff_t size, std::uint64_t& count) {
    // Byte-wide sums per chunk, which vectorise far better than wide ones.
    for (; size - i >= kSearchChunk; i += kSearchChunk) {
        unsigned char chunkCount = 0;
        unsigned char endOfFile = 0;
        for (std::ptrdiff_t k = 0; k < kSearchChunk; ++k) {
            // In "a\r\nb\n" only the second line feed counts. The single & avoids a branch.
            chunkCount += (bytes[i + k] == '\n') & (bytes[i + k - 1] != '\r');
            endOfFile |= bytes[i + k] == static_cast<unsigned char>(log_markers::kEndOfFile);
        }
        // Leaves before the sum is added, so count covers exactly the bytes ahead of the returned
        // i.
        if (endOfFile != 0) {
            break;
        }
        count += chunkCount;
    }
    return i;
}

// A path that is not built in gets the portable table. The CPU is not asked here, so check
// SearchPathAvailable before naming Avx2.
const SSearchFunctions& FunctionsOf(ESearchPath path) {
    switch (path) {
#ifdef BRINDLE_AVX2_SEARCH
    case ESearchPath::Avx2:
        return kAvx2SearchFunctions;
#endif
#ifdef BRINDLE_SSE2_SEARCH
    case ESearchPath::Sse2:
        return kSse2SearchFunctions;
#endif
    default:
        return kSearchFunctionsOn<SPortableKernel>;
    }
}

// Chosen once, on first use.
const SSearchFunctions& FastestFunctions() {
    static const SSearchFunctions& functions = FunctionsOf(FastestSearchPath());
    return functions;
}

} // namespace

bool SearchPathAvailable(ESearchPath path) {
    switch (path) {
    case ESearchPath::Portable:
        return true;
    case ESearchPath::Sse2:
#ifdef BRINDLE_SSE2_SEARCH
        return true;
#else
        return false;
#endif
    case ESearchPath::Avx2:
#ifdef BRINDLE_AVX2_SEARCH
        // Being built in is not enough here: the running CPU must have the instructions too.
        return __builtin_cpu_supports("avx2");
#else
        return false;
#endif
    }
    return false;
}

ESearchPath FastestSearchPath() {
    // The order is the preference, as the first available path wins.
    for (const ESearchPath path : {ESearchPath::Avx2, ESearchPath::Sse2}) {
        if (SearchPathAvailable(path)) {
            return path;
        }
    }
    return ESearchPath::Portable;
}

const char* FindMarkerOn(ESearchPath path, const char* from, const char* end, ELineForms forms) {
    return FunctionsOf(path).FindMarkerOf(forms)(from, end);
}

const char* FindMarkerNotingChatOn(ESearchPath path, const char* from, const char* end,
                                   SChatOpenings& chat) {
    return FunctionsOf(path).m_pFindMarkerNotingChat(from, end, chat);
}

SFileEndAndBareLineFeeds ScanReadBytesOn(ESearchPath path, const char* begin, const char* end,
                                         bool bAfterCarriageReturn) {
    return FunctionsOf(path).m_pScanReadBytes(begin, end, bAfterCarriageReturn);
}

const char* FindMarker(const char* from, const char* end, ELineForms forms) {
    return FastestFunctions().FindMarkerOf(forms)(from, end);
}

const char* FindMarkerNotingChat(const char* from, const char* end, SChatOpenings& chat) {
    return FastestFunctions().m_pFindMarkerNotingChat(from, end, chat);
}

SFileEndAndBareLineFeeds ScanReadBytes(const char* begin, const char* end,
                                       bool bAfterCarriageReturn) {
    return FastestFunctions().m_pScanReadBytes(begin, end, bAfterCarriageReturn);
}
