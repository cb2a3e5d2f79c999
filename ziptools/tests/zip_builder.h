#pragma once
// ZIP archives built byte by byte for the tests, with any header values wanted.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/packed_time.h"

namespace ziptools::testing {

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
};

// The local header, name, extra field and data of one entry.
std::string LocalRecord(const FixtureEntry& entry);

// The central directory and end record for entries written one after another from offset 0.
std::string CentralDirectory(const std::vector<FixtureEntry>& entries);

// A whole archive: the local records, then the central directory.
std::string Archive(const std::vector<FixtureEntry>& entries);

// Little-endian numbers, for writing records by hand.
std::string Word(std::uint16_t value);
std::string Long(std::uint32_t value);

}  // namespace ziptools::testing
