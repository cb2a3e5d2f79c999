#pragma once
// The current folder and the running program's own file.

#include <string>

namespace dos {

std::string CurrentFolder();
// 0 or a DOS error code (3 when the folder does not exist).
int ChangeFolder(const std::string& path);
// The Linux path of the running executable.
std::string ProgramPath();
// The folder that holds the running executable.
std::string ProgramFolder();

}  // namespace dos
