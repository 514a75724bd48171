// The block searches on AVX2: twice the bytes per instruction of SSE2. This
// file alone is compiled with -mavx2, and the scan calls it only where the
// processor has AVX2; it holds the search only where the build takes it
// (marker_search_kernels.h).
#include "marker_search_kernels.h"

#ifdef BRINDLE_AVX2_SEARCH
#include "marker_search_block.h"
#include "marker_search_vector_kernel.h"

const SSearchFunctions kAvx2SearchFunctions = kSearchFunctionsOn<CVectorKernel<Avx2Bytes>>;
#endif
