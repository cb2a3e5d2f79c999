#pragma once
// Turning a version-1 directory into a version-2 one: the header unchanged, then each 74-byte
// entry into a 114-byte entry, field by field in file order.

#include "dirfile/entry.h"
#include "dirfile/entry_v1.h"
#include "platform/dos/file.h"

namespace bookup {

// The baud code given to a line speed that has no version-2 code: 2 (2400), the rate of a blank
// entry, so that a blank version-1 entry (rate 0) comes out with the blank-entry value.
constexpr std::int16_t kUnknownRateCode = 2;

void NameNumber(const dirfile::DirectoryEntryV1& in, dirfile::DirectoryEntry& out);
// 300, 1200, 2400, 4800, 9600 and 19200 get their codes 0 to 5; any other rate kUnknownRateCode.
void ProcessBaud(const dirfile::DirectoryEntryV1& in, dirfile::DirectoryEntry& out);
void PortSet(const dirfile::DirectoryEntryV1& in, dirfile::DirectoryEntry& out);
void ScriptName(const dirfile::DirectoryEntryV1& in, dirfile::DirectoryEntry& out);
void ConnectInfo(const dirfile::DirectoryEntryV1& in, dirfile::DirectoryEntry& out);
void ConvertProtocol(const dirfile::DirectoryEntryV1& in, dirfile::DirectoryEntry& out);
void ConvertEmulation(const dirfile::DirectoryEntryV1& in, dirfile::DirectoryEntry& out);
// The fields after Mode that version 1 lacks: texts of spaces, the default port.
void FillOutFields(dirfile::DirectoryEntry& out);

dirfile::DirectoryEntry ConvertEntry(const dirfile::DirectoryEntryV1& in);

// Copies the 250 bytes of dialing codes; false when they cannot be read or written.
bool CopyLDCodes(dos::File& in, dos::File& out);

// Writes the whole version-2 file from the version-1 file, one entry at a time, from where
// both files stand. False when a read comes up short or a write fails.
bool Convert(dos::File& in, dos::File& out);

}  // namespace bookup
