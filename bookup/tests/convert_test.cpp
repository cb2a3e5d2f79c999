/*
 * Checks the conversion at two levels. ConvertEntry is given single entries and compared field by
 * field or, through the Bytes helpers, as encoded bytes. Convert is then run on real files to
 * check the header, the place of each entry and early ends of input.
 */
#include "bookup/convert.h"

#include <gtest/gtest.h>

#include "bookup/tests/version1_fixture.h"
#include "dirfile/directory.h"
#include "platform/dos/error.h"
#include "platform/dos/testing/temp_folder.h"

namespace bookup {
namespace {

using testing::EntryV1;

// Comparing encoded bytes also covers what follows a NUL inside a text field, which a comparison
// of the texts would miss.
std::string Bytes(const dirfile::DirectoryEntry& entry) {
    const dirfile::EntryBytes bytes = dirfile::EncodeEntry(entry);
    return std::string(bytes.begin(), bytes.end());
}

std::string Bytes(const dirfile::DirectoryEntryV1& entry) {
    dirfile::EntryV1Bytes bytes{};
    dirfile::EncodeEntryV1(entry, bytes.data());
    return std::string(bytes.begin(), bytes.end());
}

TEST(ConvertEntry, CopiesSharedFieldsByteForByteAndFillsTheNewOnes) {
    // 9600 baud, protocol 10 and emulation 3 all have a different value in the new entry, so a
    // plain copy of any of them would show.
    dirfile::DirectoryEntryV1 old = EntryV1("NIGHTHAWK BBS", "1-212-555-0101", 9600, 10, 3);
    old.Name.bytes[20] = 'x';  // after the NUL: carried along unchanged
    old.PhoneNumber.bytes[18] = 'y';
    old.Script.bytes[7] = 'z';
    const std::string in = Bytes(old);
    const std::string out = Bytes(ConvertEntry(old));

    ASSERT_EQ(out.size(), 114u);
    EXPECT_EQ(out.substr(0, 46), in.substr(0, 46));            // Name, PhoneNumber
    // The length 2 is needed: without it the string would end at the NUL and hold one byte.
    EXPECT_EQ(out.substr(46, 2), std::string("\x04\x00", 2));  // 9600: code 4, then 0
    EXPECT_EQ(out.substr(48, 24), in.substr(48, 24));  // PortSettings, Script, ConnectionInfo
    EXPECT_EQ(out[72], 11);                            // YMODEM-G
    EXPECT_EQ(out[73], 12);                            // HEATH 19
    // The 40 bytes from offset 74 to 114: 1 for Mode, 10 + 1 for Password, 8 + 1 each for
    // MacroFile and KeyboardFile, 1 for Port and 8 + 1 for NoteFile.
    const std::string fill = std::string(1, '\0') + "          " + std::string(1, '\0') +
                             "        " + std::string(1, '\0') + "        " + std::string(2, '\0') +
                             "        " + std::string(1, '\0');
    EXPECT_EQ(out.substr(74), fill);  // Mode, Password, MacroFile, KeyboardFile, Port, NoteFile
}

TEST(ConvertEntry, GivesTheSixVersion1RatesTheirCodesAndAnyOtherRateCode2) {
    const struct {
        std::uint16_t rate;
        std::int16_t code;
    } cases[] = {{300, 0}, {1200, 1}, {2400, 2},  {4800, 3},  {9600, 4},  {19200, 5},
                 {0, 2},   {110, 2},  {14400, 2}, {38400, 2}, {57600, 2}, {65535, 2}};
    for (const auto& c : cases) {
        const std::string out = Bytes(ConvertEntry(EntryV1("A", "1", c.rate)));
        EXPECT_EQ(out[46], c.code) << c.rate;
        EXPECT_EQ(out[47], 0) << c.rate;
    }
    // Sets the two bytes directly, so the byte order is checked without the help of EntryV1: 0x09
    // * 256 + 0x60 = 2400, and 0x4B * 256 = 19200.
    dirfile::DirectoryEntryV1 old;
    old.IntBaudLow = 0x60;  // 2400, low byte first
    old.IntBaudHigh = 0x09;
    EXPECT_EQ(ConvertEntry(old).BaudRate, 2);
    old.IntBaudLow = 0x00;  // 19200
    old.IntBaudHigh = 0x4B;
    EXPECT_EQ(ConvertEntry(old).BaudRate, 5);
}

TEST(ConvertEntry, MapsProtocolCodes) {
    // Just 2 and 10 change in this list. Their new values 5 and 11 are also reached from 5 and 11,
    // so the old code cannot be recovered from the new one.
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {
        {0, 0}, {1, 1}, {2, 5}, {5, 5}, {9, 9}, {10, 11}, {11, 11}, {18, 18}, {200, 200}};
    for (const auto& [old, converted] : cases) {
        EXPECT_EQ(ConvertEntry(EntryV1("A", "1", 2400, old)).Protocol, converted) << int(old);
    }
}

TEST(ConvertEntry, MapsEmulationCodesAndPassesHigherOnes) {
    // The position is the old code: 3 gives 12, and 15, the last one mapped, gives 0.
    const std::uint8_t expected[] = {1, 3, 6, 12, 13, 18, 21, 25, 27, 28, 29, 30, 31, 32, 24, 0};
    for (std::uint8_t old = 0; old < 16; ++old) {
        EXPECT_EQ(ConvertEntry(EntryV1("A", "1", 2400, 0, old)).Emulation, expected[old])
            << int(old);
    }
    // 16 is the first code past the table and has to come through unchanged.
    for (const std::uint8_t old : {16, 32, 33, 255}) {
        EXPECT_EQ(ConvertEntry(EntryV1("A", "1", 2400, 0, old)).Emulation, old) << int(old);
    }
}

TEST(ConvertEntry, ABlankEntryStaysBlank) {
    const dirfile::DirectoryEntry converted = ConvertEntry(dirfile::DirectoryEntryV1{});
    EXPECT_TRUE(dirfile::IsBlank(converted));
    // A blank entry has rate 0, which is none of the six, so it gets code 2 and must still count
    // as blank.
    EXPECT_EQ(converted.BaudRate, 2);
}

class ConvertFile : public ::testing::Test {
  protected:
    // Returns Convert's own result. Both files are local, so they are gone before a test reads
    // NEW.DIR.
    bool Run(const std::string& input) {
        folder.Write("OLD.DIR", input);
        dos::File in;
        dos::File out;
        EXPECT_EQ(in.Open(folder / "OLD.DIR", dos::OpenMode::Read), dos::kOk);
        EXPECT_EQ(out.Open(folder / "NEW.DIR", dos::OpenMode::Create), dos::kOk);
        return Convert(in, out);
    }

