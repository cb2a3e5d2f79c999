#pragma once
// The name under which a file chosen from the exchange command's file list is loaded.

#include <string>
#include <string_view>

namespace odx {

// The Linux path of the chosen file with every folder on the way spelt out from the root;
// `chosen` as the file list gives it (its folder relative to the current one). A file that
// cannot be found gives `chosen` itself, for the load to report.
std::string FullPath(std::string_view chosen);

// The file's name alone when `fullPath` lies in `workingFolder` itself (its folder part equals
// the working folder followed by a separator, letter case aside), else the full path. The
// root's own name already ends in a separator, so a file of the root keeps its full path.
std::string RequestedName(std::string_view fullPath, std::string_view workingFolder);

}  // namespace odx
