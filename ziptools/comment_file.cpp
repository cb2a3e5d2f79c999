/*
 * Writes and deletes the comment file, whose fixed name is resolved to a Linux path in both cases.
 * Writing looks it up as a file to create, deleting as one that must exist.
 */
#include "ziptools/comment_file.h"

#include "platform/dos/attributes.h"
#include "platform/dos/file.h"
#include "platform/dos/resolve.h"

namespace ziptools {

IoFault WriteCommentFile(std::string_view description, std::string& path,
                         const dos::Environment& environment) {
    const dos::Resolved resolved = ResolvePath(kCommentFile, dos::Lookup::ForCreate, environment);
    if (resolved.error != 0) {
        return {resolved.error, "WriteComment"};
    }
    path = resolved.path;
    const std::string text = std::string(description) + "\r\n";
    dos::File file;
    int error = file.Open(path, dos::OpenMode::Create);
    if (error == 0) {
        error = file.Write(text.data(), text.size());
    }
    // Closing can fail too, and is reported like a failed write; an earlier error is kept.
    if (error == 0) {
        error = file.Close();
    }
    return {error, "WriteComment"};
}

IoFault DeleteCommentFile(const dos::Environment& environment) {
    const dos::Resolved resolved = ResolvePath(kCommentFile, dos::Lookup::Existing, environment);
    // A name that does not resolve counts as nothing to delete, so cleaning up twice does no harm.
    if (resolved.error != 0) {
        return {};
    }
    return {dos::DeleteFile(resolved.path), "DeleteComment"};
}

}  // namespace ziptools
