#include "ziptools/central_directory.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/dos/error.h"
#include "ziptools/archive_stream.h"
#include "ziptools/little_endian.h"
#include "ziptools/local_header.h"
#include "ziptools/zip64_extra.h"

namespace ziptools {
namespace {

constexpr std::uint32_t kEndSignature = 0x06054B50;           // "PK\5\6"
constexpr std::uint32_t kZip64LocatorSignature = 0x07064B50;  // "PK\6\7"
constexpr std::uint32_t kZip64EndSignature = 0x06064B50;      // "PK\6\6"
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kLocatorSize = 20;
constexpr std::size_t kZip64EndSize = 56;
constexpr std::size_t kCentralHeaderSize = 46;
// The end record, its comment of up to 65535 bytes and a zip64 locator before it.
constexpr std::size_t kTailSize = kLocatorSize + kEndSize + 0xFFFF;

const unsigned char* Bytes(const std::string& text, std::size_t at = 0) {
    return reinterpret_cast<const unsigned char*>(text.data()) + at;
}

int ReadBytes(ArchiveStream& stream, std::size_t size, std::string& bytes) {
    bytes.resize(size);
    std::size_t got = 0;
    const int error = stream.Read(bytes.data(), size, got);
    bytes.resize(got);
    return error;
}

// The last end record of the tail whose comment fits in the file.
std::optional<std::size_t> FindEndRecord(const std::string& tail) {
    for (std::size_t at = tail.size() >= kEndSize ? tail.size() - kEndSize + 1 : 0; at-- > 0;) {
        if (Long(Bytes(tail, at)) == kEndSignature &&
            at + kEndSize + Word(Bytes(tail, at + 20)) <= tail.size()) {
            return at;
        }
    }
    return std::nullopt;
}

// Where the directory is said to start and where it ends: at the end record, or at the zip64
// end record when the locator before the end record names one.
struct DirectoryPlace {
    std::uint64_t start = 0;
    std::uint64_t size = 0;
    std::uint64_t end = 0;
};

int ReadZip64Place(ArchiveStream& stream, const std::string& tail, std::size_t at,
                   DirectoryPlace& place) {
    if (at < kLocatorSize || Long(Bytes(tail, at - kLocatorSize)) != kZip64LocatorSignature) {
        return dos::kOk;
    }
    const std::uint64_t recordAt = Quad(Bytes(tail, at - kLocatorSize + 8));
    std::string record;
    int error = stream.SeekTo(recordAt);
    if (error == dos::kOk) {
        error = ReadBytes(stream, kZip64EndSize, record);
    }
    if (error == dos::kOk && record.size() == kZip64EndSize &&
        Long(Bytes(record)) == kZip64EndSignature) {
        place = {Quad(Bytes(record, 48)), Quad(Bytes(record, 40)), recordAt};
    }
    return error;
}

int FindPlace(ArchiveStream& stream, std::optional<DirectoryPlace>& place) {
    const std::uint64_t length = stream.length();
    const std::uint64_t tailStart = length - std::min<std::uint64_t>(length, kTailSize);
    std::string tail;
    int error = stream.SeekTo(tailStart);
    if (error == dos::kOk) {
        error = ReadBytes(stream, static_cast<std::size_t>(length - tailStart), tail);
    }
    const std::optional<std::size_t> at = FindEndRecord(tail);
    if (error != dos::kOk || !at) {
        return error;
    }
    place = {Long(Bytes(tail, *at + 16)), Long(Bytes(tail, *at + 12)), tailStart + *at};
    return ReadZip64Place(stream, tail, *at, *place);
}

// The directory ends where its end record begins; some writers (Info-ZIP's zip -fz) give no
// usable start, so it is looked for there first, then where the record says.
int FindStart(ArchiveStream& stream, std::optional<std::uint64_t>& start) {
    std::optional<DirectoryPlace> place;
    int error = FindPlace(stream, place);
    if (error != dos::kOk || !place) {
        return error;
    }
    start = place->start;
    if (place->size > place->end) {
        return dos::kOk;
    }
    std::string signature;
    error = stream.SeekTo(place->end - place->size);
    if (error == dos::kOk) {
        error = ReadBytes(stream, 4, signature);
    }
    if (signature.size() == 4 && Long(Bytes(signature)) == kCentralHeaderSignature) {
        start = place->end - place->size;
    }
    return error;
}

// Reads one central header and its name, extra field and comment; `record` stays empty at
// the end of the directory.
int ReadRecord(ArchiveStream& stream, std::string& extra, std::optional<CentralRecord>& record) {
    std::string header;
    if (const int error = ReadBytes(stream, kCentralHeaderSize, header)) {
        return error;
    }
    if (header.size() < kCentralHeaderSize || Long(Bytes(header)) != kCentralHeaderSignature) {
        return dos::kOk;
    }
    if (const int error = stream.Skip(Word(Bytes(header, 28)))) {
        return error;
    }
    if (const int error = ReadBytes(stream, Word(Bytes(header, 30)), extra)) {
        return error;
    }
    EntrySizes sizes{Long(Bytes(header, 24)), Long(Bytes(header, 20)), Long(Bytes(header, 42))};
    ApplyZip64Extra(extra, sizes);
    record = CentralRecord{sizes.offset, sizes.compressed,
                           std::max(sizes.compressed, sizes.uncompressed) >= kZip64Marker};
    return stream.Skip(Word(Bytes(header, 32)));
}

}  // namespace

int CentralDirectory::Load(const std::string& path) {
    records_.clear();
    ArchiveStream stream;
    std::optional<std::uint64_t> start;
    int error = stream.Open(path);
    if (error == dos::kOk && stream.seekable()) {
        error = FindStart(stream, start);
    }
    if (error == dos::kOk && start) {
        error = stream.SeekTo(*start);
    }
    std::string extra;
    while (error == dos::kOk && start) {
        std::optional<CentralRecord> record;
        error = ReadRecord(stream, extra, record);
        if (!record) {
            break;
        }
        records_.push_back(*record);
    }
    stream.Close();
    std::stable_sort(
        records_.begin(), records_.end(),
        [](const CentralRecord& a, const CentralRecord& b) { return a.offset < b.offset; });
    return error;
}

const CentralRecord* CentralDirectory::Find(std::uint64_t offset) const {
    const auto found = std::lower_bound(
        records_.begin(), records_.end(), offset,
        [](const CentralRecord& record, std::uint64_t wanted) { return record.offset < wanted; });
    return found != records_.end() && found->offset == offset ? &*found : nullptr;
}

}  // namespace ziptools
