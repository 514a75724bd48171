#include "number_search.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::ptrdiff_t kChunk = 16;
using CChunk = unsigned char __attribute__((vector_size(kChunk)));

CChunk LoadChunk(const char* p) {
    CChunk chunk;
    std::memcpy(&chunk, p, sizeof chunk);
    return chunk;
}

CChunk Splat(char c) {
    CChunk chunk;
    for (std::ptrdiff_t k = 0; k < kChunk; ++k) {
        chunk[k] = static_cast<unsigned char>(c);
    }
    return chunk;
}

// One bit per start in the chunk at p whose first and last digit match.
std::uint32_t Candidates(const char* p, std::ptrdiff_t lastAt, const CChunk& first,
                         const CChunk& last) {
    const auto hits = (LoadChunk(p) == first) & (LoadChunk(p + lastAt) == last);
    std::uint64_t halves[2];
    std::memcpy(halves, &hits, sizeof halves);
    if ((halves[0] | halves[1]) == 0) {
        return 0; // by far the most chunks
    }
    std::uint32_t bits = 0;
    for (std::ptrdiff_t k = 0; k < kChunk; ++k) {
        bits |= static_cast<std::uint32_t>(hits[k] & 1) << k;
    }
    return bits;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A byte that may stand beside a number a player typed: no digit, and none of
// the time stamp's ":" and "]" that stand beside its numbers in every line.
bool MayBorder(char c) {
    return !IsDigit(c) && c != ':' && c != ']';
}

bool StandsAt(const char* begin, const char* end, const char* p, std::string_view digits) {
    const char* after = p + digits.size();
    return std::memcmp(p, digits.data(), digits.size()) == 0 && (p == begin || MayBorder(p[-1])) &&
           (after == end || MayBorder(*after));
}

} // namespace

const char* FindFirstNumber(const char* begin, const char* end, std::string_view digits) {
    const auto size = static_cast<std::ptrdiff_t>(digits.size());
    if (end - begin < size) {
        return nullptr;
    }
    const char* const lastStart = end - size; // the last place the digits fit
    const CChunk first = Splat(digits.front());
    const CChunk last = Splat(digits.back());
    const char* p = begin;
    for (; lastStart - p + 1 >= kChunk; p += kChunk) {
        for (std::uint32_t bits = Candidates(p, size - 1, first, last); bits != 0;
             bits &= bits - 1) {
            const char* at = p + __builtin_ctz(bits);
            if (StandsAt(begin, end, at, digits)) {
                return at;
            }
        }
    }
    for (; p <= lastStart; ++p) {
        if (StandsAt(begin, end, p, digits)) {
            return p;
        }
    }
    return nullptr;
}

const char* FindLastNumber(const char* begin, const char* end, std::string_view digits) {
    const auto size = static_cast<std::ptrdiff_t>(digits.size());
    if (end - begin < size) {
        return nullptr;
    }
    const CChunk first = Splat(digits.front());
    const CChunk last = Splat(digits.back());
    // p + kChunk is one past the last start the chunk at p tests.
    const char* p = end - size + 1;
    for (; p - begin >= kChunk;) {
        p -= kChunk;
        for (std::uint32_t bits = Candidates(p, size - 1, first, last); bits != 0;) {
            const int k = 31 - __builtin_clz(bits);
            if (StandsAt(begin, end, p + k, digits)) {
                return p + k;
            }
            bits &= ~(std::uint32_t{1} << k);
        }
    }
    while (p > begin) {
        --p;
        if (StandsAt(begin, end, p, digits)) {
            return p;
        }
    }
    return nullptr;
}
