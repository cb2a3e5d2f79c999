#pragma once
// An output that a program writes as it goes (a conversion, a copy, a report), kept from
// harming the old file of that name until it is complete.
//
// The contents go to a fresh file beside the old one (a symbolic link is followed to its
// target), which Commit renames over it; Abandon, or an output never committed, removes the
// fresh file and leaves the old one as it was. The fresh file is not flushed to disk: the
// rename alone keeps the old file until the new one is whole. Where a fresh file cannot stand
// in for the old one (other hard links, a folder that refuses a new file, an owner that
// cannot be kept), the contents are gathered in memory and Commit rewrites the old file in
// place, putting its bytes back on failure (see in_place.h). An output that is not a regular
// file (NUL, /dev/stdout, a FIFO, a device) is written directly.
//
//   dos::OutputFile output;
//   if (output.Open(path) != dos::kOk) ... report "cannot open" ...
//   ... write to output.file() ...
//   if (failed) output.Abandon(); else if (output.Commit() != dos::kOk) ... report ...

#include <string>

#include "platform/dos/file.h"
#include "platform/dos/file_layer.h"
#include "platform/dos/save_target.h"

namespace dos {

class OutputFile {
  public:
    explicit OutputFile(FileLayer& files = SystemFiles());
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // `path` is a Linux path (a DOS name resolved for creation). Returns 0 or the DOS code of
    // opening it for writing: 5 when it may not be written, 3 when its folder is missing.
    int Open(const std::string& path);
    // Where the contents go. Leave closing it to Commit and Abandon.
    File& file() { return file_; }
    // True when the output is written directly (not a regular file): nothing to put back.
    bool direct() const { return way_ == Way::Direct; }

    // Puts the contents in the old file's place. Returns 0 or a DOS code; on failure the old
    // file is as it was and no fresh file is left.
    int Commit();
    // Drops the contents; the old file is as it was.
    void Abandon();

  private:
    enum class Way { Closed, Fresh, InPlace, Direct };

    int OpenInMemory();
    int CommitFresh();
    int CommitInPlace();

    FileLayer& files_;
    Way way_ = Way::Closed;
    SaveTarget target_;
    std::string fresh_;
    File file_;
};

}  // namespace dos
