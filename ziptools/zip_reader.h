#pragma once
// The ZIP archive reader: walks an archive from its first byte, one local header at a time,
// and turns each entry into an entry line (see entry_line.h). It stops at the first central
// directory header, or where the file ends before one. Nothing is decompressed or checked.
//
// Calling order: OpenArchive, then NextEntry while the status is kHeaderReady. The reader
// closes the archive itself when the walk ends.

#include <string>
#include <string_view>

#include "platform/dos/environment.h"
#include "ziptools/archive_stream.h"
#include "ziptools/entry_line.h"
#include "ziptools/io_fault.h"
#include "ziptools/local_header.h"

namespace ziptools {

constexpr int kHeaderReady = 0;
constexpr int kNotZipName = 98;        // nothing was opened
constexpr int kCentralDirectory = 99;  // the walk has ended; the archive is closed
// Any other status is the DOS error code of a failed open, or of a failed read (see fault()).

// True when `name` holds ".ZIP" or ".zip" anywhere; other mixtures of case do not count.
bool IsZipName(std::string_view name);

class ZipReader {
  public:
    // Opens the archive named `name` (a DOS name) and reads its first header.
    int OpenArchive(std::string_view name,
                    const dos::Environment& environment = dos::SystemEnvironment());

    // The entry whose header is current; reads the header that follows. When the walk has
    // ended the line is empty and the status kCentralDirectory.
    const std::string& NextEntry();

    int status() const { return status_; }
    // Set when a read or the close failed; the program is to end with a run-time error.
    const IoFault& fault() const { return fault_; }

  private:
    void ReadHeader();
    void ReadName(const LocalHeader& header);
    void Skip(std::uint64_t count);
    void EndWalk();
    void Fail(int code, std::string_view location);

    ArchiveStream stream_;
    unsigned char header_[kLocalHeaderSize] = {};
    bool headerComplete_ = false;
    int status_ = kCentralDirectory;
    IoFault fault_;
    char name_[kNameRoom] = {};
    std::size_t nameGot_ = 0;
    std::string line_;
};

}  // namespace ziptools
