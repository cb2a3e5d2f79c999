#pragma once
// Writing the directory back to the current file.

#include "odx/core/editor_state.h"
#include "platform/dos/file_layer.h"

namespace odx {

// Writes the dialing codes and the 200 entries in EntryOrder order to the current file. The
// new contents go to a fresh file that replaces the old one only when complete, so a failed
// save leaves the file on disk as it was. True on success.
bool SaveDirectory(const EditorState& state, const DirectoryImage& image,
                   dos::FileLayer& files = dos::SystemFiles());

}  // namespace odx
