/*
 * Moves the directory through memory one record at a time with sequential reads and writes, so a
 * failure midway leaves a partial output for the caller to discard.
 */
#include "bookup/convert.h"

#include "dirfile/directory.h"
#include "platform/dos/error.h"

namespace bookup {
namespace {

// A read that succeeds but ends early also counts as failure, so no half-filled record is
// converted.
bool ReadAll(dos::File& file, void* buffer, std::size_t size) {
    std::size_t got = 0;
    return file.Read(buffer, size, got) == dos::kOk && got == size;
}

}  // namespace

bool CopyLDCodes(dos::File& in, dos::File& out) {
    std::uint8_t DialingCodes[dirfile::kHeaderSize];
    return ReadAll(in, DialingCodes, sizeof DialingCodes) &&
           out.Write(DialingCodes, sizeof DialingCodes) == dos::kOk;
}

bool Convert(dos::File& in, dos::File& out) {
    if (!CopyLDCodes(in, out)) {
        return false;
    }
    // A 15050-byte input holds (15050 - 250) / 74 = 200 entries, giving 250 + 200 * 114 = 23050
    // bytes.
    for (std::size_t EntryNumber = 1; EntryNumber <= dirfile::kEntryCount; ++EntryNumber) {
        dirfile::EntryV1Bytes old{};
        if (!ReadAll(in, old.data(), old.size())) {
            return false;
        }
        const dirfile::EntryBytes converted =
            dirfile::EncodeEntry(dirfile::ConvertEntry(dirfile::DecodeEntryV1(old.data())));
        if (out.Write(converted.data(), converted.size()) != dos::kOk) {
            return false;
        }
    }
    return true;
}

}  // namespace bookup
