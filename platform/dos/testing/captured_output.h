#pragma once
// A C stream for tests that keeps in memory what a program prints to it.

#include <cstdio>
#include <string>

namespace dos::testing {

class CapturedOutput {
  public:
    CapturedOutput();
    ~CapturedOutput();
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    std::FILE* stream() const { return stream_; }
    // Everything printed so far.
    std::string Text();

  private:
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* stream_ = nullptr;
};

}  // namespace dos::testing