    dos::testing::TempFolder folder;
};

TEST_F(ConvertFile, WritesTheHeaderAnd200EntriesIn23050Bytes) {
    const std::string input = testing::SampleDirectory().bytes();
    ASSERT_TRUE(Run(input));
    const std::string output = folder.Read("NEW.DIR");
    ASSERT_EQ(output.size(), dirfile::kDirectorySize);
    EXPECT_EQ(output.substr(0, 250), input.substr(0, 250));
    for (std::size_t n = 0; n < dirfile::kEntryCount; ++n) {
        // Old entries lie 74 bytes apart after the 250-byte header, new ones 114 apart, so entry 1
        // moves from offset 324 to 364.
        const auto* old = reinterpret_cast<const std::uint8_t*>(input.data()) + 250 + 74 * n;
        EXPECT_EQ(output.substr(dirfile::EntryOffset(n), 114),
                  Bytes(ConvertEntry(dirfile::DecodeEntryV1(old))))
            << n;
    }
    const dirfile::DirectoryEntry last =
        dirfile::DecodeEntry(reinterpret_cast<const std::uint8_t*>(output.data()) + 22936);
    EXPECT_EQ(last.Name.Text(), "LAST SLOT");
    EXPECT_EQ(last.BaudRate, 0);
    EXPECT_EQ(last.Emulation, 1);
}

TEST_F(ConvertFile, FailsWhenTheInputEndsEarly) {
    // One byte short of the last entry, then one byte short of the header.
    EXPECT_FALSE(Run(testing::SampleDirectory().bytes().substr(0, 15049)));
    EXPECT_FALSE(Run(std::string(249, 'x')));
}

}  // namespace
}  // namespace bookup
