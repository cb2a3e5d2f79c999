/*
 * Lets the user pick a file from a list and walk through folders on the way. Run splits the
 * pattern into folder and wildcard, List gathers the lines for that folder, and a pick list shows
 * them. Choosing a folder line changes the folder and lists again; a file, a cancel, an empty list
 * or an error ends the loop. A folder string is empty or ends in a separator or colon, so names
 * and wildcards are simply appended.
 */
#include "platform/kit/file_list.h"

#include <algorithm>
#include <new>
#include <vector>

#include "platform/dos/attributes.h"
#include "platform/dos/error.h"
#include "platform/dos/search.h"

namespace kit {
namespace {

struct Listing {
    int error = 0;
    std::vector<std::string> lines;
    int folder_count = 0;  // the first lines are folders
};

// True for "\" and for a drive's root such as "C:\". An empty string or a bare "C:" stands for a
// current folder, which may have a parent.
bool IsRoot(std::string_view folder) {
    return folder == "\\" || (folder.size() == 3 && folder[1] == ':' && folder[2] == '\\');
}

Listing List(std::string_view folder, std::string_view wildcard, bool folders,
             const dos::Environment& environment) {
    Listing listing;
    if (folders) {
        if (!IsRoot(folder)) {
            listing.lines.push_back("..\\");
        }
        // Folders are searched with *.* so that the wildcard limits the files alone.
        dos::SearchResult found =
            dos::FindFiles(std::string(folder) + "*.*", dos::kDirectory, environment);
        // Finding nothing is a normal outcome that adds no lines; another error code drops what
        // was gathered so far.
        if (found.error != dos::kOk && found.error != dos::kNoMoreFiles &&
            found.error != dos::kFileNotFound) {
            return {found.error, {}, 0};
        }
        for (const dos::FoundFile& file : found.files) {
            if (file.attributes & dos::kDirectory) {
                listing.lines.push_back(file.name + "\\");
            }
        }
        // Taken before the files are added, so indexes below it are folders, "..\" included.
        listing.folder_count = static_cast<int>(listing.lines.size());
    }
    dos::SearchResult found = dos::FindFiles(std::string(folder) + std::string(wildcard),
                                             dos::kReadOnly | dos::kArchive, environment);
    if (found.error != dos::kOk && found.error != dos::kNoMoreFiles &&
        found.error != dos::kFileNotFound) {
        return {found.error, {}, 0};
    }
    for (const dos::FoundFile& file : found.files) {
        if (!(file.attributes & dos::kDirectory)) {
            listing.lines.push_back(file.name);
        }
    }
    return listing;
}

FileListResult Run(Kit& kit, std::string_view pattern, const FileListOptions& options,
                   const dos::Environment& environment) {
    std::string folder = FolderPart(pattern);
    std::string wildcard(pattern.substr(folder.size()));
    for (;;) {
        Listing listing = List(folder, wildcard, options.folders, environment);
        if (listing.error != 0) {
            return {FileListStatus::DosError, "", folder, listing.error};
        }
        // With folders shown this is reached at a root, since elsewhere "..\" is in the list.
        if (listing.lines.empty()) {
            return {FileListStatus::NoMatch, "", folder, 0};
        }
        std::optional<int> chosen =
            RunPickList(kit, options.frame, listing.lines, 0, options.style);
        if (!chosen) {
            return {FileListStatus::Cancelled, "", folder, 0};
        }
        const std::string& line = listing.lines[*chosen];
        if (*chosen < listing.folder_count) {
            // From "C:\WORK\" the line "..\" gives "C:\WORK\..\", which folds to "C:\".
            folder = FoldFolder(folder + line);
            continue;
        }
        return {FileListStatus::Chosen, folder + line, folder, 0};
    }
}

}  // namespace

std::string FolderPart(std::string_view path) {
    size_t end = path.find_last_of("\\/:");
    return end == std::string_view::npos ? std::string() : std::string(path.substr(0, end + 1));
}

std::string FoldFolder(std::string_view folder) {
    std::string drive;
    if (folder.size() >= 2 && folder[1] == ':') {
        drive = std::string(folder.substr(0, 2));
        folder.remove_prefix(2);
    }
    bool rooted = !folder.empty() && (folder[0] == '\\' || folder[0] == '/');
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < folder.size()) {
        // The last part may have no separator after it; npos is then cut to the length, and start
        // moves past the end to finish the loop.
        size_t end = std::min(folder.find_first_of("\\/", start), folder.size());
        std::string part(folder.substr(start, end - start));
        start = end + 1;
        if (part.empty() || part == ".") {
            continue;
        }
        // A ".." takes away the part before it, unless that is itself a ".." kept in a relative
        // path: "A\..\" gives an empty string, while "..\..\" stays as it is.
        if (part == ".." && !parts.empty() && parts.back() != "..") {
            parts.pop_back();
        } else if (part != ".." || !rooted) {
            parts.push_back(part);  // a ".." above the root is dropped
        }
    }
    std::string folded = drive + (rooted ? "\\" : "");
    for (const std::string& part : parts) {
        folded += part + "\\";
    }
    return folded;
}

FileListResult RunFileList(Kit& kit, std::string_view pattern, const FileListOptions& options,
                           const dos::Environment& environment) {
    // Memory running out at any step, the pick list included, becomes a status; other exceptions
    // pass through to the caller.
    try {
        return Run(kit, pattern, options, environment);
    } catch (const std::bad_alloc&) {
        return {FileListStatus::NoMemory, "", "", 0};
    }
}

}  // namespace kit
