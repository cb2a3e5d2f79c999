/*
 * Maps a whole directory between file bytes and DialingDirectory: the dialing codes first, then
 * each entry at EntryOffset(n). Encoding uses the same offsets as decoding, so both must change
 * together.
 */
#include "dirfile/directory.h"

namespace dirfile {

void DialingCodes::Decode(const std::uint8_t* at) {
    for (std::size_t i = 0; i < kDialingCodeCount; ++i) {
        codes[i].Decode(at + i * kDialingCodeSize);
    }
}

void DialingCodes::Encode(std::uint8_t* at) const {
    for (std::size_t i = 0; i < kDialingCodeCount; ++i) {
        codes[i].Encode(at + i * kDialingCodeSize);
    }
}

DialingDirectory DecodeDirectory(std::string_view bytes) {
    // The reads go by fixed offsets and not by bytes.size(), so the caller must pass at least
    // kDirectorySize bytes.
    const auto* at = reinterpret_cast<const std::uint8_t*>(bytes.data());
    DialingDirectory directory;
    directory.codes.Decode(at);
    for (std::size_t n = 0; n < kEntryCount; ++n) {
        directory.entries[n] = DecodeEntry(at + EntryOffset(n));
    }
    return directory;
}

std::string EncodeDirectory(const DialingDirectory& directory) {
    // The string has its full size from the start, because the encoders write in place and cannot
    // grow it.
    std::string bytes(kDirectorySize, '\0');
    auto* at = reinterpret_cast<std::uint8_t*>(bytes.data());
    directory.codes.Encode(at);
    for (std::size_t n = 0; n < kEntryCount; ++n) {
        EncodeEntry(directory.entries[n], at + EntryOffset(n));
    }
    return bytes;
}

}  // namespace dirfile
