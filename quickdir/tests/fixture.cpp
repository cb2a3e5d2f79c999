/*
 * Builds the entries and byte strings the tests start from: one fully filled entry, a whole
 * encoded directory, and a run of patterned bytes.
 */
#include "quickdir/tests/fixture.h"

#include "dirfile/directory.h"

namespace quickdir::testing {

dirfile::DirectoryEntry FullEntry() {
    dirfile::DirectoryEntry entry;
    entry.Name.Set("MIDNIGHT OIL");
    entry.PhoneNumber.Set("1-212-555-0105");
    entry.BaudRate = 5;
    entry.Parity = 2;
    entry.DataBits = 7;
    entry.StopBits = 0;
    entry.Duplex = 1;
    entry.Script.Set("OIL");
    entry.LastCallDate.Set("01/02/93");
    entry.TotalCalls = 1234;
    entry.Protocol = 14;
    entry.Emulation = 32;
    entry.Mode = 1;
    entry.Password.Set("lamp");
    entry.MacroFile.Set("OILMAC");
    entry.KeyboardFile.Set("OILKEY");
    entry.Port = 8;
    entry.NoteFile.Set("OILNOTES");
    return entry;
}

std::string DirectoryBytes(const std::vector<dirfile::DirectoryEntry>& entries) {
    dirfile::DialingDirectory directory;
    directory.codes.codes[0].Set("ATDT");
    // Clearing runs before the copy below, so slots past `entries` encode as blank ones; `entries`
    // must not outnumber the directory's slots.
    for (auto& entry : directory.entries) {
        dirfile::ClearEntry(entry);
    }
    for (size_t n = 0; n < entries.size(); ++n) {
        directory.entries[n] = entries[n];
    }
    return dirfile::EncodeDirectory(directory);
}

std::string PatternBytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        // The cast keeps the low byte: 11, 48, 85 and so on, repeating after 256 bytes since 37 is
        // odd.
        bytes[i] = static_cast<char>(i * 37 + 11);
    }
    return bytes;
}

}  // namespace quickdir::testing
