#pragma once
// Turning a version-1 entry into a version-2 entry, field by field in file order, and a whole
// version-1 file into a version-2 directory.

#include <cstdint>
#include <string_view>

#include "dirfile/directory.h"
#include "dirfile/entry.h"
#include "dirfile/entry_v1.h"

namespace dirfile {

// The baud code given to a line speed that has no version-2 code: 2 (2400), the rate of a blank
// entry, so that a blank version-1 entry (rate 0) comes out with the blank-entry value.
constexpr std::int16_t kUnknownRateCode = 2;

void NameNumber(const DirectoryEntryV1& in, DirectoryEntry& out);
// 300, 1200, 2400, 4800, 9600 and 19200 get their codes 0 to 5; any other rate kUnknownRateCode.
void ProcessBaud(const DirectoryEntryV1& in, DirectoryEntry& out);
void PortSet(const DirectoryEntryV1& in, DirectoryEntry& out);
void ScriptName(const DirectoryEntryV1& in, DirectoryEntry& out);
void ConnectInfo(const DirectoryEntryV1& in, DirectoryEntry& out);
void ConvertProtocol(const DirectoryEntryV1& in, DirectoryEntry& out);
void ConvertEmulation(const DirectoryEntryV1& in, DirectoryEntry& out);
// The fields after Mode that version 1 lacks: texts of spaces, the default port.
void FillOutFields(DirectoryEntry& out);

DirectoryEntry ConvertEntry(const DirectoryEntryV1& in);

// Decodes kDirectoryV1Size bytes: the dialing codes as they stand, each entry converted.
DialingDirectory ConvertDirectoryV1(std::string_view bytes);

}  // namespace dirfile
