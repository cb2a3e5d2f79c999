#include "platform/cpu/features.h"

// The C library has asked the processor already, as it starts every program: asking again
// costs a trip to the host in a virtual machine, many times over. Its header is written in C,
// which GCC lets C++ read too.
#if defined(__x86_64__) && __has_include(<sys/platform/x86.h>)
#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool
#define KESTREL_HAS(feature, name) CPU_FEATURE_ACTIVE(feature)
#elif defined(__x86_64__)
#define KESTREL_HAS(feature, name) __builtin_cpu_supports(name)
#else
#define KESTREL_HAS(feature, name) false
#endif

namespace cpu {

bool HasSsse3() {
    return KESTREL_HAS(SSSE3, "ssse3");
}

bool HasAvx2() {
    return KESTREL_HAS(AVX2, "avx2");
}

bool HasAvx512Bw() {
    return KESTREL_HAS(AVX512F, "avx512f") && KESTREL_HAS(AVX512BW, "avx512bw");
}

bool HasBmi() {
    return KESTREL_HAS(POPCNT, "popcnt") && KESTREL_HAS(BMI1, "bmi");
}

}  // namespace cpu
