/*
 * Resolves the current file name for creating, then writes the image in list order; an error in
 * either step gives false and is not told apart.
 */
#include "odx/core/save.h"

#include "dirfile/directory_file.h"
#include "platform/dos/error.h"
#include "platform/dos/resolve.h"

namespace odx {

bool SaveDirectory(const EditorState& state, const DirectoryImage& image, dos::FileLayer& files) {
    const dos::Resolved target = dos::ResolvePath(state.currentFileName, dos::Lookup::ForCreate);
    if (target.error != dos::kOk) {
        return false;
    }
    return dirfile::SaveWhole(target.path, image.InListOrder(), files) == dos::kOk;
}

}  // namespace odx
