#pragma once
// Opening and saving the files a run names, with the faults a failure stands for.

#include <string>
#include <string_view>

#include "logtot/status.h"
#include "platform/dos/environment.h"
#include "platform/dos/file.h"
#include "platform/dos/file_layer.h"

namespace logtot {

// Opens an existing file for reading: "File not found", "Path not found", "Bad file name"...
Status OpenForReading(std::string_view name, const dos::Environment& environment, dos::File& file);

// Reads a whole existing file.
Status ReadWhole(std::string_view name, const dos::Environment& environment, std::string& bytes);

// Creates the file (an existing one is replaced) with `bytes` as its contents. A file that may
// not be written is "Path/File access error"; a folder that may not be written to is
// "Permission denied".
Status SaveWhole(std::string_view name, std::string_view bytes, const dos::Environment& environment,
                 dos::FileLayer& files);

// The same for an output of the run: written through a fresh file that takes the old one's
// place when whole, with no wait for the disk.
Status WriteOutput(std::string_view name, std::string_view bytes,
                   const dos::Environment& environment, dos::FileLayer& files);

}  // namespace logtot
