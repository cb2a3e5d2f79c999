/*
 * Checks the fields of a directory one by one and overwrites those that break their rule, leaving
 * valid values as they are. RepairDirectory covers the dialing codes as well as the entries, blank
 * ones included. The fields do not depend on each other, so the order of the checks does not
 * matter.
 */
#include "odx/core/repair.h"

#include <algorithm>
#include <cstdint>

#include "dirfile/codes.h"

namespace odx {
namespace {

template <std::size_t Width>
void CutOverlong(dirfile::TextField<Width>& field) {
    // A full field of nine bytes, "ABCDEFGHI", becomes "ABCDEFGH"; a NUL anywhere in the field
    // leaves it untouched.
    if (std::find(field.bytes.begin(), field.bytes.end(), 0) == field.bytes.end()) {
        field.bytes[Width - 1] = 0;
    }
}

// Byte codes are compared as signed values.
bool InRange(std::uint8_t code, int highest) {
    // A byte of 200 reads as -56 here and is refused by the lower bound.
    const int value = static_cast<std::int8_t>(code);
    return value >= 0 && value <= highest;
}

void Limit(std::uint8_t& code, int highest, std::uint8_t repaired) {
    if (!InRange(code, highest)) {
        code = repaired;
    }
}

void EitherOr(std::uint8_t& value, std::uint8_t first, std::uint8_t second, std::uint8_t repaired) {
    if (value != first && value != second) {
        value = repaired;
    }
}

}  // namespace

void RepairEntry(dirfile::DirectoryEntry& entry) {
    CutOverlong(entry.Name);
    CutOverlong(entry.PhoneNumber);
    if (entry.BaudRate < 0 || entry.BaudRate > dirfile::kMaxBaudCode) {
        entry.BaudRate = 0;
    }
    Limit(entry.Parity, dirfile::kMaxParityCode, 0);
    EitherOr(entry.DataBits, 7, 8, 8);
    EitherOr(entry.StopBits, 0, 1, 1);
    EitherOr(entry.Duplex, 0, 1, 0);
    CutOverlong(entry.Script);
    CutOverlong(entry.LastCallDate);
    // The type is spelled out because the field and the literal 0 differ in type, which std::max
    // cannot deduce from.
    entry.TotalCalls = std::max<std::int16_t>(entry.TotalCalls, 0);
    Limit(entry.Protocol, dirfile::kMaxProtocolCode, 3);
    Limit(entry.Emulation, dirfile::kMaxEmulationCode, 6);
    EitherOr(entry.Mode, 0, 1, 0);
    CutOverlong(entry.Password);
    CutOverlong(entry.MacroFile);
    CutOverlong(entry.KeyboardFile);
    Limit(entry.Port, dirfile::kMaxPortCode, 0);
    CutOverlong(entry.NoteFile);
}

void RepairDirectory(dirfile::DialingDirectory& directory) {
    for (dirfile::DialingCode& code : directory.codes.codes) {
        CutOverlong(code);
    }
    for (dirfile::DirectoryEntry& entry : directory.entries) {
        RepairEntry(entry);
    }
}

}  // namespace odx
