#pragma once
// A real "disk full" for tests that run a program's code in the test process: while the object
// lives, no file of this process can grow past `bytes`. The program's own signal set-up
// (dos::SetUpSignals, which every main makes first) is in force meanwhile, so that a write
// beyond fails with EFBIG (DOS error 101) as it does in the program; the previous action of
// SIGXFSZ comes back afterwards. Runs of the built programs take the limit with SIGXFSZ at its
// default instead, as a user's shell leaves it (see run_program.h).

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
