/*
 * Checks how AppendRecordLine cuts a record into seven fields by column and joins them with
 * commas. LineOf gives the line of one record on its own, and the table compares it with lines
 * written out by hand. A last test checks that text already in the output string stays.
 */
#include "fldcopy/fields.h"

#include <gtest/gtest.h>

namespace fldcopy {
namespace {

std::string LineOf(std::string_view record) {
    std::string out;
    AppendRecordLine(record, out);
    return out;
}

// 77 characters, one letter per field so the cuts show.
const std::string kFull = std::string(25, 'a') + std::string(8, 'b') + std::string(10, 'c') +
                          std::string(10, 'd') + std::string(9, 'e') + std::string(8, 'f') +
                          std::string(7, 'g');
// The widths 25, 8, 10, 10, 9, 8 and 7 add up to 77. The first and last fields stand in quotes,
// the five between them do not.
const std::string kFullLine = "\"" + std::string(25, 'a') + "\"," + std::string(8, 'b') + "," +
                              std::string(10, 'c') + "," + std::string(10, 'd') + "," +
                              std::string(9, 'e') + "," + std::string(8, 'f') + ",\"" +
                              std::string(7, 'g') + "\"\r\n";

TEST(Fields, RecordsBecomeSevenCommaDelimitedFields) {
    struct Case {
        std::string record;
        std::string line;
    };
    // Short records leave the later fields empty but keep their commas, and characters past the
    // 77th are dropped. Spaces, commas and quotes inside a field go out unchanged. With 70 dots
    // the first six fields are full, so "end" lands in the seventh.
    const Case cases[] = {
        {"", "\"\",,,,,,\"\"\r\n"},
        {"abc", "\"abc\",,,,,,\"\"\r\n"},
        {kFull, kFullLine},
        {kFull + "XYZ", kFullLine},
        {std::string(511, 'x'), "\"" + std::string(25, 'x') + "\"," + std::string(8, 'x') + "," +
                                    std::string(10, 'x') + "," + std::string(10, 'x') + "," +
                                    std::string(9, 'x') + "," + std::string(8, 'x') + ",\"" +
                                    std::string(7, 'x') + "\"\r\n"},
        {"Blue Heron BBS           2400", "\"Blue Heron BBS           \",2400,,,,,\"\"\r\n"},
        {std::string(25, 'a') + "  24  ", "\"" + std::string(25, 'a') + "\",  24  ,,,,,\"\"\r\n"},
        {std::string(25, 'n') + "a,\"b", "\"" + std::string(25, 'n') + "\",a,\"b,,,,,\"\"\r\n"},
        {std::string(70, '.') + "end", std::string("\"") + std::string(25, '.') + "\"," +
                                           std::string(8, '.') + "," + std::string(10, '.') + "," +
                                           std::string(10, '.') + "," + std::string(9, '.') + "," +
                                           std::string(8, '.') + ",\"end\"\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineOf(c.record), c.line) << c.record;
    }
}

TEST(Fields, LinesAppendToWhatIsThere) {
    std::string out = "first\r\n";
    AppendRecordLine("x", out);
    EXPECT_EQ(out, "first\r\n\"x\",,,,,,\"\"\r\n");
}

}  // namespace
}  // namespace fldcopy
