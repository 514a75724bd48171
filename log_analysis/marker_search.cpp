#include "marker_search.h"

#include "log_markers.h"

#include <cstring>
#include <string_view>

namespace lm = log_markers;

namespace {

// Every marker holds a byte or pair that chat lines seldom do: the die texts
// begin with '*', the separator is made of '-', and " looted a " holds "oo".
constexpr std::ptrdiff_t kLootKeyOffset = 2; // where "oo" sits in " looted a "
static_assert(lm::kLoot.substr(kLootKeyOffset, 2) == "oo");
static_assert(lm::kDieAnnouncement[0] == '*' && lm::kRollResult[0] == '*');

constexpr std::ptrdiff_t kChunk = 64;

inline bool IsKey(const unsigned char* p) {
    return (p[0] == '*') | (p[0] == '-') | ((p[0] == 'o') & (p[1] == 'o'));
}

// A branch-free test of a whole chunk, which the compiler turns into vector
// compares. Reads p[0] to p[kChunk].
inline bool ChunkHasKey(const unsigned char* p) {
    unsigned char any = 0;
    for (std::ptrdiff_t k = 0; k < kChunk; ++k) {
        any |= static_cast<unsigned char>((p[k] == '*') | (p[k] == '-') |
                                          ((p[k] == 'o') & (p[k + 1] == 'o')));
    }
    return any != 0;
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
    return TextAt(*markerStart, from, end, lm::kLoot);
}

} // namespace

const char* FindMarker(const char* from, const char* end) {
    const char* p = from;
    while (p < end) {
        // Whole chunks while a full chunk and its one byte of look-ahead fit.
        while (end - p > kChunk && !ChunkHasKey(reinterpret_cast<const unsigned char*>(p))) {
            p += kChunk;
        }
        const char* chunkEnd = end - p > kChunk ? p + kChunk : end;
        while (p < chunkEnd) {
            const bool key = p + 1 < end ? IsKey(reinterpret_cast<const unsigned char*>(p))
                                         : (*p == '*') | (*p == '-');
            if (!key) {
                ++p;
                continue;
            }
            const char* markerStart = nullptr;
            const char* resume = nullptr;
            if (MarkerAtKey(p, from, end, &markerStart, &resume)) {
                return markerStart;
            }
            p = resume;
        }
    }
    return end;
}

std::uint64_t CountBareLineFeeds(const char* lineStart, const char* end) {
    if (lineStart >= end) {
        return 0;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(lineStart);
    const std::ptrdiff_t size = end - lineStart;
    std::uint64_t count = bytes[0] == '\n';
    std::ptrdiff_t i = 1;
    // Per chunk in a byte-wide sum, which vectorises far better than a wide one.
    for (; size - i >= kChunk; i += kChunk) {
        unsigned char chunkCount = 0;
        for (std::ptrdiff_t k = 0; k < kChunk; ++k) {
            chunkCount += (bytes[i + k] == '\n') & (bytes[i + k - 1] != '\r');
        }
        count += chunkCount;
    }
    for (; i < size; ++i) {
        count += (bytes[i] == '\n') & (bytes[i - 1] != '\r');
    }
    return count;
}
