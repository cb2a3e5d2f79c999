/*
 * Checks the byte layouts of both entry versions and the rules for blank and cleared entries.
 * Random bytes test that nothing is lost in a round trip, while fixed values test that each field
 * lands at its expected offset. Both are needed, since a round trip alone would still pass if two
 * fields were exchanged in the decoder and the encoder alike.
 */
#include "dirfile/entry.h"

#include <gtest/gtest.h>

#include <random>

#include "dirfile/entry_v1.h"

namespace dirfile {
namespace {

// The seed fixes the sequence, so a failing case can be repeated from the seed printed with it.
EntryBytes RandomBytes(unsigned seed) {
    std::mt19937 random(seed);
    EntryBytes bytes{};
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(random());
    }
    return bytes;
}

TEST(DirectoryEntry, EveryByteSurvivesDecodeAndEncode) {
    for (unsigned seed = 0; seed < 50; ++seed) {
        const EntryBytes bytes = RandomBytes(seed);
        // Random bytes include texts with no closing NUL and leftovers after one; these must come
        // back as well, not just the visible text.
        EXPECT_EQ(EncodeEntry(DecodeEntry(bytes.data())), bytes) << seed;
    }
}

TEST(DirectoryEntry, FieldsSitAtTheirOffsets) {
    DirectoryEntry entry;
    entry.Name.Set("ABCDEFGHIJKLMNOPQRSTUVWXYZ");  // 26 characters: only 24 fit
    // This number has 23 characters and 20 fit, so the last one kept is the '5' at offset 25 + 19
    // = 44, with NUL at 45.
    entry.PhoneNumber.Set("1-800-555-0100-12345678");
    entry.BaudRate = 8;
    entry.LastCallDate.Set("12/31/99");
    // 32767 is 0x7FFF, stored low byte first as 0xFF at 70 and 0x7F at 71.
    entry.TotalCalls = 32767;
    entry.Port = 8;
    entry.NoteFile.Set("NOTES");
    const EntryBytes bytes = EncodeEntry(entry);
    EXPECT_EQ(entry.Name.Text(), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(bytes[23], 'X');
    EXPECT_EQ(bytes[24], 0);
    EXPECT_EQ(bytes[44], '5');
    EXPECT_EQ(bytes[45], 0);
    EXPECT_EQ(bytes[46], 8);
    EXPECT_EQ(bytes[47], 0);
    EXPECT_EQ(bytes[61], '1');
    EXPECT_EQ(bytes[69], 0);
    EXPECT_EQ(bytes[70], 0xFF);
    EXPECT_EQ(bytes[71], 0x7F);
    EXPECT_EQ(bytes[104], 8);
    EXPECT_EQ(bytes[105], 'N');
    EntryBytes word{};
    // A high byte of 1 tells the byte order apart: read the other way round, the word would be 1
    // instead of 256.
    word[46] = 0;
    word[47] = 1;
    EXPECT_EQ(DecodeEntry(word.data()).BaudRate, 256);
}

TEST(DirectoryEntry, BlankMeansNameAndNumberBothEmpty) {
    struct Case {
        const char* name;
        const char* number;
        bool blank;
    };
    const Case cases[] = {
        {"", "", true},
        {"", "555-1212", false},
        {"BOARD", "", false},
        {"   ", "", false},
    };
    for (const Case& c : cases) {
        DirectoryEntry entry;
        entry.Name.Set(c.name);
        entry.PhoneNumber.Set(c.number);
        EXPECT_EQ(IsBlank(entry), c.blank) << '"' << c.name << "\" \"" << c.number << '"';
    }
}

TEST(DirectoryEntry, ClearingKeepsTheBytesAfterEachFirstByte) {
    const EntryBytes bytes = RandomBytes(7);
    DirectoryEntry entry = DecodeEntry(bytes.data());
    ClearEntry(entry);
    const EntryBytes cleared = EncodeEntry(entry);
    EXPECT_TRUE(IsBlank(entry));
    // These are the starts of the text fields except LastCallDate at 61, which is rewritten whole.
    // The byte after each start must still be the old random one.
    for (std::size_t offset : {0u, 25u, 52u, 75u, 86u, 95u, 105u}) {
        EXPECT_EQ(cleared[offset], 0) << offset;
        EXPECT_EQ(cleared[offset + 1], bytes[offset + 1]) << offset;
    }
    EXPECT_EQ(entry.LastCallDate.Text(), "00/00/00");
    EXPECT_EQ(cleared[46], 2);
    EXPECT_EQ(cleared[47], 0);
    // Pairs of offset and expected value; the baud word at 46 and 47 is checked just above.
    const std::uint8_t numbers[][2] = {{48, 0}, {49, 8}, {50, 1}, {51, 0}, {70, 0},
                                       {71, 0}, {72, 4}, {73, 6}, {74, 0}, {104, 0}};
    for (const auto& [offset, value] : numbers) {
        EXPECT_EQ(cleared[offset], value) << int(offset);
    }
}

TEST(DirectoryEntryV1, KeepsTheOldLayout) {
    std::array<std::uint8_t, kEntryV1Size> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Multiplying by 7 gives 74 distinct values modulo 256, so any two bytes exchanged by only
        // one direction would show.
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    DirectoryEntryV1 entry = DecodeEntryV1(bytes.data());
    std::array<std::uint8_t, kEntryV1Size> encoded{};
    EncodeEntryV1(entry, encoded.data());
    EXPECT_EQ(encoded, bytes);

    entry.IntBaudLow = 0x00;
    // 0x4B00 is 75 * 256 = 19200.
    entry.IntBaudHigh = 0x4B;
    EXPECT_EQ(entry.Rate(), 19200);
    EXPECT_EQ(entry.PortSettings[0], bytes[48]);
    // The block starts at 61, so its index 10 is offset 71, the high byte of the call count.
    EXPECT_EQ(entry.ConnectionInfo[10], bytes[71]);
    EXPECT_EQ(entry.Protocol, bytes[72]);
    EXPECT_EQ(entry.Emulation, bytes[73]);
}

}  // namespace
}  // namespace dirfile
