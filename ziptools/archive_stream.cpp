/*
 * Refills and moves the one buffer behind an archive that is read forward. The unread bytes lie
 * between `begin_` and `end_`, and `filePosition_` is the file offset just after the block, so
 * each change of block must update all three together. Read and Skip come here only when a request
 * reaches past the buffered bytes.
 */
#include "ziptools/archive_stream.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/dos/error.h"

namespace ziptools {

int ArchiveStream::Open(const std::string& path) {
    begin_ = end_ = 0;
    filePosition_ = 0;
    if (const int error = file_.Open(path, dos::OpenMode::Read)) {
        return error;
    }
    // With an error code the check does not throw; a path that cannot be examined counts as not
    // seekable and is read straight through.
    std::error_code ignored;
    seekable_ = std::filesystem::is_regular_file(path, ignored);
    length_ = 0;
    return seekable_ ? file_.Length(length_) : dos::kOk;
}

int ArchiveStream::Fill() {
    std::size_t got = 0;
    const int error = file_.Read(buffer_.get(), blockSize_, got);
    begin_ = 0;
    end_ = got;
    filePosition_ += got;
    return error;
}

int ArchiveStream::ReadAcross(void* destination, std::size_t size, std::size_t& got) {
    auto* bytes = static_cast<unsigned char*>(destination);
    got = 0;
    while (got < size) {
        if (begin_ == end_) {
            if (const int error = Fill()) {
                return error;
            }
            if (end_ == 0) {
                break;
            }
        }
        const std::size_t take = std::min(size - got, end_ - begin_);
        std::memcpy(bytes + got, buffer_.get() + begin_, take);
        begin_ += take;
        got += take;
    }
    return dos::kOk;
}

int ArchiveStream::SkipAcross(std::uint64_t count) {
    // Cannot wrap below zero, because Skip calls this only when `count` exceeds what is buffered.
    count -= end_ - begin_;
    begin_ = end_ = 0;
    if (seekable_ && count >= blockSize_) {
        // With 131072-byte blocks, a 300000-byte file and position 1000 in the first block,
        // skipping 290000 leaves 159928 after the buffer, which is at least a block, so it seeks
        // to 131072 + 159928 = 291000. Capping by the bytes left also keeps the sum from
        // overflowing.
        return SeekTo(filePosition_ + std::min(count, length_ - std::min(length_, filePosition_)));
    }
    while (count > 0) {
        if (const int error = Fill()) {
            return error;
        }
        if (end_ == 0) {
            break;
        }
        // The last block is usually dropped only in part; the rest stays buffered for the next
        // read.
        begin_ = static_cast<std::size_t>(std::min<std::uint64_t>(count, end_));
        count -= begin_;
    }
    return dos::kOk;
}

// Offsets past the end are taken as the end, where a read finds nothing.
int ArchiveStream::SeekTo(std::uint64_t offset) {
    begin_ = end_ = 0;
    filePosition_ = std::min(offset, length_);
    return file_.Seek(filePosition_);
}

int ArchiveStream::Close() {
    begin_ = end_ = 0;
    return file_.Close();
}

}  // namespace ziptools
