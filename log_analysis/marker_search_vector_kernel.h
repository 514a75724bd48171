// The chunk kernel of CBlockSearch written once over a vector of
// TVector::kWidth bytes. Each instruction set's file gives its vector type, a
// thin wrapper of its registers with these operations, per byte where not said:
// Load(p) unaligned, Splat(c), Zero(), Equal(a, b) (all ones where equal),
// And(a, b), Or(a, b), AndNot(a, b) (b where a is zero), Sub(a, b), Mask(v)
// (bit k: the top bit of byte k), Any(v) (whether a bit is set),
// AddByteSums(sums, v) (v's bytes added into sums' 64-bit lanes), Total(sums).
#pragma once

#include "log_markers.h"
#include "marker_search_block.h"
#include "marker_search_keys.h"

#include <cstddef>
#include <cstdint>

template <class TVector> class CVectorKernel {
    static constexpr std::ptrdiff_t kParts = kSearchChunk / TVector::kWidth;
    static_assert(kParts * TVector::kWidth == kSearchChunk);

public:
    static std::uint64_t ChunkKeys(const char* p) {
        std::uint64_t keys = 0;
        for (std::ptrdiff_t part = 0; part < kParts; ++part) {
            const char* at = p + TVector::kWidth * part;
            const TVector here = TVector::Load(at);
            const TVector next = TVector::Load(at + 1);
            TVector partKeys = TVector::Zero();
            for (const SSearchKey& key : kSearchKeys) {
                TVector hit = TVector::Equal(here, TVector::Splat(key.m_first));
                if (key.m_second != '\0') {
                    hit = TVector::And(hit, TVector::Equal(next, TVector::Splat(key.m_second)));
                }
                partKeys = TVector::Or(partKeys, hit);
            }
            keys |= TVector::Mask(partKeys) << (TVector::kWidth * part);
        }
        return keys;
    }

    static std::ptrdiff_t CountChunks(const unsigned char* bytes, std::ptrdiff_t i,
                                      std::ptrdiff_t size, std::uint64_t& count) {
        const TVector lineFeed = TVector::Splat('\n');
        const TVector carriageReturn = TVector::Splat('\r');
        const TVector endOfFile = TVector::Splat(log_markers::kEndOfFile);
        TVector sums = TVector::Zero();
        for (; size - i >= kSearchChunk; i += kSearchChunk) {
            // Per byte: its bare line feeds, each match (all ones, -1) subtracted.
            TVector bare = TVector::Zero();
            TVector stop = TVector::Zero();
            for (std::ptrdiff_t part = 0; part < kParts; ++part) {
                const auto* at = reinterpret_cast<const char*>(bytes + i + TVector::kWidth * part);
                const TVector here = TVector::Load(at);
                const TVector before = TVector::Load(at - 1);
                bare = TVector::Sub(bare, TVector::AndNot(TVector::Equal(before, carriageReturn),
                                                          TVector::Equal(here, lineFeed)));
                stop = TVector::Or(stop, TVector::Equal(here, endOfFile));
            }
            if (TVector::Any(stop)) {
                break;
            }
            sums = TVector::AddByteSums(sums, bare);
        }
        count += TVector::Total(sums);
        return i;
    }
};
