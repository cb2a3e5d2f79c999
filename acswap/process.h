#pragma once
// Copying a version-1 directory into a new file while rewriting the area codes of its
// telephone numbers, one 74-byte entry at a time.

#include <cstdio>

#include "acswap/args.h"

namespace acswap {

// Copies the 250-byte header, then every entry while the input lasts: at least 200 entries
// must be there, any number more is copied too, and a last piece shorter than an entry is
// dropped. Each fault is printed as it is found. The new file goes to a fresh file that takes
// the place of any file of its name only when the copy is complete: on any fault that file is
// as it was, and the result is -1; otherwise the summary is printed and the result is 0. The
// old file is only read, and only when it is a regular file.
int process(const arguments& args, std::FILE* out);

}  // namespace acswap
