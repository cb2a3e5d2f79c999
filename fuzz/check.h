#pragma once
// What a fuzz target does when a property it checks does not hold: says which one and aborts,
// so that libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void Check(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "fuzz check failed: %s\n", property);
        std::abort();
    }
}

}  // namespace fuzz
