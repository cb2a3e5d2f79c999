#include "platform/dos/testing/file_size_limit.h"

#include "platform/dos/signals.h"

namespace dos::testing {

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) {
    // Must come before SetUpSignals, which replaces the action saved here.
    sigaction(SIGXFSZ, nullptr, &previousAction_);
    SetUpSignals();
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    // Only the soft limit changes; with the hard one left alone, the destructor can raise it again
    // without root.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    sigaction(SIGXFSZ, &previousAction_, nullptr);
}

}  // namespace dos::testing
