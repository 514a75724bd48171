// The chunk kernel of CBlockSearch written once over a vector of bytes, in the
// vector extension of GCC and Clang: 16 bytes on SSE2, 32 on AVX2. Each width is
// instantiated in its instruction set's file alone, compiled with that set's
// flags. Loads, compares and logic are the compiler's; only the mask of top
// bits and the byte sums name their instructions.
#pragma once

#include "log_markers.h"
#include "marker_search_block.h"
#include "marker_search_keys.h"

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

// A compare gives all ones in each byte where it holds.
using Sse2Bytes = signed char __attribute__((vector_size(16)));
using Avx2Bytes = signed char __attribute__((vector_size(32)));

template <class TBytes> class CVectorKernel {
    static constexpr std::ptrdiff_t kWidth = sizeof(TBytes);
    static_assert(kWidth == 16 || kWidth == 32);
    static_assert(kSearchChunk % kWidth == 0);
    static constexpr std::ptrdiff_t kParts = kSearchChunk / kWidth;

    static TBytes Load(const char* p) {
        TBytes bytes;
        std::memcpy(&bytes, p, sizeof bytes);
        return bytes;
    }

    // Bit k: the top bit of byte k.
    static std::uint64_t Mask(TBytes v) {
        if constexpr (kWidth == 16) {
            return static_cast<std::uint16_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(v)));
        } else {
            return static_cast<std::uint32_t>(_mm256_movemask_epi8(reinterpret_cast<__m256i>(v)));
        }
    }

    // The unsigned bytes of v added up in each 64-bit lane.
    static auto ByteSums(TBytes v) {
        if constexpr (kWidth == 16) {
            return _mm_sad_epu8(reinterpret_cast<__m128i>(v), _mm_setzero_si128());
        } else {
            return _mm256_sad_epu8(reinterpret_cast<__m256i>(v), _mm256_setzero_si256());
        }
    }

public:
    template <ELineForms Forms, bool bChat> static std::uint64_t ChunkKeys(const char* p) {
        std::uint64_t keys = 0;
        for (std::ptrdiff_t part = 0; part < kParts; ++part) {
            const char* at = p + kWidth * part;
            const TBytes here = Load(at);
            const TBytes next = Load(at + 1);
            TBytes partKeys{};
            for (const SSearchKey& key : kSearchKeysOf<Forms, bChat>) {
                TBytes hit = here == key.m_first;
                if (key.m_second != '\0') {
                    hit &= next == key.m_second;
                }
                partKeys |= hit;
            }
            keys |= Mask(partKeys) << (kWidth * part);
        }
        return keys;
    }

    static std::ptrdiff_t CountChunks(const unsigned char* bytes, std::ptrdiff_t i,
                                      std::ptrdiff_t size, std::uint64_t& count) {
        decltype(ByteSums(TBytes{})) sums{};
        for (; size - i >= kSearchChunk; i += kSearchChunk) {
            TBytes bare{}; // per byte: its bare line feeds, each match (-1) subtracted
            TBytes stop{};
            for (std::ptrdiff_t part = 0; part < kParts; ++part) {
                const auto* at = reinterpret_cast<const char*>(bytes + i + kWidth * part);
                const TBytes here = Load(at);
                const TBytes before = Load(at - 1);
                bare -= (here == '\n') & (before != '\r');
                stop |= here == log_markers::kEndOfFile;
            }
            if (Mask(stop) != 0) {
                break;
            }
            sums += ByteSums(bare);
        }
        for (std::ptrdiff_t lane = 0; lane < kWidth / 8; ++lane) {
            count += static_cast<std::uint64_t>(sums[lane]);
        }
        return i;
    }
};
