// The block searches on SSE2. This file alone is compiled with -msse2; it holds
// the search only where the build takes it (marker_search_kernels.h).
#include "marker_search_kernels.h"

#ifdef BRINDLE_SSE2_SEARCH
#include "marker_search_block.h"
#include "marker_search_vector_kernel.h"

#include <emmintrin.h>

namespace {

// The 16-byte register type that CVectorKernel runs on; its loops take kSearchChunk / 16 loads per
// chunk.
struct SSse2Vector {
    static constexpr std::ptrdiff_t kWidth = 16;
    __m128i m_bytes;

    // Must accept any address, since the kernel also loads one byte ahead of and one byte behind
    // each part.
    static SSse2Vector Load(const char* p) {
        return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))};
    }
    static SSse2Vector Splat(char c) { return {_mm_set1_epi8(c)}; }
    static SSse2Vector Zero() { return {_mm_setzero_si128()}; }
    static SSse2Vector Equal(SSse2Vector a, SSse2Vector b) {
        return {_mm_cmpeq_epi8(a.m_bytes, b.m_bytes)};
    }
    static SSse2Vector And(SSse2Vector a, SSse2Vector b) {
        return {_mm_and_si128(a.m_bytes, b.m_bytes)};
    }
    static SSse2Vector Or(SSse2Vector a, SSse2Vector b) {
        return {_mm_or_si128(a.m_bytes, b.m_bytes)};
    }
    // The first operand is the inverted one: a byte of all ones in a clears that byte of b.
    static SSse2Vector AndNot(SSse2Vector a, SSse2Vector b) {
        return {_mm_andnot_si128(a.m_bytes, b.m_bytes)};
    }
    static SSse2Vector Sub(SSse2Vector a, SSse2Vector b) {
        return {_mm_sub_epi8(a.m_bytes, b.m_bytes)};
    }
    // Only bits 0 to 15 can be set, so the kernel can shift each part's mask into place without
    // touching its neighbours.
    static std::uint64_t Mask(SSse2Vector v) {
        return static_cast<std::uint16_t>(_mm_movemask_epi8(v.m_bytes));
    }
    // Tests top bits only, which suffices for Equal results, whose bytes are all ones or zero.
    static bool Any(SSse2Vector v) { return _mm_movemask_epi8(v.m_bytes) != 0; }
    // The difference from zero sums each half's eight bytes into its 64-bit lane, so eight bytes
    // of 1 add 8.
    static SSse2Vector AddByteSums(SSse2Vector sums, SSse2Vector v) {
        return {_mm_add_epi64(sums.m_bytes, _mm_sad_epu8(v.m_bytes, _mm_setzero_si128()))};
    }
    // Only the low lane can be read out directly, so the high one is moved down first: lanes 3 and
    // 5 give 8.
    static std::uint64_t Total(SSse2Vector sums) {
        return static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums.m_bytes)) +
               static_cast<std::uint64_t>(
                   _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums.m_bytes, sums.m_bytes)));
    }
};

using CSse2Search = CBlockSearch<CVectorKernel<SSse2Vector>>;

} // namespace

const SSearchFunctions kSse2SearchFunctions = {CSse2Search::FindMarker, CSse2Search::ScanReadBytes};
#endif
