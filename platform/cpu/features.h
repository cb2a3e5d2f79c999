#pragma once
// What the processor and the system let a program use, for the few loops that have a faster
// way on newer processors. Each answer is false on processors other than x86-64.

namespace cpu {

bool HasSsse3();
bool HasAvx2();
// AVX-512 with byte and word operations.
bool HasAvx512Bw();
// POPCNT and BMI1.
bool HasBmi();

}  // namespace cpu
