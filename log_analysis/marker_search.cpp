#include "marker_search.h"

#include "log_markers.h"
#include "marker_search_paths.h"

#include <bit>
#include <cstring>
#include <string_view>

// SSE2 (every x86-64) finds a chunk's key bytes in a few instructions; other
// targets build the same mask byte by byte.
#if defined(__SSE2__) && defined(__x86_64__) && !defined(BRINDLE_PORTABLE_SEARCH)
#define BRINDLE_SSE2_SEARCH
#include <emmintrin.h>
// AVX2 takes twice the bytes per instruction where the processor has it; the
// build does not assume it. Not on Windows: GCC there does not align the stack
// for spilled 32-byte registers.
#if !defined(_WIN32)
#define BRINDLE_AVX2_SEARCH
#include <immintrin.h>
#endif
#endif

namespace lm = log_markers;

namespace {

// Every marker holds a byte or pair that chat lines seldom do: the die texts
// begin with '*', the separator is made of '-', and " looted " holds "oo".
constexpr std::ptrdiff_t kLootKeyOffset = 2; // where "oo" sits in " looted "
static_assert(lm::kLootSearch.substr(kLootKeyOffset, 2) == "oo");
static_assert(lm::kDieAnnouncement[0] == '*' && lm::kRollResult[0] == '*');

constexpr std::ptrdiff_t kChunk = 64;

inline bool IsKey(const unsigned char* p) {
    return (p[0] == '*') | (p[0] == '-') | ((p[0] == 'o') & (p[1] == 'o'));
}

// The two chunk operations of the block searches, one kernel per instruction
// set:
// ChunkKeys: bit k is set when p[k] is a key byte. Reads p[0] to p[kChunk].
// CountChunks: adds the bare line feeds of the whole chunks from bytes[i] on
// to count, up to the first chunk that holds a Ctrl-Z; returns where it
// stopped. Reads from bytes[i - 1] on.

struct SPortableKernel {
    static std::uint64_t ChunkKeys(const unsigned char* p) {
        std::uint64_t keys = 0;
        for (int k = 0; k < kChunk; ++k) {
            keys |= static_cast<std::uint64_t>(IsKey(p + k)) << k;
        }
        return keys;
    }

    static std::ptrdiff_t CountChunks(const unsigned char* bytes, std::ptrdiff_t i,
                                      std::ptrdiff_t size, std::uint64_t& count) {
        // Byte-wide sums per chunk, which vectorise far better than wide ones.
        for (; size - i >= kChunk; i += kChunk) {
            unsigned char chunkCount = 0;
            unsigned char endOfFile = 0;
            for (std::ptrdiff_t k = 0; k < kChunk; ++k) {
                chunkCount += (bytes[i + k] == '\n') & (bytes[i + k - 1] != '\r');
                endOfFile |= bytes[i + k] == static_cast<unsigned char>(lm::kEndOfFile);
            }
            if (endOfFile != 0) {
                break;
            }
            count += chunkCount;
        }
        return i;
    }
};

#ifdef BRINDLE_SSE2_SEARCH
struct SSse2Kernel {
    static std::uint64_t ChunkKeys(const unsigned char* p) {
        const __m128i star = _mm_set1_epi8('*');
        const __m128i hyphen = _mm_set1_epi8('-');
        const __m128i o = _mm_set1_epi8('o');
        std::uint64_t keys = 0;
        for (int part = 0; part < kChunk / 16; ++part) {
            const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
            const __m128i next =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part + 1));
            const __m128i key =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(here, star), _mm_cmpeq_epi8(here, hyphen)),
                             _mm_and_si128(_mm_cmpeq_epi8(here, o), _mm_cmpeq_epi8(next, o)));
            keys |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(key)))
                    << (16 * part);
        }
        return keys;
    }

    static std::ptrdiff_t CountChunks(const unsigned char* bytes, std::ptrdiff_t i,
                                      std::ptrdiff_t size, std::uint64_t& count) {
        const __m128i lineFeed = _mm_set1_epi8('\n');
        const __m128i carriageReturn = _mm_set1_epi8('\r');
        const __m128i endOfFile = _mm_set1_epi8(lm::kEndOfFile);
        const __m128i zero = _mm_setzero_si128();
        __m128i sums = zero; // two 64-bit lanes
        for (; size - i >= kChunk; i += kChunk) {
            __m128i bare = zero; // per byte: minus the bare line feeds there
            __m128i stop = zero;
            for (int part = 0; part < kChunk / 16; ++part) {
                const auto* at = bytes + i + 16 * part;
                const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
                const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at - 1));
                bare = _mm_sub_epi8(bare, _mm_andnot_si128(_mm_cmpeq_epi8(before, carriageReturn),
                                                           _mm_cmpeq_epi8(here, lineFeed)));
                stop = _mm_or_si128(stop, _mm_cmpeq_epi8(here, endOfFile));
            }
            if (_mm_movemask_epi8(stop) != 0) {
                break;
            }
            sums = _mm_add_epi64(sums, _mm_sad_epu8(bare, zero));
        }
        count += static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums)) +
                 static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
        return i;
    }
};
#endif

