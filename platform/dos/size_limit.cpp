/*
 * Checks a length against the soft limit; if that cannot be read, it passes.
 */
#include "platform/dos/size_limit.h"

#include <sys/resource.h>

namespace dos {

bool WithinFileSizeLimit(std::uint64_t length) {
    rlimit limit{};
    return getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
           length <= limit.rlim_cur;
}

}  // namespace dos
