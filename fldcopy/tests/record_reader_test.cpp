/*
 * Checks how RecordReader cuts a file into records, at line ends and at kRecordLimit characters.
 * RecordsOf writes the bytes to a file and reads them back through a buffer of a chosen size.
 * Small cases have their records written out; large ones are compared with ReferenceRecords, which
 * works on the whole text at once and so has no buffer edges.
 */
#include "fldcopy/record_reader.h"

#include <gtest/gtest.h>

#include "platform/dos/testing/temp_folder.h"

namespace fldcopy {
namespace {

std::vector<std::string> RecordsOf(std::string_view bytes, std::size_t bufferSize = 1 << 20) {
    dos::testing::TempFolder folder;
    dos::File file;
    EXPECT_EQ(file.Open(folder.Write("in.txt", bytes), dos::OpenMode::Read), 0);
    RecordReader reader(file, bufferSize);
    std::vector<std::string> records;
    std::string_view record;
    while (reader.Next(record)) {
        records.emplace_back(record);
    }
    // Next gives false when the records stop, so the error is checked to tell the end of the file
    // from a failed read.
    EXPECT_EQ(reader.error(), 0);
    return records;
}

// The same reading done the slow and obvious way: translate line ends, then cut.
std::vector<std::string> ReferenceRecords(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Only a CR directly before a line feed is dropped; any other CR is data and counts
        // towards the limit.
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
            text += bytes[i];
        }
    }
    std::vector<std::string> records;
    std::string current;
    for (char c : text) {
        current += c;
        // The line feed counts towards the limit. 510 characters and a line feed make one record,
        // while 511 are cut first, and the line feed then gives an empty record.
        if (c == '\n' || current.size() == kRecordLimit) {
            if (current.back() == '\n') {
                current.pop_back();
            }
            records.push_back(current);
            current.clear();
        }
    }
    if (!current.empty()) {
        records.push_back(current);
    }
    return records;
}

using Records = std::vector<std::string>;

TEST(RecordReader, LinesAndTheirPieces) {
    const std::string x510(510, 'x');
    const std::string x511(511, 'x');
    struct Case {
        std::string bytes;
        Records records;
    };
    const Case cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"abc\r\nde\r\n", {"abc", "de"}},
        {"abc\nde\n", {"abc", "de"}},
        {"a\rb\r\r\n", {"a\rb\r"}},
        {"last", {"last"}},
        {"cr at end\r", {"cr at end\r"}},
        {x510 + "\r\n", {x510}},
        {x511 + "\r\n", {x511, ""}},
        {x511 + "\n", {x511, ""}},
        {x511, {x511}},
        {x511 + "y", {x511, "y"}},
        {x510 + "\r" + "z\n", {x510 + "\r", "z"}},
        {std::string(1100, 'x') + "\n", {x511, x511, std::string(78, 'x')}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordsOf(c.bytes), c.records) << c.bytes.size();
    }
}

TEST(RecordReader, ReadsAcrossItsBufferLikeTheSlowWay) {
    std::string bytes;
    unsigned seed = 7;
    // The text passes three times the default buffer of 1 << 20 bytes. The fixed seed makes each
    // run use the same lengths and line ends.
    while (bytes.size() < 3'500'000) {
        seed = seed * 1103515245 + 12345;
        const std::size_t length = (seed >> 8) % 1300;
        bytes.append(length, static_cast<char>('a' + length % 26));
        bytes += (seed >> 20) % 3 == 0 ? "\n" : (seed >> 20) % 3 == 1 ? "\r\n" : "\r";
    }
    EXPECT_EQ(RecordsOf(bytes), ReferenceRecords(bytes));
}

TEST(RecordReader, TheSmallestBuffersGiveTheSameRecords) {
    std::string bytes;
    for (int length = 0; length < 1200; length += 37) {
        bytes += std::string(static_cast<std::size_t>(length), 'x') + (length % 2 ? "\r\n" : "\n");
        // This CR goes before the next line's text, where it must be kept, and the last one ends
        // the file.
        bytes += "\r";
    }
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1024}, std::size_t{1025}, std::size_t{1500}}) {
        EXPECT_EQ(RecordsOf(bytes, size), ReferenceRecords(bytes)) << size;
    }
}

TEST(RecordReader, ALineLongerThanTheBufferComesInPieces) {
    std::string bytes(3 * 1024 * 1024 + 17, 'q');
    // 4099 is 8 * 511 + 11, so each CR falls 11 places further along its record than the one
    // before. The first, at index 510, is the last character of the first record.
    for (std::size_t i = 510; i < bytes.size(); i += 4099) {
        bytes[i] = '\r';
    }
    bytes += "\r\n";
    EXPECT_EQ(RecordsOf(bytes), ReferenceRecords(bytes));
}

}  // namespace
}  // namespace fldcopy