#ifdef BRINDLE_AVX2_SEARCH
#define BRINDLE_AVX2 __attribute__((target("avx2")))

struct SAvx2Kernel {
    BRINDLE_AVX2 static std::uint64_t ChunkKeys(const unsigned char* p) {
        const __m256i star = _mm256_set1_epi8('*');
        const __m256i hyphen = _mm256_set1_epi8('-');
        const __m256i o = _mm256_set1_epi8('o');
        std::uint64_t keys = 0;
        for (int part = 0; part < kChunk / 32; ++part) {
            const __m256i here =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * part));
            const __m256i next =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * part + 1));
            const __m256i key = _mm256_or_si256(
                _mm256_or_si256(_mm256_cmpeq_epi8(here, star), _mm256_cmpeq_epi8(here, hyphen)),
                _mm256_and_si256(_mm256_cmpeq_epi8(here, o), _mm256_cmpeq_epi8(next, o)));
            keys |=
                static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(key)))
                << (32 * part);
        }
        return keys;
    }

    BRINDLE_AVX2 static std::ptrdiff_t CountChunks(const unsigned char* bytes, std::ptrdiff_t i,
                                                   std::ptrdiff_t size, std::uint64_t& count) {
        const __m256i lineFeed = _mm256_set1_epi8('\n');
        const __m256i carriageReturn = _mm256_set1_epi8('\r');
        const __m256i endOfFile = _mm256_set1_epi8(lm::kEndOfFile);
        const __m256i zero = _mm256_setzero_si256();
        __m256i sums = zero; // four 64-bit lanes
        for (; size - i >= kChunk; i += kChunk) {
            __m256i bare = zero; // per byte: minus the bare line feeds there
            __m256i stop = zero;
            for (int part = 0; part < kChunk / 32; ++part) {
                const auto* at = bytes + i + 32 * part;
                const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
                const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at - 1));
                bare = _mm256_sub_epi8(
                    bare, _mm256_andnot_si256(_mm256_cmpeq_epi8(before, carriageReturn),
                                              _mm256_cmpeq_epi8(here, lineFeed)));
                stop = _mm256_or_si256(stop, _mm256_cmpeq_epi8(here, endOfFile));
            }
            if (!_mm256_testz_si256(stop, stop)) {
                break;
            }
            sums = _mm256_add_epi64(sums, _mm256_sad_epu8(bare, zero));
        }
        const __m128i half =
            _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
        count += static_cast<std::uint64_t>(_mm_cvtsi128_si64(half)) +
                 static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(half, half)));
        return i;
    }
};
#endif

bool TextAt(const char* at, const char* from, const char* end, std::string_view text) {
    return at >= from && end - at >= static_cast<std::ptrdiff_t>(text.size()) &&
           std::memcmp(at, text.data(), text.size()) == 0;
}

// Whether the key byte at p belongs to a marker; *markerStart receives where
// that marker begins. A run of hyphens too short to be a separator is skipped
// whole through *resume.
bool MarkerAtKey(const char* p, const char* from, const char* end, const char** markerStart,
                 const char** resume) {
    *resume = p + 1;
    if (*p == '*') {
        *markerStart = p;
        return TextAt(p, from, end, lm::kDieAnnouncement) || TextAt(p, from, end, lm::kRollResult);
    }
    if (*p == '-') {
        const char* run = p;
        const char* runLimit = end - p > static_cast<std::ptrdiff_t>(lm::kSeparator.size())
                                   ? p + lm::kSeparator.size()
                                   : end;
        while (run < runLimit && *run == '-') {
            ++run;
        }
        *markerStart = p;
        if (run - p == static_cast<std::ptrdiff_t>(lm::kSeparator.size())) {
            return true;
        }
        *resume = run;
        return false;
    }
    *markerStart = p - kLootKeyOffset;
    return TextAt(*markerStart, from, end, lm::kLootSearch);
}

template <class Kernel> const char* FindMarkerWith(const char* from, const char* end) {
    const char* p = from;
    const char* markerStart = nullptr;
    const char* resume = nullptr;
    // Whole chunks while a full chunk and its one byte of look-ahead fit:
    // only the key bytes of each are looked at closer.
    while (end - p > kChunk) {
        std::uint64_t keys = Kernel::ChunkKeys(reinterpret_cast<const unsigned char*>(p));
        const char* next = p + kChunk;
        while (keys != 0) {
            if (MarkerAtKey(p + std::countr_zero(keys), from, end, &markerStart, &resume)) {
                return markerStart;
            }
            if (resume >= next) {
                next = resume; // a run of hyphens went on past the chunk
                break;
            }
            keys &= ~std::uint64_t{0} << (resume - p);
        }
        p = next;
    }
    // The last bytes one at a time; the very last has no look-ahead.
    for (; p < end; p = resume) {
        resume = p + 1;
        const bool key = p + 1 < end ? IsKey(reinterpret_cast<const unsigned char*>(p))
                                     : (*p == '*') | (*p == '-');
        if (key && MarkerAtKey(p, from, end, &markerStart, &resume)) {
            return markerStart;
        }
    }
    return end;
}

