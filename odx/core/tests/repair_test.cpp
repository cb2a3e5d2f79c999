/*
 * Checks that out-of-range values in a directory entry are replaced and that all other bytes
 * survive. Each table row lays raw bytes over one field of a valid encoded entry, which is then
 * decoded, repaired and encoded again, so the comparison covers the whole entry and not just the
 * field. A second test runs the repair over a whole directory, including its dialing codes.
 */
#include "odx/core/repair.h"

#include <gtest/gtest.h>

#include <vector>

namespace odx {
namespace {

using Bytes = std::vector<std::uint8_t>;

// `count` must be at least 1, because back() needs an element. Ended(25, 'A', 0) gives 24 letters
// and a closing zero.
Bytes Ended(std::size_t count, std::uint8_t byte, std::uint8_t last) {
    Bytes bytes(count, byte);
    bytes.back() = last;
    return bytes;
}

// A valid entry: every field in range, every text ended inside its field.
dirfile::EntryBytes ValidEntry() {
    // ClearEntry has to come before the texts are set, since it gives the remaining fields their
    // starting values and would wipe a name set earlier.
    dirfile::DirectoryEntry entry;
    dirfile::ClearEntry(entry);
    entry.Name.Set("AURORA BBS");
    entry.PhoneNumber.Set("555-0100");
    return dirfile::EncodeEntry(entry);
}

// `offset` counts bytes from the start of the encoded entry. `stored` and `repaired` must have the
// same length so that both cover the same bytes.
struct Case {
    const char* field;
    std::size_t offset;
    Bytes stored;
    Bytes repaired;
};

TEST(RepairEntry, PutsEachFieldInRangeAndLeavesTheRestAlone) {
    // Rows sit on both sides of each limit, such as 8 kept and 9 replaced for BaudRate. Two-byte
    // values are stored low byte first, so {0, 1} is 256; its low byte alone would pass as 0. The
    // replacement is not zero everywhere: DataBits becomes 8, StopBits 1, Protocol 3 and Emulation
    // 6, although StopBits 0 and Protocol 0 are themselves accepted.
    const Case cases[] = {
        {"Name too long", 0, Bytes(25, 'A'), Ended(25, 'A', 0)},
        {"Name of 24", 0, Ended(25, 'A', 0), Ended(25, 'A', 0)},
        {"PhoneNumber too long", 25, Bytes(21, '5'), Ended(21, '5', 0)},
        {"BaudRate 9", 46, {9, 0}, {0, 0}},
        {"BaudRate 8", 46, {8, 0}, {8, 0}},
        {"BaudRate 256", 46, {0, 1}, {0, 0}},
        {"BaudRate -1", 46, {0xFF, 0xFF}, {0, 0}},
        {"Parity 5", 48, {5}, {0}},
        {"Parity 4", 48, {4}, {4}},
        {"Parity 128", 48, {0x80}, {0}},
        {"DataBits 6", 49, {6}, {8}},
        {"DataBits 7", 49, {7}, {7}},
        {"DataBits 9", 49, {9}, {8}},
        {"StopBits 2", 50, {2}, {1}},
        {"StopBits 0", 50, {0}, {0}},
        {"Duplex 2", 51, {2}, {0}},
        {"Duplex 1", 51, {1}, {1}},
        {"Script too long", 52, Bytes(9, 'S'), Ended(9, 'S', 0)},
        {"LastCallDate too long", 61, Bytes(9, '1'), Ended(9, '1', 0)},
        {"TotalCalls -1", 70, {0xFF, 0xFF}, {0, 0}},
        {"TotalCalls 32767", 70, {0xFF, 0x7F}, {0xFF, 0x7F}},
        {"Protocol 19", 72, {19}, {3}},
        {"Protocol 18", 72, {18}, {18}},
        {"Protocol 0", 72, {0}, {0}},
        {"Protocol 200", 72, {200}, {3}},
        {"Emulation 33", 73, {33}, {6}},
        {"Emulation 32", 73, {32}, {32}},
        {"Emulation 200", 73, {200}, {6}},
        {"Mode 2", 74, {2}, {0}},
        {"Mode 1", 74, {1}, {1}},
        {"Password too long", 75, Bytes(11, 'P'), Ended(11, 'P', 0)},
        {"MacroFile too long", 86, Bytes(9, 'M'), Ended(9, 'M', 0)},
        {"KeyboardFile too long", 95, Bytes(9, 'K'), Ended(9, 'K', 0)},
        {"Port 9", 104, {9}, {0}},
        {"Port 8", 104, {8}, {8}},
        {"Port 255", 104, {0xFF}, {0}},
        {"NoteFile too long", 105, Bytes(9, 'N'), Ended(9, 'N', 0)},
    };
    for (const Case& c : cases) {
        dirfile::EntryBytes bytes = ValidEntry();
        std::copy(c.stored.begin(), c.stored.end(), bytes.begin() + c.offset);
        // The expected bytes are copied after the bad value went in, then corrected in that one
        // place. A repair that touched a neighbouring field would fail the comparison.
        dirfile::EntryBytes expected = bytes;
        std::copy(c.repaired.begin(), c.repaired.end(), expected.begin() + c.offset);

        dirfile::DirectoryEntry entry = dirfile::DecodeEntry(bytes.data());
        RepairEntry(entry);
        EXPECT_EQ(dirfile::EncodeEntry(entry), expected) << c.field;
    }
}

TEST(RepairDirectory, CutsOverlongDialingCodesAndRepairsEveryEntry) {
    dirfile::DialingDirectory directory;
    // Filling all 25 bytes leaves no room for the closing zero. The repair gives up the last byte
    // for it, and 24 nines remain.
    directory.codes.codes[3].bytes.fill('9');
    directory.codes.codes[4].Set("1-");
    // The last record is the one damaged, so a loop that stopped early would be noticed.
    directory.entries[199].Emulation = 200;
    RepairDirectory(directory);
    EXPECT_EQ(directory.codes.codes[3].Text(), std::string(24, '9'));
    EXPECT_EQ(directory.codes.codes[3].bytes[24], 0);
    EXPECT_EQ(directory.codes.codes[4].Text(), "1-");
    EXPECT_EQ(directory.entries[199].Emulation, 6);
}

}  // namespace
}  // namespace odx
