/*
 * Splits the log into lines through a block buffer whose unread bytes run from begin_ to end_.
 * ReadLine takes bytes with Next and looks past a CR with Peek, which refills the buffer when it
 * is used up.
 */
#include "ziptools/log_reader.h"

#include "platform/dos/error.h"

namespace ziptools {

int LogReader::Open(const std::string& path) {
    begin_ = end_ = 0;
    return file_.Open(path, dos::OpenMode::Read);
}

int LogReader::Fill() {
    std::size_t got = 0;
    const int error = file_.Read(buffer_.data(), buffer_.size(), got);
    begin_ = 0;
    end_ = got;
    return error;
}

int LogReader::Peek(int& byte) {
    byte = -1;
    if (begin_ == end_) {
        if (const int error = Fill()) {
            return error;
        }
    }
    if (begin_ < end_) {
        byte = static_cast<unsigned char>(buffer_[begin_]);
    }
    return dos::kOk;
}

int LogReader::Next(int& byte) {
    const int error = Peek(byte);
    // On an error or at the end `byte` is -1, and the position must stay.
    if (byte >= 0) {
        ++begin_;
    }
    return error;
}

int LogReader::ReadLine(std::string& line, bool& got) {
    line.clear();
    got = false;
    int byte = 0;
    while (true) {
        if (const int error = Next(byte)) {
            return error;
        }
        if (byte < 0 || byte == '\n') {
            // A last line without a line end still counts if it had a byte; an LF alone is an
            // empty line.
            got = got || byte == '\n';
            return dos::kOk;
        }
        got = true;
        if (byte == '\r') {
            int following = 0;
            // Peek may refill the buffer here, so a CR LF split across two blocks is still one
            // line end. A lone CR stays in the line.
            if (const int error = Peek(following)) {
                return error;
            }
            if (following == '\n') {
                ++begin_;
                return dos::kOk;
            }
        }
        if (line.size() < kLogLineLimit) {
            line += static_cast<char>(byte);
        }
    }
}

int LogReader::Close() {
    return file_.Close();
}

}  // namespace ziptools
