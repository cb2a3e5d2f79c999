#include "fldcopy/record_reader.h"

namespace fldcopy {

RecordReader::RecordReader(dos::File& file, std::size_t readSize)
    : file_(file),
      readSize_(std::max(readSize, kRecordLimit + 1)),
      buffer_(cpu::MakePageBuffer<char>(kLead + readSize_)) {}

// A record without a line end: a full one, or the last of the input. Without a line feed in
// reach, the byte after a full record must be there too, or a CR at its end could still turn out
// to end the line.
bool RecordReader::NextPiece(std::string_view& record) {
    const std::size_t available = Available();
    if (available > kRecordLimit || (ended_ && available > 0)) {
        record = {next_, std::min(available, kRecordLimit)};
        next_ += record.size();
        return true;
    }
    return Refill() && Next(record);
}

// Keeps what is left, less than a record, just before the page where the read goes.
bool RecordReader::Refill() {
    if (ended_) {
        return false;
    }
    const std::size_t left = Available();
    char* read = buffer_.get() + kLead;
    std::memmove(read - left, next_, left);
    std::size_t got = 0;
    error_ = file_.Read(read, readSize_, got);
    const auto* stop = static_cast<const char*>(std::memchr(read, kEndOfText, got));
    ended_ = error_ != 0 || got < readSize_ || stop != nullptr;
    next_ = read - left;
    end_ = stop != nullptr ? stop : read + got;
    return true;
}

}  // namespace fldcopy
