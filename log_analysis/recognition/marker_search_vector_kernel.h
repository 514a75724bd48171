// The chunk kernel of CBlockSearch written once over a vector of bytes, in the
// vector extension of GCC and Clang: 16 bytes on SSE2, 32 on AVX2. Each width is
// instantiated in its instruction set's file alone, compiled with that set's
// flags. Loads, compares and logic are the compiler's; only the mask of top
// bits, the byte sums and AVX2's table lookup name their instructions.
#pragma once

#include "log_markers.h"
#include "marker_search_block.h"
#include "marker_search_keys.h"

#include <immintrin.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>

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

    // Byte k of each of a key set's tables holds bit j for key j when its
    // first (second) byte's low (high) half is k; a key whose second byte may
    // be any has its bit in every byte of the second byte's tables. So a
    // byte's lookups, anded, hold the keys that begin at it.
    // Each 16-byte lane of a vector looks up in its own copy of a table.
    using CTable = std::array<char, kWidth>;
    struct SNibbleTables {
        CTable m_firstLow{}, m_firstHigh{}, m_secondLow{}, m_secondHigh{};
    };
    template <class TKeys> static consteval SNibbleTables NibbleTables(const TKeys& keys) {
        static_assert(std::tuple_size_v<TKeys> <= 8, "a key's bit must fit in a byte");
        SNibbleTables tables;
        for (std::size_t j = 0; j < keys.size(); ++j) {
            const auto bit = static_cast<char>(1u << j);
            const auto first = static_cast<unsigned char>(keys[j].m_first);
            const auto second = static_cast<unsigned char>(keys[j].m_second);
            for (std::size_t lane = 0; lane < tables.m_firstLow.size(); lane += 16) {
                tables.m_firstLow[lane + (first & 15u)] |= bit;
                tables.m_firstHigh[lane + (first >> 4u)] |= bit;
                for (std::size_t k = 0; k < 16; ++k) {
                    if (second == 0 || (second & 15u) == k) {
                        tables.m_secondLow[lane + k] |= bit;
                    }
                    if (second == 0 || (second >> 4u) == k) {
                        tables.m_secondHigh[lane + k] |= bit;
                    }
                }
            }
        }
        return tables;
    }

    // The keys whose bytes begin at each byte of here (next: the bytes one
    // on), as bits; in two lookups per byte whatever the count of keys.
    template <ELineForms Forms, bool bChat> static TBytes LookedUpKeys(TBytes here, TBytes next) {
        static constexpr SNibbleTables kTables = NibbleTables(kSearchKeysOf<Forms, bChat>);
        const TBytes low = TBytes{} + 15;
        const auto lookUp = [](TBytes table, TBytes halves) {
            return reinterpret_cast<TBytes>(_mm256_shuffle_epi8(reinterpret_cast<__m256i>(table),
                                                                reinterpret_cast<__m256i>(halves)));
        };
        const auto highHalves = [&low](TBytes bytes) {
            return reinterpret_cast<TBytes>(
                       _mm256_srli_epi16(reinterpret_cast<__m256i>(bytes), 4)) &
                   low;
        };
        return lookUp(Load(kTables.m_firstLow.data()), here & low) &
               lookUp(Load(kTables.m_firstHigh.data()), highHalves(here)) &
               lookUp(Load(kTables.m_secondLow.data()), next & low) &
               lookUp(Load(kTables.m_secondHigh.data()), highHalves(next));
    }

    // The lookups pay on AVX2, and only beyond a few keys: each key costs
    // the compares one or two instructions.
    static constexpr std::size_t kMostKeysCompared = 4;

public:
    template <ELineForms Forms, bool bChat> static std::uint64_t ChunkKeys(const char* p) {
        constexpr auto& kKeys = kSearchKeysOf<Forms, bChat>;
        std::uint64_t keys = 0;
        for (std::ptrdiff_t part = 0; part < kParts; ++part) {
            const char* at = p + kWidth * part;
            const TBytes here = Load(at);
            const TBytes next = Load(at + 1);
            if constexpr (kWidth == 32 && kKeys.size() > kMostKeysCompared) {
                keys |= (~Mask(LookedUpKeys<Forms, bChat>(here, next) == 0) &
                         ((std::uint64_t{1} << kWidth) - 1))
                        << (kWidth * part);
            } else {
                TBytes partKeys{};
                for (const SSearchKey& key : kKeys) {
                    TBytes hit = here == key.m_first;
                    if (key.m_second != '\0') {
                        hit &= next == key.m_second;
                    }
                    partKeys |= hit;
                }
                keys |= Mask(partKeys) << (kWidth * part);
            }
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