template <class Kernel>
SReadBytes ScanReadBytesWith(const char* begin, const char* end, bool bAfterCarriageReturn) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(begin);
    const std::ptrdiff_t size = end - begin;
    if (size <= 0 || begin[0] == lm::kEndOfFile) {
        return {begin, 0};
    }
    std::uint64_t count = bytes[0] == '\n' && !bAfterCarriageReturn;
    // Whole chunks; one that holds a Ctrl-Z is left to the byte loop below.
    std::ptrdiff_t i = Kernel::CountChunks(bytes, 1, size, count);
    for (; i < size; ++i) {
        if (begin[i] == lm::kEndOfFile) {
            return {begin + i, count};
        }
        count += (bytes[i] == '\n') & (bytes[i - 1] != '\r');
    }
    return {end, count};
}

// One pair of entry points per path, each with everything it calls inlined
// into it, the kernel included: so the AVX2 pair is compiled for AVX2 whole.
#define BRINDLE_ENTRY __attribute__((flatten))

struct SSearchFunctions {
    const char* (*m_pFindMarker)(const char* from, const char* end);
    SReadBytes (*m_pScanReadBytes)(const char* begin, const char* end, bool bAfterCarriageReturn);
};

BRINDLE_ENTRY const char* FindMarkerPortable(const char* from, const char* end) {
    return FindMarkerWith<SPortableKernel>(from, end);
}

BRINDLE_ENTRY SReadBytes ScanReadBytesPortable(const char* begin, const char* end,
                                               bool bAfterCarriageReturn) {
    return ScanReadBytesWith<SPortableKernel>(begin, end, bAfterCarriageReturn);
}

constexpr SSearchFunctions kPortableFunctions = {FindMarkerPortable, ScanReadBytesPortable};

#ifdef BRINDLE_SSE2_SEARCH
BRINDLE_ENTRY const char* FindMarkerSse2(const char* from, const char* end) {
    return FindMarkerWith<SSse2Kernel>(from, end);
}

BRINDLE_ENTRY SReadBytes ScanReadBytesSse2(const char* begin, const char* end,
                                           bool bAfterCarriageReturn) {
    return ScanReadBytesWith<SSse2Kernel>(begin, end, bAfterCarriageReturn);
}

constexpr SSearchFunctions kSse2Functions = {FindMarkerSse2, ScanReadBytesSse2};
#endif

#ifdef BRINDLE_AVX2_SEARCH
BRINDLE_AVX2 BRINDLE_ENTRY const char* FindMarkerAvx2(const char* from, const char* end) {
    return FindMarkerWith<SAvx2Kernel>(from, end);
}

BRINDLE_AVX2 BRINDLE_ENTRY SReadBytes ScanReadBytesAvx2(const char* begin, const char* end,
                                                        bool bAfterCarriageReturn) {
    return ScanReadBytesWith<SAvx2Kernel>(begin, end, bAfterCarriageReturn);
}

constexpr SSearchFunctions kAvx2Functions = {FindMarkerAvx2, ScanReadBytesAvx2};
#endif

const SSearchFunctions& FunctionsOf(ESearchPath path) {
    switch (path) {
#ifdef BRINDLE_AVX2_SEARCH
    case ESearchPath::Avx2:
        return kAvx2Functions;
#endif
#ifdef BRINDLE_SSE2_SEARCH
    case ESearchPath::Sse2:
        return kSse2Functions;
#endif
    default:
        return kPortableFunctions;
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
        return __builtin_cpu_supports("avx2");
#else
        return false;
#endif
    }
    return false;
}

ESearchPath FastestSearchPath() {
    for (const ESearchPath path : {ESearchPath::Avx2, ESearchPath::Sse2}) {
        if (SearchPathAvailable(path)) {
            return path;
        }
    }
    return ESearchPath::Portable;
}

const char* FindMarkerOn(ESearchPath path, const char* from, const char* end) {
    return FunctionsOf(path).m_pFindMarker(from, end);
}

SReadBytes ScanReadBytesOn(ESearchPath path, const char* begin, const char* end,
                           bool bAfterCarriageReturn) {
    return FunctionsOf(path).m_pScanReadBytes(begin, end, bAfterCarriageReturn);
}

const char* FindMarker(const char* from, const char* end) {
    return FastestFunctions().m_pFindMarker(from, end);
}

SReadBytes ScanReadBytes(const char* begin, const char* end, bool bAfterCarriageReturn) {
    return FastestFunctions().m_pScanReadBytes(begin, end, bAfterCarriageReturn);
}
