/*
 * Turns a DOS name into a Linux path by walking it one component at a time from the mapped drive
 * folder, "/" or, for a relative name, the current folder, held as an empty string. Each ordinary
 * component is looked up in the folder reached so far, and the spelling found on disk joins the
 * path. The walk ends at the first component that cannot be found, though a missing last one is
 * accepted for creation.
 */
#include "platform/dos/resolve.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include "platform/dos/error.h"
#include "platform/dos/names.h"

namespace dos {
namespace {

// Empty components are dropped, so "\A\\B\" gives just "A" and "B".
std::vector<std::string> Components(std::string_view rest) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : rest) {
        if (IsSeparator(c)) {
            if (!current.empty()) {
                parts.push_back(current);
            }
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        parts.push_back(current);
    }
    return parts;
}

std::string Join(const std::string& folder, const std::string& name) {
    std::string joined = folder;
    if (!joined.empty() && joined.back() != '/') {
        joined += '/';
    }
    joined += name;
    return joined;
}

bool Exists(const std::string& path, struct stat& info) {
    // lstat does not follow links, so a link whose target is gone still counts as a name in use.
    return lstat(path.c_str(), &info) == 0;
}

// The name in `folder` that matches `wanted` without regard to case, exact match first. None
// when nothing matches; `error` is kAccessDenied when the folder may not be searched.
std::optional<std::string> FindInFolder(const std::string& folder, const std::string& wanted,
                                        int& error) {
    struct stat info {};
    if (Exists(Join(folder, wanted), info)) {
        return wanted;
    }
    // Saved before opendir can overwrite errno; a scan without a match then still reports that the
    // exact lookup was refused.
    const bool refused = errno == EACCES;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) {
        error = refused || errno == EACCES ? kAccessDenied : kOk;
        return std::nullopt;
    }
    std::vector<std::string> matches;
    while (const dirent* entry = readdir(dir)) {
        if (EqualNoCase(entry->d_name, wanted)) {
            matches.emplace_back(entry->d_name);
        }
    }
    closedir(dir);
    if (matches.empty()) {
        error = refused ? kAccessDenied : kOk;
        return std::nullopt;
    }
    // readdir has no fixed order, so the smallest name by byte value makes the choice repeatable:
    // "README" before "Readme".
    return *std::min_element(matches.begin(), matches.end());
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.empty() ? "." : path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

Resolved ResolvePath(std::string_view name, Lookup lookup, const Environment& environment) {
    const DosName split = SplitName(name);
    // Only the base counts, and it is tested before the drive, so "X:\SUB\nul.txt" is the null
    // device even when X is not mapped.
    if (EqualNoCase(split.base, "NUL")) {
        return {kOk, "/dev/null"};
    }
    std::string folder;
    std::string_view rest = name;
    if (!split.drive.empty()) {
        const auto root = environment.Get(std::string("KESTREL_DRIVE_").append(split.drive));
        if (!root || root->empty()) {
            return {kPathNotFound, std::string(name)};
        }
        folder = *root;
        // Components drops a leading separator, so "C:A.TXT" and "C:\A.TXT" both start at the
        // mapped folder.
        rest.remove_prefix(2);
    } else if (!rest.empty() && IsSeparator(rest.front())) {
        folder.assign(1, '/');
    }
    const std::vector<std::string> parts = Components(rest);
    if (!IsFolder(folder)) {
        return {kPathNotFound, Join(folder, "")};
    }
    // ".." goes back to the folder it came from, as DOS names go (not through a link's target);
    // the parent of a drive's root is the root itself.
    const bool rooted = !folder.empty();
    // Holds the folder left behind at each step down. For "C:\A\..\B" with the drive at /srv, A
    // pushes /srv and moves to /srv/A, ".." pops /srv, and B is looked up there.
    std::vector<std::string> above;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        const std::string& part = parts[i];
        if (part == ".." && !above.empty()) {
            folder = above.back();
            above.pop_back();
            continue;
        }
        if (part == "." || part == "..") {
            // With nothing to pop, ".." stays put at a root but is kept in a relative path, so
            // "..\X" looks for X in "..".
            if (part == "." || !rooted) {
                folder = Join(folder, part);
            }
            continue;
        }
        int error = kOk;
        const auto found = FindInFolder(folder, part, error);
        if (!found && error != kOk) {
            return {error, Join(folder, part)};
        }
        if (last) {
            if (!found && lookup == Lookup::Existing) {
                return {kFileNotFound, Join(folder, part)};
            }
            return {kOk, Join(folder, found.value_or(part))};
        }
        // A component before the last must be a folder; a plain file there is path not found.
        if (!found || !IsFolder(Join(folder, *found))) {
            return {kPathNotFound, Join(folder, part)};
        }
        above.push_back(folder);
        folder = Join(folder, *found);
    }
    // Reached when the name has no components or ends in "." or "..".
    return {kOk, folder.empty() ? "." : folder};
}

}  // namespace dos
