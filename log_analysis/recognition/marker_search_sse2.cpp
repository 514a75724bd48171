// The block searches on SSE2, which every x86-64 processor has. This file alone
// is compiled with -msse2; it holds the search only where the build takes it
// (marker_search_kernels.h).
#include "marker_search_kernels.h"

#ifdef BRINDLE_SSE2_SEARCH
#include "marker_search_block.h"
#include "marker_search_vector_kernel.h"

const SSearchFunctions kSse2SearchFunctions = kSearchFunctionsOn<CVectorKernel<Sse2Bytes>>;
#endif
