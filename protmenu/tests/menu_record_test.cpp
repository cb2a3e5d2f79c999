/*
 * Checks the byte layout of one menu record by encoding, decoding and both in turn. A record is a
 * key byte followed by four texts, each a length byte and a field of fixed size: 20 characters for
 * the name, 25 for the directory, 12 for the program and 80 for the parameters. Both directions
 * must hold a text to its field, whatever length they are given.
 */
#include "protmenu/menu_record.h"

#include <gtest/gtest.h>

namespace protmenu {
namespace {

TEST(MenuRecord, FieldsSitAtTheirOffsets) {
    const MenuRecord record{'z', "Zephyr", "C:\\PROTO", "ZEPH.EXE", "-r ?"};
    const RecordBytes bytes = EncodeRecord(record);
    EXPECT_EQ(bytes[0], 'z');
    EXPECT_EQ(bytes[1], 6);
    EXPECT_EQ(bytes[2], 'Z');
    EXPECT_EQ(bytes[22], 8);
    EXPECT_EQ(bytes[23], 'C');
    EXPECT_EQ(bytes[48], 8);
    EXPECT_EQ(bytes[49], 'Z');
    EXPECT_EQ(bytes[61], 4);
    // The parameters' text starts at 62, after its length byte at 61, so the fourth character of
    // "-r ?" is at 65.
    EXPECT_EQ(bytes[65], '?');
    EXPECT_EQ(DecodeRecord(bytes.data()), record);
}

TEST(MenuRecord, BytesAfterATextAreIgnored) {
    RecordBytes bytes{};
    // Every byte is a visible character, so reading past a length would lengthen the text and be
    // noticed.
    bytes.fill('x');
    bytes[0] = 'a';
    bytes[1] = 3;
    bytes[22] = 0;
    bytes[48] = 12;
    bytes[61] = 80;
    const MenuRecord record = DecodeRecord(bytes.data());
    EXPECT_EQ(record.name, "xxx");
    EXPECT_EQ(record.directory, "");
    EXPECT_EQ(record.program, std::string(12, 'x'));
    EXPECT_EQ(record.parameters, std::string(80, 'x'));
}

TEST(MenuRecord, ALengthBeyondItsFieldStopsAtTheField) {
    RecordBytes bytes{};
    bytes.fill('n');
    bytes[1] = 200;   // name: 20 characters at most, then the directory's length byte
    bytes[22] = 'n';  // 110: more than the directory's 25
    bytes[48] = 255;
    bytes[61] = 255;  // would run 174 bytes past the record's end
    const MenuRecord record = DecodeRecord(bytes.data());
    EXPECT_EQ(record.name, std::string(20, 'n'));
    EXPECT_EQ(record.directory, std::string(25, 'n'));
    EXPECT_EQ(record.program, std::string(12, 'n'));
    EXPECT_EQ(record.parameters, std::string(80, 'n'));
}

TEST(MenuRecord, LongTextsAreCutToTheirFields) {
    const MenuRecord record{'a', std::string(30, 'N'), std::string(30, 'D'), std::string(30, 'P'),
                            std::string(90, 'T')};
    // The length bytes must hold the shortened sizes as well: a name of 30 is stored as 20, or the
    // texts read back would not match their fields.
    const MenuRecord back = DecodeRecord(EncodeRecord(record).data());
    EXPECT_EQ(back.name.size(), 20u);
    EXPECT_EQ(back.directory.size(), 25u);
    EXPECT_EQ(back.program.size(), 12u);
    EXPECT_EQ(back.parameters.size(), 80u);
}

}  // namespace
}  // namespace protmenu
