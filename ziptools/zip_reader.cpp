#include "ziptools/zip_reader.h"

#include <algorithm>
#include <cstring>

#include "platform/dos/resolve.h"
#include "ziptools/entry_line.h"
#include "ziptools/little_endian.h"
#include "ziptools/newest_key.h"
#include "ziptools/zip64_extra.h"

namespace ziptools {

bool IsZipName(std::string_view name) {
    return name.find(".ZIP") != std::string_view::npos ||
           name.find(".zip") != std::string_view::npos;
}

int ZipReader::OpenArchive(std::string_view name, const dos::Environment& environment) {
    stream_.Close();
    fault_ = {};
    line_.clear();
    lastEntry_ = false;
    central_.reset();
    if (name.empty() || !IsZipName(name)) {
        return status_ = kNotZipName;
    }
    const dos::Resolved resolved = ResolvePath(name, dos::Lookup::Existing, environment);
    if (resolved.error != 0) {
        return status_ = resolved.error;
    }
    if (const int error = stream_.Open(resolved.path)) {
        return status_ = error;
    }
    path_ = resolved.path;
    status_ = kHeaderReady;
    ReadHeader();
    return status_;
}

const std::string& ZipReader::NextEntry() {
    line_.clear();
    if (Step(true)) {
        FormatEntryLine(entry_, {name_, nameGot_}, line_);
    }
    return line_;
}

std::optional<dos::PackedDateTime> ZipReader::NextStamp() {
    if (!Step(false)) {
        return std::nullopt;
    }
    return dos::PackedDateTime{entry_.date, entry_.time};
}

// The newest is kept as its TimeOrder, with a bit above it set once an entry was met.
constexpr std::uint64_t kMet = std::uint64_t{1} << 32;

std::optional<dos::PackedDateTime> ZipReader::NewestStamp() {
    std::uint64_t newest = 0;
    while (status_ == kHeaderReady) {
        PassUsualEntries(newest);
        if (const std::optional<dos::PackedDateTime> stamp = NextStamp()) {
            newest = std::max(newest, kMet | TimeOrder(*stamp));
        }
    }
    if (newest == 0) {
        return std::nullopt;
    }
    return dos::PackedDateTime{static_cast<std::uint16_t>(newest >> 16),
                               static_cast<std::uint16_t>(newest)};
}

// The entries that PassWithinBlock would pass, one after another, taking the headers from the
// block where they lie. The walk of an archive of many small entries spends its time here.
void ZipReader::PassUsualEntries(std::uint64_t& newest) {
    const unsigned char* header = header_;
    while (status_ == kHeaderReady && headerComplete_) {
        const LocalHeader entry = DecodeLocalHeader(header);
        const std::uint64_t length =
            std::uint64_t{entry.nameLength} + entry.extraLength + DataLength(entry);
        if (entry.signature != kLocalHeaderSignature || SizesElsewhere(entry) ||
            length + kLocalHeaderSize > stream_.buffered()) {
            break;
        }
        header = stream_.Take(length + kLocalHeaderSize) + length;
        newest = std::max(newest, kMet | TimeOrder({entry.date, entry.time}));
    }
    if (header != header_) {
        std::memcpy(header_, header, sizeof header_);
        headerOffset_ = stream_.Position() - sizeof header_;
        nameGot_ = 0;
    }
}

bool ZipReader::Step(bool keepName) {
    if (status_ != kHeaderReady) {
        return false;
    }
    entry_ = DecodeLocalHeader(header_);
    if (!headerComplete_ || entry_.signature != kLocalHeaderSignature) {
        EndWalk();
        return false;
    }
    if (PassWithinBlock(keepName)) {
        return true;
    }
    ReadName(entry_);
    if (status_ != kHeaderReady) {
        return false;
    }
    SkipToNextHeader(entry_);
    ReadHeader();
    return true;
}

// The usual entry: its header gives its sizes, and it lies, with the header after it, within
// the block read last. It is passed there at once, to where ReadName, SkipToNextHeader and
// ReadHeader would bring the walk; an archive of many small entries is walked several times
// faster so.
bool ZipReader::PassWithinBlock(bool keepName) {
    const std::uint64_t length =
        std::uint64_t{entry_.nameLength} + entry_.extraLength + DataLength(entry_);
    if (SizesElsewhere(entry_) || length + sizeof header_ > stream_.buffered()) {
        return false;
    }
    headerOffset_ = stream_.Position() + length;
    const unsigned char* bytes = stream_.Take(length + sizeof header_);
    nameGot_ = keepName ? std::min<std::size_t>(entry_.nameLength, kNameRoom) : 0;
    std::memcpy(name_, bytes, nameGot_);
    std::memcpy(header_, bytes + length, sizeof header_);
    return true;
}

void ZipReader::ReadHeader() {
    headerComplete_ = false;
    if (status_ != kHeaderReady || lastEntry_) {
        return;
    }
    headerOffset_ = stream_.Position();
    std::size_t got = 0;
    if (const int error = stream_.Read(header_, sizeof header_, got)) {
        Fail(error, "ReadHeader");
    }
    headerComplete_ = got == sizeof header_;
}

// Keeps the part of the name that the entry line can show; the rest is skipped, so that a name
// of any length is read safely.
void ZipReader::ReadName(const LocalHeader& header) {
    const std::size_t wanted = std::min<std::size_t>(header.nameLength, kNameRoom);
    if (const int error = stream_.Read(name_, wanted, nameGot_)) {
        Fail(error, "ReadName");
        nameGot_ = 0;
    }
}

void ZipReader::SkipToNextHeader(const LocalHeader& header) {
    Skip(header.nameLength - nameGot_);
    const std::optional<DataSpan> data = FindData(header);
    if (status_ != kHeaderReady) {
        return;
    }
    if (!data || !stream_.Covers(data->length)) {
        lastEntry_ = true;
        return;
    }
    Skip(data->length);
    if (data->descriptor) {
        SkipDescriptor(data->zip64);
    }
}

// Reads past the extra field and finds the length of the data that follows it.
std::optional<ZipReader::DataSpan> ZipReader::FindData(const LocalHeader& header) {
    if (!SizesElsewhere(header)) {
        Skip(header.extraLength);
        return DataSpan{DataLength(header)};
    }
    extra_.resize(header.extraLength);
    std::size_t got = 0;
    if (const int error = stream_.Read(extra_.data(), extra_.size(), got)) {
        Fail(error, "ReadExtra");
        return std::nullopt;
    }
    extra_.resize(got);
    EntrySizes sizes{static_cast<std::uint32_t>(header.uncompressedSize),
                     static_cast<std::uint32_t>(header.compressedSize), headerOffset_};
    const bool zip64 = ApplyZip64Extra(extra_, sizes);
    const bool descriptor = (header.flags & kDataDescriptorFlag) != 0;
    if (!descriptor && sizes.compressed != kZip64Marker) {
        return DataSpan{sizes.compressed};
    }
    const CentralRecord* record = FindCentralRecord();
    if (!record) {
        return std::nullopt;
    }
    return DataSpan{record->compressed, descriptor, zip64 || record->zip64};
}

const CentralRecord* ZipReader::FindCentralRecord() {
    if (!stream_.seekable()) {
        return nullptr;
    }
    if (!central_) {
        central_.emplace();
        if (const int error = central_->Load(path_)) {
            Fail(error, "ReadCentral");
            return nullptr;
        }
    }
    return central_->Find(headerOffset_);
}

// The data descriptor: its signature when there is one, the CRC and the two sizes.
void ZipReader::SkipDescriptor(bool zip64) {
    unsigned char first[4] = {};
    std::size_t got = 0;
    if (const int error = stream_.Read(first, sizeof first, got)) {
        Fail(error, "SkipData");
        return;
    }
    const std::uint64_t sizes = zip64 ? 16 : 8;
    Skip(got == sizeof first && Long(first) == kDescriptorSignature ? 4 + sizes : sizes);
}

void ZipReader::Skip(std::uint64_t count) {
    if (status_ != kHeaderReady) {
        return;
    }
    if (const int error = stream_.Skip(count)) {
        Fail(error, "SkipData");
    }
}

void ZipReader::EndWalk() {
    status_ = kCentralDirectory;
    if (const int error = stream_.Close()) {
        Fail(error, "CloseArchive");
    }
}

void ZipReader::Fail(int code, std::string_view location) {
    status_ = code;
    fault_ = {code, location};
    stream_.Close();
}

}  // namespace ziptools
