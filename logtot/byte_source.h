#pragma once
// Where the item reader gets its bytes: an open file, a text in memory, or a stretch of either
// read at its offsets, so that several readers on several threads can share one file.

#include <cstddef>
#include <cstdint>
#include <limits>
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

// Bytes read at an offset, by any number of threads at once.
class PlacedBytes {
  public:
    virtual ~PlacedBytes() = default;
    // As ByteSource::Read, from `offset` on.
    virtual int ReadAt(std::uint64_t offset, char* buffer, std::size_t size,
                       std::size_t& got) const = 0;
};

class PlacedFile final : public PlacedBytes {
  public:
    explicit PlacedFile(const dos::File& file) : file_(file) {}
    int ReadAt(std::uint64_t offset, char* buffer, std::size_t size,
               std::size_t& got) const override {
        return file_.ReadAt(offset, buffer, size, got);
    }

  private:
    const dos::File& file_;
};

class PlacedText final : public PlacedBytes {
  public:
    explicit PlacedText(std::string_view text) : text_(text) {}
    int ReadAt(std::uint64_t offset, char* buffer, std::size_t size,
               std::size_t& got) const override;

  private:
    std::string_view text_;
};

// The bytes from `from` up to `to`, or up to wherever they end.
class StretchSource final : public ByteSource {
  public:
    static constexpr std::uint64_t kToTheEnd = std::numeric_limits<std::uint64_t>::max();
    StretchSource(const PlacedBytes& bytes, std::uint64_t from, std::uint64_t to = kToTheEnd)
        : bytes_(bytes), at_(from), to_(to) {}
    int Read(char* buffer, std::size_t size, std::size_t& got) override;
    // Where the next read begins.
    std::uint64_t at() const { return at_; }
    // To read the bytes from `from` up to `to` instead.
    void Aim(std::uint64_t from, std::uint64_t to) {
        at_ = from;
        to_ = to;
    }

  private:
    const PlacedBytes& bytes_;
    std::uint64_t at_;
    std::uint64_t to_;
};

}  // namespace logtot
