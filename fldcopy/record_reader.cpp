#include "fldcopy/record_reader.h"

#include <algorithm>
#include <cstring>

namespace fldcopy {

RecordReader::RecordReader(dos::File& file, std::size_t bufferSize)
    : file_(file), buffer_(std::max(bufferSize, 2 * (kRecordLimit + 1))) {}

bool RecordReader::Refill() {
    if (ended_) {
        return false;
    }
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    const std::size_t wanted = buffer_.size() - end_;
    std::size_t got = 0;
    error_ = file_.Read(buffer_.data() + end_, wanted, got);
    const auto* stop =
        static_cast<const char*>(std::memchr(buffer_.data() + end_, kEndOfText, got));
    ended_ = error_ != 0 || got < wanted || stop != nullptr;
    end_ = stop != nullptr ? static_cast<std::size_t>(stop - buffer_.data()) : end_ + got;
    return true;
}

bool RecordReader::Next(std::string_view& record) {
    for (;;) {
        const char* start = buffer_.data() + begin_;
        const std::size_t available = end_ - begin_;
        const auto* lineFeed = static_cast<const char*>(std::memchr(start, '\n', available));
        if (lineFeed != nullptr) {
            std::size_t length = static_cast<std::size_t>(lineFeed - start);
            if (length > 0 && start[length - 1] == '\r') {
                --length;
            }
            if (length < kRecordLimit) {
                record = {start, length};
                begin_ += static_cast<std::size_t>(lineFeed - start) + 1;
                return true;
            }
        }
        // A full record without its line end. Without a line feed in the buffer, the byte after
        // the record must be there too, or a CR at its end could still turn out to end the line.
        if ((lineFeed != nullptr || available > kRecordLimit || ended_) && available > 0) {
            record = {start, std::min(available, kRecordLimit)};
            begin_ += record.size();
            return true;
        }
        if (error_ != 0 || !Refill()) {
            return false;
        }
    }
}

}  // namespace fldcopy
