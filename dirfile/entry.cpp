/*
 * Translates between the 114 bytes of an entry on disk and the DirectoryEntry struct, and supplies
 * the values of an empty slot. Decoding and encoding walk the same offset table field by field, so
 * a field added or moved has to change in the table and in both directions. Codes are carried over
 * as they stand, without range checks, which lets unknown values survive a load and save.
 */
#include "dirfile/entry.h"

namespace dirfile {
namespace {

// Field offsets within an entry.
constexpr std::size_t kName = 0;
// Each offset is the previous one plus that field's size: 25 name bytes put the number at 25, and
// its 21 bytes put the baud word at 46. The last field ends at 105 + 9 = 114, the entry size.
constexpr std::size_t kPhoneNumber = 25;
constexpr std::size_t kBaudRate = 46;
constexpr std::size_t kParity = 48;
constexpr std::size_t kDataBits = 49;
constexpr std::size_t kStopBits = 50;
constexpr std::size_t kDuplex = 51;
constexpr std::size_t kScript = 52;
constexpr std::size_t kLastCallDate = 61;
constexpr std::size_t kTotalCalls = 70;
constexpr std::size_t kProtocol = 72;
constexpr std::size_t kEmulation = 73;
constexpr std::size_t kMode = 74;
constexpr std::size_t kPassword = 75;
constexpr std::size_t kMacroFile = 86;
constexpr std::size_t kKeyboardFile = 95;
constexpr std::size_t kPort = 104;
constexpr std::size_t kNoteFile = 105;

}  // namespace

DirectoryEntry DecodeEntry(const std::uint8_t* at) {
    DirectoryEntry entry;
    entry.Name.Decode(at + kName);
    entry.PhoneNumber.Decode(at + kPhoneNumber);
    // Words are stored low byte first: bytes 0 and 1 in that order give 256.
    entry.BaudRate = ReadWord(at + kBaudRate);
    entry.Parity = at[kParity];
    entry.DataBits = at[kDataBits];
    entry.StopBits = at[kStopBits];
    entry.Duplex = at[kDuplex];
    entry.Script.Decode(at + kScript);
    entry.LastCallDate.Decode(at + kLastCallDate);
    entry.TotalCalls = ReadWord(at + kTotalCalls);
    entry.Protocol = at[kProtocol];
    entry.Emulation = at[kEmulation];
    entry.Mode = at[kMode];
    entry.Password.Decode(at + kPassword);
    entry.MacroFile.Decode(at + kMacroFile);
    entry.KeyboardFile.Decode(at + kKeyboardFile);
    entry.Port = at[kPort];
    entry.NoteFile.Decode(at + kNoteFile);
    return entry;
}

// The caller provides room for 114 bytes at the target; the overload below does so with an array
// of that size.
void EncodeEntry(const DirectoryEntry& entry, std::uint8_t* at) {
    entry.Name.Encode(at + kName);
    entry.PhoneNumber.Encode(at + kPhoneNumber);
    WriteWord(at + kBaudRate, entry.BaudRate);
    at[kParity] = entry.Parity;
    at[kDataBits] = entry.DataBits;
    at[kStopBits] = entry.StopBits;
    at[kDuplex] = entry.Duplex;
    entry.Script.Encode(at + kScript);
    entry.LastCallDate.Encode(at + kLastCallDate);
    WriteWord(at + kTotalCalls, entry.TotalCalls);
    at[kProtocol] = entry.Protocol;
    at[kEmulation] = entry.Emulation;
    at[kMode] = entry.Mode;
    entry.Password.Encode(at + kPassword);
    entry.MacroFile.Encode(at + kMacroFile);
    entry.KeyboardFile.Encode(at + kKeyboardFile);
    at[kPort] = entry.Port;
    entry.NoteFile.Encode(at + kNoteFile);
}

EntryBytes EncodeEntry(const DirectoryEntry& entry) {
    EntryBytes bytes{};
    EncodeEntry(entry, bytes.data());
    return bytes;
}

bool IsBlank(const DirectoryEntry& entry) {
    // A name of spaces alone counts as content, so such an entry is not blank.
    return entry.Name.Empty() && entry.PhoneNumber.Empty();
}

void ClearEntry(DirectoryEntry& entry) {
    entry.Name.bytes[0] = 0;
    entry.PhoneNumber.bytes[0] = 0;
    entry.BaudRate = 2;
    entry.Parity = 0;
    entry.DataBits = 8;
    entry.StopBits = 1;
    entry.Duplex = 0;
    entry.Script.bytes[0] = 0;
    // Eight characters and the closing NUL fill all 9 bytes, so nothing of the old date remains,
    // unlike in the other texts.
    entry.LastCallDate.Set(kNoCallDate);
    entry.TotalCalls = 0;
    // The numbers set here repeat the member defaults of DirectoryEntry; change both together, or
    // new and cleared entries will differ.
    entry.Protocol = 4;
    entry.Emulation = 6;
    entry.Mode = 0;
    entry.Password.bytes[0] = 0;
    entry.MacroFile.bytes[0] = 0;
    entry.KeyboardFile.bytes[0] = 0;
    entry.Port = 0;
    entry.NoteFile.bytes[0] = 0;
}

}  // namespace dirfile
