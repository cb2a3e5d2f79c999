#pragma once
// The file-selection list: the files matching a DOS pattern in a pick list, optionally with
// the subfolders and the parent folder ("..") to move between folders.
//
//   kit::FileListResult chosen = kit::RunFileList(kit, ".\\*.DIR",
//       {.frame = {3, 29, 21, 45},
//        .style = {.frame_attribute = 0x1E, .text_attribute = 0x1F, .bar_attribute = 0x71}});
//   switch (chosen.status) { case kit::FileListStatus::Chosen: Load(chosen.path); ... }
//
// Folders are listed first, each name followed by "\" (the parent as "..\"), then the files,
// each group sorted by name. Enter on a folder lists that folder with the same wildcard;
// Enter on a file chooses it. The path given is the pattern's folder part, as changed by
// moving between folders, followed by the file's name ("SUB\..\" folds away): for the
// pattern ".\*.DIR" and the file KESTRL.DIR it is ".\KESTRL.DIR".
//
// When there is nothing to show (no matching file and, with folders, no folder to move to)
// the list is not shown and the status is NoMatch; a failing search is DosError with its DOS
// error code; Esc is Cancelled; NoMemory when the list could not be held in memory.

#include <string>
#include <string_view>

#include "platform/dos/environment.h"
#include "platform/kit/kit.h"
#include "platform/kit/pick_list.h"
#include "platform/kit/rect.h"

namespace kit {

enum class FileListStatus { Chosen, Cancelled, NoMemory, DosError, NoMatch };

struct FileListResult {
    FileListStatus status = FileListStatus::Cancelled;
    std::string path;    // the chosen file, for Chosen
    std::string folder;  // the folder part the list ended in (to show it there again)
    int dos_error = 0;   // for DosError
};

struct FileListOptions {
    Rect frame;
    PickListStyle style;
    bool folders = false;  // list subfolders and the parent too
};

FileListResult RunFileList(Kit& kit, std::string_view pattern, const FileListOptions& options,
                           const dos::Environment& environment = dos::SystemEnvironment());

// The folder part of a pattern or path (up to and including the last "\", "/" or drive
// colon) and what follows it.
std::string FolderPart(std::string_view path);

// A DOS folder part with "NAME\..\" pairs folded away and "\" between components.
std::string FoldFolder(std::string_view folder);

}  // namespace kit
