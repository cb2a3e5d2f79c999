#pragma once
// A real "disk full" for tests: while the object lives, no file of this process can grow past
// `bytes`; a write beyond fails with EFBIG (DOS error 101) instead of ending the process.

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace dos::testing {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    struct sigaction previousAction_ {};
};

}  // namespace dos::testing
