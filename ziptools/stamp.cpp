#include "ziptools/stamp.h"

#include "platform/dos/file.h"
#include "platform/dos/resolve.h"
#include "ziptools/newest_key.h"
#include "ziptools/zip_reader.h"

namespace ziptools {
namespace {

// The newest key of the archive, or the reader's fault.
StampResult WalkArchive(std::string_view path, const dos::Environment& environment) {
    StampResult result{std::string(kNoEntryKey), {}};
    ZipReader reader;
    reader.OpenArchive(path, environment);
    while (reader.status() == kHeaderReady) {
        std::string key = KeyFromLine(reader.NextEntry());
        if (key > result.key) {
            result.key = std::move(key);
        }
    }
    result.fault = reader.fault();
    return result;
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
