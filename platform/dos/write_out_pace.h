#pragma once
// The pace at which a long output written as it goes is handed to the disk: every 16 MB
// written, the system is asked to start writing those bytes out, so that the output reaches the
// disk while the rest is made, and the rename that puts it in the old file's place has little
// left to flush.

#include <cstddef>
#include <cstdint>

#include "platform/dos/file.h"

namespace dos {

class WriteOutPace {
  public:
    static constexpr std::uint64_t kStep = std::uint64_t{16} << 20;

    explicit WriteOutPace(File& file) : file_(file) {}

    // Counts `size` bytes more written at the end of the file.
    void Wrote(std::size_t size) {
        written_ += size;
        if (written_ - started_ >= kStep) {
            file_.StartWriteOut(started_, written_ - started_);
            started_ = written_;
        }
    }

  private:
    File& file_;
    std::uint64_t written_ = 0;
    std::uint64_t started_ = 0;  // what is written before here is being written out
};

}  // namespace dos
