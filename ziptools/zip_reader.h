#pragma once
// The ZIP reader: walks an archive from its first byte, one local header at a time, and turns
// each entry into an entry line (see entry_line.h). Nothing is decompressed or checked.
//
// An entry's data ends where its header's compressed size says; when that size is 0xFFFFFFFF,
// the zip64 extra field of the header gives it. An entry whose sizes follow its data (a data
// descriptor) takes its size from the central directory, which is then read once, and the data
// descriptor after the data is skipped too. The walk ends at the first header that is not a
// local header (the central directory, or anything else), where the file ends, and after an
// entry whose end cannot be found (no central directory to tell it, or a size past the end of
// the file).
//
// Calling order: OpenArchive, then NextEntry (or NextStamp) while the status is kHeaderReady,
// or NewestStamp once. The reader closes the archive itself when the walk ends.

#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/environment.h"
#include "platform/dos/packed_time.h"
#include "ziptools/archive_stream.h"
#include "ziptools/central_directory.h"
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
    // The archive is read in blocks of `blockSize` bytes (see ArchiveStream).
    explicit ZipReader(std::size_t blockSize = ArchiveStream::kBlockSize) : stream_(blockSize) {}

    // Opens the archive named `name` (a DOS name) and reads its first header.
    int OpenArchive(std::string_view name,
                    const dos::Environment& environment = dos::SystemEnvironment());

    // The entry whose header is current; reads the header that follows. When the walk has
    // ended the line is empty and the status kCentralDirectory.
    const std::string& NextEntry();
    // As NextEntry, without making the line: the current entry's date and time as its header
    // holds them, or nothing when the walk has ended.
    std::optional<dos::PackedDateTime> NextStamp();
    // Walks to the end and gives the newest date and time of the entries met (by their
    // TimeOrder), or nothing when none is met.
    std::optional<dos::PackedDateTime> NewestStamp();

    int status() const { return status_; }
    // Set when a read or the close failed; the program is to end with a run-time error.
    const IoFault& fault() const { return fault_; }

  private:
    // Where an entry's data ends: its length, and the data descriptor after it.
    struct DataSpan {
        std::uint64_t length = 0;
        bool descriptor = false;
        bool zip64 = false;  // the descriptor's sizes are 64-bit
    };

    // Moves past the current entry, whose header it decodes into entry_ (and the first part of
    // its name into name_ when `keepName`), and reads the header that follows. False when the
    // walk has ended.
    bool Step(bool keepName);
    bool PassWithinBlock(bool keepName);
    void PassUsualEntries(std::uint64_t& newest);
    void ReadHeader();
    void ReadName(const LocalHeader& header);
    void SkipToNextHeader(const LocalHeader& header);
    std::optional<DataSpan> FindData(const LocalHeader& header);
    const CentralRecord* FindCentralRecord();
    void SkipDescriptor(bool zip64);
    void Skip(std::uint64_t count);
    void EndWalk();
    void Fail(int code, std::string_view location);

    ArchiveStream stream_;
    std::string path_;  // the archive's Linux path
    unsigned char header_[kLocalHeaderSize] = {};
    LocalHeader entry_;
    std::uint64_t headerOffset_ = 0;
    bool headerComplete_ = false;
    bool lastEntry_ = false;  // the current entry's end is not known: no header follows
    int status_ = kCentralDirectory;
    IoFault fault_;
    char name_[kNameRoom] = {};
    std::size_t nameGot_ = 0;
    std::string extra_;  // the extra field, when the header's sizes are elsewhere
    std::optional<CentralDirectory> central_;  // read at the first entry that needs it
    std::string line_;
};

}  // namespace ziptools
