/*
 * Puts the comment text into a pipe and keeps the read end for the archiver. The whole text is
 * written before Open returns, when nothing is reading yet, and the write end is then closed so
 * that the reader meets the end of the input.
 */
#include "ziptools/comment_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/error.h"

namespace ziptools {
namespace {

constexpr std::string_view kLocation = "WriteComment";

int WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write that takes nothing sets no errno, so it is reported as a broken pipe rather
            // than tried forever.
            return dos::ErrorFromErrno(n < 0 ? errno : EPIPE, dos::Operation::Write);
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return dos::kOk;
}

}  // namespace

std::string CommentLine(std::string_view description, LineEnd end) {
    return std::string(description) + (end == LineEnd::CrLf ? "\r\n" : "\n");
}

CommentInput::~CommentInput() {
    if (readEnd_ >= 0) {
        ::close(readEnd_);
    }
}

IoFault CommentInput::Open(std::string_view text) {
    int ends[2];
    // Close-on-exec keeps a started program from inheriting a stray write end, which would hold
    // back the end of the input.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return {dos::ErrorFromErrno(errno, dos::Operation::Open), kLocation};
    }
    readEnd_ = ends[0];
    const int error = WriteAll(ends[1], text);
    ::close(ends[1]);
    return {error, kLocation};
}

}  // namespace ziptools
