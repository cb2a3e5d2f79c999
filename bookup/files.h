#pragma once
// Opening the two files of a conversion and keeping the input under a backup name when the
// output is to take its place. Names are DOS names as the user typed them; they are looked up
// without regard to case (platform/dos/resolve.h). Results are 0 or DOS error codes.

#include <string>

#include "platform/dos/file.h"

namespace bookup {

// Opens a DOS name for binary reading; `path` becomes the Linux path that it leads to.
int OpenInfile(const std::string& name, std::string& path, dos::File& file);

// True when the two names mean one file: the same name without regard to case, or two
// spellings (relative and absolute, through a link) that lead to the same existing file.
bool CompareFiles(const std::string& InputFile, const std::string& OutputFile);

// The name that SwapFilenames gives the input: its base name and ".$IR", upper case, with no
// drive and no folder, so that it lies in the current folder (KESTRL.DIR gives KESTRL.$IR).
std::string BackupName(const std::string& InputFile);

// Renames the input, found at `inputPath`, to BackupName(InputFile); an existing file of that
// name (in any case) is never replaced. On success `InputFile` becomes the new name; on failure
// nothing has changed.
int SwapFilenames(const std::string& inputPath, std::string& InputFile);

// Creates or truncates `path` (a Linux path) for binary writing; refused (access denied) when
// it leads to the file that `input` reads, which must never be written.
int OpenOutfile(const std::string& path, const dos::File& input, dos::File& output);

}  // namespace bookup
