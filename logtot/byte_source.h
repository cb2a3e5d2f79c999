#pragma once
// Where the item reader gets its bytes: an open file, or a text in memory.

#include <cstddef>
#include <string_view>

#include "platform/dos/file.h"

namespace logtot {

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Reads up to `size` bytes; `got` is less than `size` only at the end. 0 or a DOS error code.
    virtual int Read(char* buffer, std::size_t size, std::size_t& got) = 0;
};

class FileSource final : public ByteSource {
  public:
    explicit FileSource(dos::File& file) : file_(file) {}
    int Read(char* buffer, std::size_t size, std::size_t& got) override {
        return file_.Read(buffer, size, got);
    }

  private:
    dos::File& file_;
};

class TextSource final : public ByteSource {
  public:
    explicit TextSource(std::string_view text) : text_(text) {}
    int Read(char* buffer, std::size_t size, std::size_t& got) override;

  private:
    std::string_view text_;
};

}  // namespace logtot
