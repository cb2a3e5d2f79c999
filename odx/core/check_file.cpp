/*
 * Decides whether a name leads to a directory file that can be loaded, and returns a code for the
 * first check that fails. The checks go from the name to the file's presence, write access,
 * opening and size; the contents are not read.
 */
#include "odx/core/check_file.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "dirfile/directory.h"
#include "platform/dos/attributes.h"
#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/names.h"
#include "platform/dos/resolve.h"

namespace odx {
namespace {

// The last component of the name: after the last separator, or after the drive's colon.
std::string_view LastComponent(std::string_view name) {
    // The cut keeps a dot in a folder name from passing for an extension, as in A.B\FOO.
    const std::size_t cut = name.find_last_of("\\/:");
    return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

// The extension from its dot onward ("FOO." has the extension "."), or nothing.
std::optional<std::string_view> Extension(std::string_view name) {
    const std::string_view last = LastComponent(name);
    const std::size_t dot = last.rfind('.');
    if (dot == std::string_view::npos || last == "." || last == "..") {
        return std::nullopt;
    }
    return last.substr(dot);
}

}  // namespace

int CheckDirectoryFile(std::string& name) {
    const auto extension = Extension(name);
    if (!extension) {
        // The caller's name is changed here and stays so even if a later check fails. "FOO." does
        // not get this far, since its lone dot counts as a wrong extension.
        name += ".DIR";
    } else if (!dos::EqualNoCase(*extension, ".DIR")) {
        return kCheckWrongExtension;
    }
    const dos::Resolved found = dos::ResolvePath(name, dos::Lookup::Existing);
    if (found.error != dos::kOk) {
        return kCheckMissing;
    }
    if (dos::TestWriteAccess(found.path) != dos::kOk) {
        return kCheckReadOnly;
    }
    dos::File file;
    if (file.Open(found.path, dos::OpenMode::ReadRegular) != dos::kOk) {
        return kCheckCannotOpen;
    }
    std::uint64_t length = 0;
    if (file.Length(length) != dos::kOk) {
        return kCheckNoSize;
    }
    return length == dirfile::kDirectorySize ? kCheckLoadable : kCheckWrongSize;
}

}  // namespace odx
