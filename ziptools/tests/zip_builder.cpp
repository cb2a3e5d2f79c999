#include "ziptools/tests/zip_builder.h"

namespace ziptools::testing {
namespace {

std::uint32_t Compressed(const FixtureEntry& entry) {
    return static_cast<std::uint32_t>(
        entry.compressedSize.value_or(static_cast<std::int32_t>(entry.data.size())));
}

std::uint32_t Uncompressed(const FixtureEntry& entry) {
    return static_cast<std::uint32_t>(
        entry.uncompressedSize.value_or(static_cast<std::int32_t>(entry.data.size())));
}

// Method, time, date, CRC (left 0), sizes: the part both header kinds share.
std::string CommonFields(const FixtureEntry& entry) {
    return Word(entry.flags) + Word(entry.method) + Word(entry.time) + Word(entry.date) + Long(0) +
           Long(Compressed(entry)) + Long(Uncompressed(entry));
}

}  // namespace

std::string Word(std::uint16_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string Long(std::uint32_t value) {
    return Word(static_cast<std::uint16_t>(value)) + Word(static_cast<std::uint16_t>(value >> 16));
}

std::string LocalRecord(const FixtureEntry& entry) {
    return "PK\3\4" + Word(20) + CommonFields(entry) +
           Word(static_cast<std::uint16_t>(entry.name.size())) +
           Word(static_cast<std::uint16_t>(entry.extra.size())) + entry.name + entry.extra +
           entry.data;
}

std::string CentralDirectory(const std::vector<FixtureEntry>& entries) {
    std::string central;
    std::uint32_t offset = 0;
    for (const FixtureEntry& entry : entries) {
        central += "PK\1\2" + Word(20) + Word(20) + CommonFields(entry) +
                   Word(static_cast<std::uint16_t>(entry.name.size())) + Word(0) + Word(0) +
                   Word(0) + Word(0) + Long(0) + Long(offset) + entry.name;
        offset += static_cast<std::uint32_t>(LocalRecord(entry).size());
    }
    const auto count = static_cast<std::uint16_t>(entries.size());
    return central + "PK\5\6" + Word(0) + Word(0) + Word(count) + Word(count) +
           Long(static_cast<std::uint32_t>(central.size())) + Long(offset) + Word(0);
}

std::string Archive(const std::vector<FixtureEntry>& entries) {
    std::string archive;
    for (const FixtureEntry& entry : entries) {
        archive += LocalRecord(entry);
    }
    return archive + CentralDirectory(entries);
}

}  // namespace ziptools::testing
