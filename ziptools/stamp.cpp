#include "ziptools/stamp.h"

#include <optional>

#include "platform/dos/file.h"
#include "platform/dos/resolve.h"
#include "ziptools/newest_key.h"
#include "ziptools/zip_reader.h"

namespace ziptools {
namespace {

// The newest key of the archive, or the reader's fault. The entries are compared by their
// packed dates and times, which order as their keys do, and only the newest one's key is made.
StampResult WalkArchive(std::string_view path, const dos::Environment& environment) {
    ZipReader reader;
    reader.OpenArchive(path, environment);
    const std::optional<dos::PackedDateTime> newest = reader.NewestStamp();
    return {newest ? KeyOfStamp(*newest) : std::string(kNoEntryKey), reader.fault()};
}

}  // namespace

StampResult StampNewest(std::string_view path, const dos::Environment& environment) {
    const dos::Resolved resolved = ResolvePath(path, dos::Lookup::Existing, environment);
    if (resolved.error != 0) {
        return {std::string(kNoEntryKey), {resolved.error, "StampNewest"}};
    }
    dos::File handle;
    if (const int error = handle.Open(resolved.path, dos::OpenMode::Read)) {
        return {std::string(kNoEntryKey), {error, "StampNewest"}};
    }
    StampResult result = WalkArchive(path, environment);
    if (result.fault) {
        return result;
    }
    if (result.key != kNoEntryKey) {
        handle.SetStamp(PackKey(result.key));
    }
    if (const int error = handle.Close()) {
        result.fault = {error, "StampNewest"};
    }
    return result;
}

}  // namespace ziptools
