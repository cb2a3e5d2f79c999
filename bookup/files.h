#pragma once
// Opening the two files of a conversion and keeping the input under a backup name when the
// output is to take its place. Names are DOS names as the user typed them; they are looked up
// without regard to case (platform/dos/resolve.h). Results are 0 or DOS error codes.

#include <string>

#include "platform/dos/file.h"
#include "platform/dos/output_file.h"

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
// name (in any case) is never replaced. On success `InputFile` becomes the new name and
// `backupPath` its Linux path; on failure nothing has changed.
int SwapFilenames(const std::string& inputPath, std::string& InputFile, std::string& backupPath);

// The Linux path that the output, resolved to `path`, is written to: a symbolic link's target.
// Taken before the input is renamed, so that an output that names the input (through a link,
// say) takes the input's place.
std::string OutputTarget(const std::string& path);

// True when the output at `target` (see OutputTarget) is the file that `input` reads under
// another name, a hard link: renaming the input would not free it, so it is never written.
bool IsAnotherNameOfInput(const std::string& target, const std::string& inputPath,
                          const dos::File& input);

// Opens the output at `path` (a Linux path) for binary writing; the old file of that name
// stays until the output is committed (see platform/dos/output_file.h). Refused (access denied)
// when it leads to the file that `input` reads, which must never be written.
int OpenOutfile(const std::string& path, const dos::File& input, dos::OutputFile& output);

}  // namespace bookup
