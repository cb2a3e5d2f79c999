#pragma once
// The comment file "#comment.###" in the current folder: the archiver's standard input, one
// line holding the description.

#include <string>
#include <string_view>

#include "platform/dos/environment.h"
#include "ziptools/io_fault.h"

namespace ziptools {

inline constexpr std::string_view kCommentFile = "#comment.###";

// Creates the comment file afresh with `description` and CR LF; `path` gets its Linux path.
IoFault WriteCommentFile(std::string_view description, std::string& path,
                         const dos::Environment& environment);

// Deletes the comment file if it exists.
IoFault DeleteCommentFile(const dos::Environment& environment);

}  // namespace ziptools
