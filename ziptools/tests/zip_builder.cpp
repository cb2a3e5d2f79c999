/*
 * Builds ZIP records as strings by joining little-endian fields. Archive joins the local records
 * and then the central directory, which measures the same records again to find their offsets, so
 * both must get the entries in the same order. Sizes pass through Compressed and Uncompressed,
 * which let a test state sizes that its data does not have.
 */
#include "ziptools/tests/zip_builder.h"

namespace ziptools::testing {
namespace {

std::uint32_t Compressed(const FixtureEntry& entry) {
    // A given -1 becomes 0xFFFFFFFF, the mark that the size is in a zip64 extra field.
    return static_cast<std::uint32_t>(
        entry.compressedSize.value_or(static_cast<std::int32_t>(entry.data.size())));
}

std::uint32_t Uncompressed(const FixtureEntry& entry) {
    return static_cast<std::uint32_t>(
        entry.uncompressedSize.value_or(static_cast<std::int32_t>(entry.data.size())));
}

std::uint16_t Flags(const FixtureEntry& entry) {
    return entry.descriptor ? static_cast<std::uint16_t>(entry.flags | 8) : entry.flags;
}

// Flags, method, time, date, CRC (left 0), sizes: the part both header kinds share.
std::string CommonFields(const FixtureEntry& entry, std::uint32_t compressed,
                         std::uint32_t uncompressed) {
    return Word(Flags(entry)) + Word(entry.method) + Word(entry.time) + Word(entry.date) + Long(0) +
           Long(compressed) + Long(uncompressed);
}

// The entry must have a descriptor. With the signature it takes 16 bytes, or 24 with 64-bit sizes;
// without it, 4 fewer.
std::string DescriptorBytes(const FixtureEntry& entry) {
    const Descriptor& descriptor = *entry.descriptor;
    std::string bytes = descriptor.signature ? "PK\7\x08" : "";
    bytes += Long(0);
    if (descriptor.zip64) {
        return bytes + Quad(Compressed(entry)) + Quad(Uncompressed(entry));
    }
    return bytes + Long(Compressed(entry)) + Long(Uncompressed(entry));
}

std::string EndRecords(const std::string& central, std::uint32_t start, std::uint16_t count,
                       bool zip64End) {
    if (!zip64End) {
        return "PK\5\6" + Word(0) + Word(0) + Word(count) + Word(count) +
               Long(static_cast<std::uint32_t>(central.size())) + Long(start) + Word(0);
    }
    // The zip64 record follows the directory, and the locator must give its offset: a directory of
    // 60 bytes at 100 puts it at 160. The record's own size, 44, leaves out its first 12 bytes,
    // the signature and the size field.
    const std::uint64_t recordAt = start + central.size();
    return "PK\6\6" + Quad(44) + Word(45) + Word(45) + Long(0) + Long(0) + Quad(count) +
           Quad(count) + Quad(central.size()) + Quad(start) + "PK\6\7" + Long(0) + Quad(recordAt) +
           Long(1) + "PK\5\6" + Word(0) + Word(0) + Word(0xFFFF) + Word(0xFFFF) + Long(0xFFFFFFFF) +
           Long(0xFFFFFFFF) + Word(0);
}

}  // namespace

std::string Word(std::uint16_t value) {
    // Low byte first: 0x1234 gives 34 12.
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string Long(std::uint32_t value) {
    return Word(static_cast<std::uint16_t>(value)) + Word(static_cast<std::uint16_t>(value >> 16));
}

std::string Quad(std::uint64_t value) {
    return Long(static_cast<std::uint32_t>(value)) + Long(static_cast<std::uint32_t>(value >> 32));
}

std::string Zip64Extra(std::uint64_t uncompressed, std::uint64_t compressed) {
    // The uncompressed size comes first here, the reverse of the headers' order. The 16 counts the
    // two sizes without the 4 bytes before them.
    return Word(1) + Word(16) + Quad(uncompressed) + Quad(compressed);
}

std::string LocalRecord(const FixtureEntry& entry) {
    // With a descriptor the real sizes stay out of the local header, so the header alone does not
    // tell where the data ends.
    const bool after = entry.descriptor.has_value();
    return "PK\3\4" + Word(20) +
           CommonFields(entry, after ? entry.localSizes : Compressed(entry),
                        after ? entry.localSizes : Uncompressed(entry)) +
           Word(static_cast<std::uint16_t>(entry.name.size())) +
           Word(static_cast<std::uint16_t>(entry.extra.size())) + entry.name + entry.extra +
           entry.data + (after ? DescriptorBytes(entry) : "");
}

std::string CentralDirectory(const std::vector<FixtureEntry>& entries, bool zip64End) {
    std::string central;
    std::uint32_t offset = 0;
    for (const FixtureEntry& entry : entries) {
        central += "PK\1\2" + Word(20) + Word(20) +
                   CommonFields(entry, Compressed(entry), Uncompressed(entry)) +
                   Word(static_cast<std::uint16_t>(entry.name.size())) +
                   Word(static_cast<std::uint16_t>(entry.centralExtra.size())) + Word(0) + Word(0) +
                   Word(0) + Long(0) + Long(entry.centralOffset.value_or(offset)) + entry.name +
                   entry.centralExtra;
        // Advances by the real length even when centralOffset overrides the written value, so
        // later entries keep true offsets. An entry "A" without data takes 31 bytes and puts the
        // next at 31. After the loop the sum is the directory's start.
        offset += static_cast<std::uint32_t>(LocalRecord(entry).size());
    }
    return central +
           EndRecords(central, offset, static_cast<std::uint16_t>(entries.size()), zip64End);
}

std::string Archive(const std::vector<FixtureEntry>& entries, bool zip64End) {
    std::string archive;
    for (const FixtureEntry& entry : entries) {
        archive += LocalRecord(entry);
    }
    return archive + CentralDirectory(entries, zip64End);
}

}  // namespace ziptools::testing
