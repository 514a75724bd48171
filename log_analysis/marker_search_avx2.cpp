// The block searches on AVX2, twice the bytes per instruction of SSE2. This
// file alone is compiled with -mavx2, and the scan calls it only where the
// processor has AVX2; it holds the search only where the build takes it
// (marker_search_kernels.h).
#include "marker_search_kernels.h"

#ifdef BRINDLE_AVX2_SEARCH
#include "marker_search_block.h"
#include "marker_search_vector_kernel.h"

#include <immintrin.h>

namespace {

struct SAvx2Vector {
    static constexpr std::ptrdiff_t kWidth = 32;
    __m256i m_bytes;

    static SAvx2Vector Load(const char* p) {
        return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))};
    }
    static SAvx2Vector Splat(char c) { return {_mm256_set1_epi8(c)}; }
    static SAvx2Vector Zero() { return {_mm256_setzero_si256()}; }
    static SAvx2Vector Equal(SAvx2Vector a, SAvx2Vector b) {
        return {_mm256_cmpeq_epi8(a.m_bytes, b.m_bytes)};
    }
    static SAvx2Vector And(SAvx2Vector a, SAvx2Vector b) {
        return {_mm256_and_si256(a.m_bytes, b.m_bytes)};
    }
    static SAvx2Vector Or(SAvx2Vector a, SAvx2Vector b) {
        return {_mm256_or_si256(a.m_bytes, b.m_bytes)};
    }
    static SAvx2Vector AndNot(SAvx2Vector a, SAvx2Vector b) {
        return {_mm256_andnot_si256(a.m_bytes, b.m_bytes)};
    }
    static SAvx2Vector Sub(SAvx2Vector a, SAvx2Vector b) {
        return {_mm256_sub_epi8(a.m_bytes, b.m_bytes)};
    }
    static std::uint64_t Mask(SAvx2Vector v) {
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(v.m_bytes));
    }
    static bool Any(SAvx2Vector v) { return !_mm256_testz_si256(v.m_bytes, v.m_bytes); }
    static SAvx2Vector AddByteSums(SAvx2Vector sums, SAvx2Vector v) {
        return {_mm256_add_epi64(sums.m_bytes, _mm256_sad_epu8(v.m_bytes, _mm256_setzero_si256()))};
    }
    static std::uint64_t Total(SAvx2Vector sums) {
        const __m128i half = _mm_add_epi64(_mm256_castsi256_si128(sums.m_bytes),
                                           _mm256_extracti128_si256(sums.m_bytes, 1));
        return static_cast<std::uint64_t>(_mm_cvtsi128_si64(half)) +
               static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(half, half)));
    }
};

using CAvx2Search = CBlockSearch<CVectorKernel<SAvx2Vector>>;

} // namespace

const SSearchFunctions kAvx2SearchFunctions = {CAvx2Search::FindMarker, CAvx2Search::ScanReadBytes};
#endif
