#pragma once
// The files of a run, named as DOS names (found without regard to case, drives through
// KESTREL_DRIVE_X). A failure gives false and the problem as "NAME: message".

#include <cstdio>
#include <string>
#include <string_view>

#include "dirfile/directory.h"

namespace dircsv {

// "-" names standard input.
constexpr std::string_view kStandardInput = "-";

// The name with ".DIR" added when its last component has no extension.
std::string WithDirExtension(const std::string& name);

// A whole file, or standard input for "-".
bool ReadInput(const std::string& name, std::FILE* in, std::string& bytes, std::string& problem);

// Writes a whole file through a fresh file renamed over the old one when complete.
bool WriteOutput(const std::string& name, std::string_view bytes, std::string& problem);

// A version-2 directory, or a version-1 one converted as bookup converts it.
bool LoadAnyDirectory(const std::string& name, dirfile::DialingDirectory& directory,
                      std::string& problem);

// The directory that an import is to write: `path` is where it goes. An existing file must be a
// version-2 directory, whose dialing codes then come into `codes`; a new one must be named
// with the extension ".DIR".
bool OpenTarget(const std::string& name, std::string& path, dirfile::DialingCodes& codes,
                std::string& problem);

// Saves the directory at `path` (from OpenTarget) through the whole-file safe save.
bool SaveDirectory(const std::string& name, const std::string& path,
                   const dirfile::DialingDirectory& directory, std::string& problem);

}  // namespace dircsv
