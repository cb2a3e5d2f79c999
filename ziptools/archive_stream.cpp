#include "ziptools/archive_stream.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/cpu/workers.h"
#include "platform/dos/error.h"

namespace ziptools {

int ArchiveStream::Open(const std::string& path) {
    begin_ = end_ = 0;
    filePosition_ = 0;
    data_ = buffer_.get();
    followingFills_ = 0;
    readAheadTried_ = false;
    if (const int error = file_.Open(path, dos::OpenMode::Read)) {
        return error;
    }
    std::error_code ignored;
    seekable_ = std::filesystem::is_regular_file(path, ignored);
    length_ = 0;
    return seekable_ ? file_.Length(length_) : dos::kOk;
}

int ArchiveStream::Fill() {
    std::size_t got = 0;
    int error = dos::kOk;
    if (ahead_) {
        error = ahead_->Take(filePosition_, followingFills_ > 0, buffer_.get(), data_, got);
    } else {
        data_ = buffer_.get();
        error = file_.Read(buffer_.get(), plan_.blockSize, got);
    }
    begin_ = fetched_ = 0;
    end_ = got;
    filePosition_ += got;
    followingFills_ = std::min(followingFills_ + 1, 2u);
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
        std::memcpy(bytes + got, data_ + begin_, take);
        begin_ += take;
        got += take;
    }
    return dos::kOk;
}

int ArchiveStream::SkipAcross(std::uint64_t count) {
    count -= end_ - begin_;
    begin_ = end_ = 0;
    if (seekable_ && count >= plan_.blockSize) {
        return SeekTo(filePosition_ + std::min(count, length_ - std::min(length_, filePosition_)));
    }
    while (count > 0) {
        if (const int error = Fill()) {
            return error;
        }
        if (end_ == 0) {
            break;
        }
        begin_ = static_cast<std::size_t>(std::min<std::uint64_t>(count, end_));
        count -= begin_;
    }
    return dos::kOk;
}

// Offsets past the end are taken as the end, where a read finds nothing.
int ArchiveStream::SeekTo(std::uint64_t offset) {
    begin_ = end_ = 0;
    followingFills_ = 0;
    filePosition_ = std::min(offset, length_);
    return file_.Seek(filePosition_);
}

int ArchiveStream::Close() {
    if (ahead_) {
        ahead_->Stop();  // no reader may use the descriptor once it is closed
    }
    begin_ = end_ = 0;
    data_ = buffer_.get();
    return file_.Close();
}

// One part walks, on this thread; the others read ahead for it until the walk is done.
void ArchiveStream::WalkReadingAhead(const std::function<void()>& walk) {
    readAheadTried_ = true;
    const unsigned parts = cpu::PartsFor(length_ - std::min(length_, filePosition_),
                                         plan_.blockSize, 1 + plan_.readers);
    if (parts < 2 && plan_.readers > 0) {
        walk();
        return;
    }
    ReadAhead ahead(file_, plan_.blockSize, plan_.slots, length_);
    ahead_ = &ahead;
    struct Detach {
        ArchiveStream& stream;
        ~Detach() { stream.EndReadingAhead(); }
    } detach{*this};
    cpu::RunParts(parts, [&](unsigned part) {
        if (part > 0) {
            ahead.Serve();
            return;
        }
        struct Stop {
            ReadAhead& ahead;
            ~Stop() { ahead.Stop(); }
        } stop{ahead};
        walk();
    });
}

// The walk ends with the archive closed; should it end before, the stream goes on alone from
// where it stands.
void ArchiveStream::EndReadingAhead() {
    ahead_->Stop();
    ahead_ = nullptr;
    if (data_ != buffer_.get()) {
        std::memcpy(buffer_.get() + begin_, data_ + begin_, end_ - begin_);
        data_ = buffer_.get();
    }
    if (file_.IsOpen()) {
        file_.Seek(filePosition_);
    }
}

}  // namespace ziptools
