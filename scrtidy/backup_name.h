#pragma once
// The name the input file takes while it is formatted: the file's own name up to its first
// period, then a period and the backup extension (three characters as stored, blanks
// included). The rule works on the last component of the name, so that a period in a folder
// name never moves the file elsewhere; a component that begins with a period keeps its name.

#include <string>
#include <string_view>

namespace scrtidy {

std::string BackupName(std::string_view name, std::string_view extension);

// True when the backup would be the file itself (letter case aside): the run must not start,
// since it would delete the input as an old backup.
bool BackupIsTheFile(std::string_view name, std::string_view backup);

}  // namespace scrtidy
