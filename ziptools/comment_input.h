#pragma once
// The archiver's standard input: the new comment, one line, through a pipe. Nothing is written
// to the disk, so no file of a fixed name is opened, followed or left behind.

#include <string>
#include <string_view>

#include "ziptools/io_fault.h"

namespace ziptools {

// The line ends each archiver expects: CR LF for PKZIP.EXE; LF for Info-ZIP's zip, which
// would keep the CR in the comment.
enum class LineEnd { CrLf, Lf };

// The comment line: `description` and its line end.
std::string CommentLine(std::string_view description, LineEnd end);

// The read end of a pipe that holds a text and then ends.
class CommentInput {
  public:
    CommentInput() = default;
    ~CommentInput();
    CommentInput(const CommentInput&) = delete;
    CommentInput& operator=(const CommentInput&) = delete;

    // Fills the pipe with `text`, which must fit in it (a comment line does).
    IoFault Open(std::string_view text);
    int handle() const { return readEnd_; }

  private:
    int readEnd_ = -1;
};

}  // namespace ziptools
