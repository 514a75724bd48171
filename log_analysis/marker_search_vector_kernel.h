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

#include <array>
#include <cstddef>
#include <cstdint>

template <class TVector> class CVectorKernel {
    static constexpr std::ptrdiff_t kParts = kSearchChunk / TVector::kWidth;
    static_assert(kParts * TVector::kWidth == kSearchChunk);

public:
    // Each key's bytes in every lane, made once per search rather than per
    // chunk.
    CVectorKernel() {
        for (std::size_t k = 0; k < kSearchKeys.size(); ++k) {
            m_firstBytes[k] = TVector::Splat(kSearchKeys[k].m_first);
            m_secondBytes[k] = TVector::Splat(kSearchKeys[k].m_second);
        }
    }

    std::uint64_t ChunkKeys(const char* p) const {
        std::uint64_t keys = 0;
        for (std::ptrdiff_t part = 0; part < kParts; ++part) {
            const char* at = p + TVector::kWidth * part;
            const TVector here = TVector::Load(at);
            const TVector next = TVector::Load(at + 1);
            TVector partKeys = TVector::Zero();
            for (std::size_t k = 0; k < kSearchKeys.size(); ++k) {
                TVector hit = TVector::Equal(here, m_firstBytes[k]);
                if (kSearchKeys[k].m_second != '\0') {
                    hit = TVector::And(hit, TVector::Equal(next, m_secondBytes[k]));
                }
                partKeys = TVector::Or(partKeys, hit);
            }
            keys |= TVector::Mask(partKeys) << (TVector::kWidth * part);
        }
        return keys;
    }

    std::ptrdiff_t CountChunks(const unsigned char* bytes, std::ptrdiff_t i, std::ptrdiff_t size,
                               std::uint64_t& count) const {
        const TVector lineFeed = TVector::Splat('\n');
        const TVector carriageReturn = TVector::Splat('\r');
        const TVector endOfFile = TVector::Splat(log_markers::kEndOfFile);
        TVector sums = TVector::Zero();
        for (; size - i >= kSearchChunk; i += kSearchChunk) {
            TVector bare = TVector::Zero(); // per byte: its bare line feeds, less each -1 match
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

private:
    std::array<TVector, kSearchKeys.size()> m_firstBytes;
    std::array<TVector, kSearchKeys.size()> m_secondBytes;
};
