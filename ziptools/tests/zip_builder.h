#pragma once
// ZIP archives built byte by byte for the tests, with any header values wanted.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/packed_time.h"

namespace ziptools::testing {

// The data descriptor after an entry's data, for an entry whose sizes follow it.
struct Descriptor {
    bool signature = true;
    bool zip64 = false;  // 64-bit sizes
};

struct FixtureEntry {
    std::string name{};
    std::string data{};  // the bytes stored after the header
    std::uint16_t method = 0;
    std::uint16_t date = dos::PackDate(1992, 3, 15);
    std::uint16_t time = dos::PackTime(14, 30, 8);
    std::optional<std::int32_t> compressedSize{};    // data.size() when not given
    std::optional<std::int32_t> uncompressedSize{};  // data.size() when not given
    std::string extra{};
    std::uint16_t flags = 0;
    // With a descriptor, flag 8 is set and the local header's sizes are `localSizes`.
    std::optional<Descriptor> descriptor{};
    std::uint32_t localSizes = 0;
    std::string centralExtra{};
    std::optional<std::uint32_t> centralOffset{};  // where the entry lies when not given
};

// The local header, name, extra field, data and data descriptor of one entry.
std::string LocalRecord(const FixtureEntry& entry);

// The central directory and end record for entries written one after another from offset 0.
// With `zip64End` the end record's numbers are 0xFFFFFFFF and a zip64 end record holds them.
std::string CentralDirectory(const std::vector<FixtureEntry>& entries, bool zip64End = false);

// A whole archive: the local records, then the central directory.
std::string Archive(const std::vector<FixtureEntry>& entries, bool zip64End = false);

// A zip64 extra field holding the two sizes.
std::string Zip64Extra(std::uint64_t uncompressed, std::uint64_t compressed);

// Little-endian numbers, for writing records by hand.
std::string Word(std::uint16_t value);
std::string Long(std::uint32_t value);
std::string Quad(std::uint64_t value);

}  // namespace ziptools::testing
