/*
 * Lists the date-and-time keys of a ZIP archive's entries, but only when its directory and local
 * headers agree throughout. The directory is located from the end of the bytes and read into
 * records; then the local headers are stepped through from offset 0, each record having to name
 * the offset that the step before it reached. Any disagreement gives nothing rather than a partial
 * list.
 */
#include "fuzz/zip_central_reading.h"

#include <cstdio>

namespace fuzz {
namespace {

// A 32-bit size or offset holding this value has its real value in the zip64 extra block.
constexpr std::uint64_t kMarker = 0xFFFFFFFF;

struct Bytes {
    std::string_view all;
    // Subtracts instead of adding, as at + size could wrap round for 64-bit values taken from the
    // archive.
    bool Has(std::uint64_t at, std::uint64_t size) const {
        return at <= all.size() && size <= all.size() - at;
    }
    // Little-endian: the bytes 50 4B give 0x4B50. No bounds are tested here, so callers must do
    // that first.
    std::uint64_t Number(std::uint64_t at, int size) const {
        std::uint64_t value = 0;
        for (int i = size - 1; i >= 0; --i) {
            value = value << 8 | static_cast<unsigned char>(all[at + i]);
        }
        return value;
    }
};

struct Central {
    std::uint64_t offset, compressed, uncompressed;
};

struct Sizes {
    std::uint64_t uncompressed, compressed, offset;
    bool zip64 = false;
};

// Replaces the fields that hold the marker from the zip64 extra block found in [at, at + size).
void ReadZip64(const Bytes& bytes, std::uint64_t at, std::uint64_t size, Sizes& sizes) {
    const std::uint64_t end = at + size;
    while (at + 4 <= end) {
        const std::uint64_t id = bytes.Number(at, 2);
        const std::uint64_t length = bytes.Number(at + 2, 2);
        at += 4;
        if (id == 1) {
            sizes.zip64 = true;
            const std::uint64_t blockEnd = std::min(end, at + length);
            for (std::uint64_t* field : {&sizes.uncompressed, &sizes.compressed, &sizes.offset}) {
                // The block holds values only for marked fields, in this order, so an unmarked
                // field must not move `at`: with the offset alone marked, the first 8 bytes are
                // the offset. A block that is too short leaves the marker standing.
                if (*field == kMarker && at + 8 <= blockEnd) {
                    *field = bytes.Number(at, 8);
                    at += 8;
                }
            }
            return;
        }
        at += length;
    }
}

// The offset of the central directory, from the last end record whose comment fits (or the
// zip64 end record that its locator names): where the directory ends less its size when a
// central header is there, else the offset the record gives.
std::optional<std::uint64_t> DirectoryStart(const Bytes& bytes) {
    // Starts one too high because the test also decrements: 22 bytes give one try, at 0, and fewer
    // give none.
    for (std::uint64_t at = bytes.all.size() >= 22 ? bytes.all.size() - 22 + 1 : 0; at-- > 0;) {
        if (bytes.Number(at, 4) != 0x06054B50 ||
            at + 22 + bytes.Number(at + 20, 2) > bytes.all.size()) {
            continue;
        }
        std::uint64_t end = at, size = bytes.Number(at + 12, 4), start = bytes.Number(at + 16, 4);
        if (at >= 20 && bytes.Number(at - 20, 4) == 0x07064B50) {
            const std::uint64_t record = bytes.Number(at - 20 + 8, 8);
            if (bytes.Has(record, 56) && bytes.Number(record, 4) == 0x06064B50) {
                end = record, size = bytes.Number(record + 40, 8),
                start = bytes.Number(record + 48, 8);
            }
        }
        // A size of 0 lands on the end record itself, whose signature differs, so the given offset
        // is used.
        if (size <= end && bytes.Number(end - size, 4) == 0x02014B50) {
            return end - size;
        }
        return start;
    }
    return std::nullopt;
}

std::vector<Central> DirectoryRecords(const Bytes& bytes, std::uint64_t at) {
    std::vector<Central> records;
    while (bytes.Has(at, 46) && bytes.Number(at, 4) == 0x02014B50) {
        const std::uint64_t name = bytes.Number(at + 28, 2), extra = bytes.Number(at + 30, 2);
        Sizes sizes{bytes.Number(at + 24, 4), bytes.Number(at + 20, 4), bytes.Number(at + 42, 4)};
        if (!bytes.Has(at + 46 + name, extra)) {
            break;
        }
        ReadZip64(bytes, at + 46 + name, extra, sizes);
        records.push_back({sizes.offset, sizes.compressed, sizes.uncompressed});
        at += 46 + name + extra + bytes.Number(at + 32, 2);
    }
    return records;
}

// Each field has a fixed width, so keys are 14 digits and sort by time. Date 0x0021 and time
// 0xBF7D give 19800101235958; seconds are stored halved, 29 for 58. Impossible values such as
// month 15 pass through unchanged.
std::string Key(std::uint64_t date, std::uint64_t time) {
    char key[32];
    std::snprintf(key, sizeof key, "%04u%02u%02u%02u%02u%02u", unsigned(1980 + (date >> 9)),
                  unsigned(date >> 5 & 15), unsigned(date & 31), unsigned(time >> 11),
                  unsigned(time >> 5 & 63), unsigned((time & 31) * 2));
    return key;
}

// Where the entry whose local header is at `at` ends, by the directory's record of it.
std::optional<std::uint64_t> EntryEnd(const Bytes& bytes, std::uint64_t at, const Central& record) {
    if (!bytes.Has(at, 30) || bytes.Number(at, 4) != 0x04034B50) {
        return std::nullopt;
    }
    const std::uint64_t extraAt = at + 30 + bytes.Number(at + 26, 2);
    const std::uint64_t extra = bytes.Number(at + 28, 2);
    if (!bytes.Has(extraAt, extra)) {
        return std::nullopt;
    }
    Sizes local{bytes.Number(at + 22, 4), bytes.Number(at + 18, 4), at};
    ReadZip64(bytes, extraAt, extra, local);
    const bool descriptor = bytes.Number(at + 6, 2) & 8;
    // With a descriptor the sizes follow the data, so the local header's own are not compared.
    if (!descriptor && local.compressed != kMarker && local.compressed != record.compressed) {
        return std::nullopt;  // the local header says otherwise than the directory
    }
    std::uint64_t end = extraAt + extra + record.compressed;
    if (descriptor) {
        // A descriptor is a checksum and two sizes: 4 + 4 + 4 = 12 bytes, or 4 + 8 + 8 = 20 when
        // wide. Its signature is optional, hence the look at the bytes.
        const bool wide =
            local.zip64 || record.compressed >= kMarker || record.uncompressed >= kMarker;
        const bool signature = bytes.Has(end, 4) && bytes.Number(end, 4) == 0x08074B50;
        end += (signature ? 4 : 0) + (wide ? 20 : 12);
    }
    return end;
}

}  // namespace

std::optional<std::vector<std::string>> EntryKeysByCentralDirectory(std::string_view archive) {
    const Bytes bytes{archive};
    const std::optional<std::uint64_t> start = DirectoryStart(bytes);
    if (!start) {
        return std::nullopt;
    }
    const std::vector<Central> records = DirectoryRecords(bytes, *start);
    std::vector<std::string> keys;
    std::uint64_t at = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::optional<std::uint64_t> end = EntryEnd(bytes, at, records[i]);
        if (records[i].offset != at || !end || *end > bytes.all.size()) {
            return std::nullopt;
        }
        keys.push_back(Key(bytes.Number(at + 12, 2), bytes.Number(at + 10, 2)));
        at = *end;
    }
    // Stopping short of the directory means a gap or an entry it does not list.
    if (records.empty() || at != *start) {
        return std::nullopt;
    }
    return keys;
}

}  // namespace fuzz
