/*
 * Clears the upper vector register halves with vzeroupper on AVX processors; other builds and
 * processors do nothing.
 */
#include "graph/VectorState.h"

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))

namespace {

[[gnu::target("avx")]] void zeroUpper() { __builtin_ia32_vzeroupper(); }

bool hasAvx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

}  // namespace

void clearUpperVectorState() {
    // Detected once, at the first call.
    static const bool avx = hasAvx();
    if (avx) zeroUpper();
}

#else

void clearUpperVectorState() {}

#endif
