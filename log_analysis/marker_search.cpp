#include "marker_search.h"

#include "log_markers.h"

#include <bit>
#include <cstring>
#include <string_view>

// SSE2 (every x86-64) finds a chunk's key bytes in a few instructions; other
// targets build the same mask byte by byte.
#if defined(__SSE2__) && defined(__x86_64__) && !defined(BRINDLE_PORTABLE_SEARCH)
#define BRINDLE_SSE2_SEARCH
#include <emmintrin.h>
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

// Bit k is set when p[k] is a key byte. Reads p[0] to p[kChunk].
inline std::uint64_t ChunkKeys(const unsigned char* p) {
    std::uint64_t keys = 0;
#ifdef BRINDLE_SSE2_SEARCH
    const __m128i star = _mm_set1_epi8('*');
    const __m128i hyphen = _mm_set1_epi8('-');
    const __m128i o = _mm_set1_epi8('o');
    for (int part = 0; part < kChunk / 16; ++part) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part + 1));
        const __m128i key = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(here, star), _mm_cmpeq_epi8(here, hyphen)),
            _mm_and_si128(_mm_cmpeq_epi8(here, o), _mm_cmpeq_epi8(next, o)));
        keys |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(key)))
                << (16 * part);
    }
#else
    for (int k = 0; k < kChunk; ++k) {
        keys |= static_cast<std::uint64_t>(IsKey(p + k)) << k;
    }
#endif
    return keys;
}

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

} // namespace

const char* FindMarker(const char* from, const char* end) {
    const char* p = from;
    const char* markerStart = nullptr;
    const char* resume = nullptr;
    // Whole chunks while a full chunk and its one byte of look-ahead fit:
    // only the key bytes of each are looked at closer.
    while (end - p > kChunk) {
        std::uint64_t keys = ChunkKeys(reinterpret_cast<const unsigned char*>(p));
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

SReadBytes ScanReadBytes(const char* begin, const char* end, bool bAfterCarriageReturn) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(begin);
    const std::ptrdiff_t size = end - begin;
    if (size <= 0 || begin[0] == lm::kEndOfFile) {
        return {begin, 0};
    }
    std::uint64_t count = bytes[0] == '\n' && !bAfterCarriageReturn;
    std::ptrdiff_t i = 1;
    // Whole chunks; one that holds a Ctrl-Z is left to the byte loop below.
#ifdef BRINDLE_SSE2_SEARCH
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
#else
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
#endif
    for (; i < size; ++i) {
        if (begin[i] == lm::kEndOfFile) {
            return {begin + i, count};
        }
        count += (bytes[i] == '\n') & (bytes[i - 1] != '\r');
    }
    return {end, count};
}
