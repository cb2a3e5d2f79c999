#pragma once
// Keeping the script's text under its backup name, in place of an old backup at one stroke.
//
// The script's own file gets the backup name as a second name, so the backup keeps its mode,
// owner and time; once the formatted text has replaced the script, the backup is that file's
// only name. A script that has other names already (it is rewritten in place, so a second name
// would show the new text) or a file system without hard links gets a copy with the script's
// mode instead. No temporary name is left behind.

#include <string>

#include "platform/dos/file_layer.h"

namespace scrtidy {

// `script` and `backup` are Linux paths in one folder. Returns 0 or a DOS error code.
int KeepBackup(const std::string& script, const std::string& backup,
               dos::FileLayer& files = dos::SystemFiles());

}  // namespace scrtidy
