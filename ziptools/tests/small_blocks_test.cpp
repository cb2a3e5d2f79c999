// The walk finds the same entries, lines, newest stamp and end whatever the size of the blocks
// it reads, so wherever they end: within a header, a name, an extra field, the data or a data
// descriptor, and wherever the newest stamp's loop over the entries of a block must stop.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/testing/temp_folder.h"
#include "ziptools/newest_key.h"
#include "ziptools/tests/test_files.h"
#include "ziptools/tests/zip_builder.h"
#include "ziptools/zip_reader.h"

namespace ziptools {
namespace {

using testing::Archive;
using testing::FixtureEntry;
using Strings = std::vector<std::string>;

// Archives whose entries end, need the central directory or stop the walk in every way the
// reader knows, with data that looks like headers where a wrong block would be read as one.
std::vector<std::string> TrickyArchives() {
    const std::string headerLike = testing::LocalRecord({.name = "JUNK", .date = 0xBCF5});
    std::vector<FixtureEntry> many;
    for (int i = 0; i < 12; ++i) {
        many.push_back({.name = "E" + std::to_string(i),
                        .data = std::string(i * 7, 'a' + i),
                        .date = dos::PackDate(1990 + (i * 5) % 12, 1 + i, 1 + i)});
    }
    const FixtureEntry descriptor{
        .name = "DD", .data = headerLike, .descriptor = testing::Descriptor{}};
    const FixtureEntry zip64{
        .name = "Z64",
        .data = headerLike,
        .compressedSize = -1,
        .uncompressedSize = -1,
        .extra = testing::Zip64Extra(headerLike.size(), headerLike.size()),
        .centralExtra = testing::Zip64Extra(headerLike.size(), headerLike.size())};
    const FixtureEntry large{.name = "LARGE", .data = std::string(300, 'L') + headerLike};
    const FixtureEntry named{.name = std::string(300, 'N'), .data = "n", .extra = "extra"};
    std::vector<FixtureEntry> mixed = many;
    mixed.insert(mixed.begin() + 3, descriptor);
    mixed.insert(mixed.begin() + 6, large);
    mixed.insert(mixed.begin() + 8, zip64);
    mixed.insert(mixed.begin() + 10, named);
    const std::string whole = Archive(mixed);
    return {
        Archive(many),
        whole,
        whole.substr(0, whole.size() / 2),                                 // cut inside an entry
        Archive(many).substr(0, 400) + std::string(64, '\0'),              // junk after the entries
        testing::LocalRecord(descriptor) + testing::LocalRecord(many[1]),  // no directory
        Archive({{.name = "ZERO", .date = 0, .time = 0}}),  // newest, and the least stamp
    };
}

std::string NewestWith(const std::string& path, std::size_t blockSize) {
    ZipReader reader(blockSize);
    reader.OpenArchive(path);
    const std::optional<dos::PackedDateTime> newest = reader.NewestStamp();
    EXPECT_FALSE(reader.fault());
    return newest ? KeyOfStamp(*newest) : std::string(kNoEntryKey);
}

std::string NewestOf(const Strings& lines) {
    std::string newest(kNoEntryKey);
    for (const std::string& line : lines) {
        newest = std::max(newest, KeyFromLine(line));
    }
    return newest;
}

TEST(SmallBlocks, TheWalkFindsWhatItFindsInWholeBlocks) {
    dos::testing::TempFolder folder;
    for (const std::string& bytes : TrickyArchives()) {
        const std::string path = folder.Write("T.ZIP", bytes);
        const Strings expected = testing::WalkToDirectory(path, ArchiveStream::kBlockSize);
        ASSERT_GT(expected.size(), 1u);
        for (std::size_t block = 1; block <= 80; ++block) {
            ASSERT_EQ(testing::WalkToDirectory(path, block), expected)
                << bytes.size() << " bytes, blocks of " << block;
            ASSERT_EQ(NewestWith(path, block), NewestOf(expected))
                << bytes.size() << " bytes, blocks of " << block;
        }
    }
}

TEST(SmallBlocks, TheWalkReadsOnPastTheLengthSeenAtTheOpen) {
    // The archive grows after it was opened; the walk meets the header written then, and the
    // entry whose data reaches past the length it saw is the last.
    std::vector<FixtureEntry> entries;
    for (int i = 0; i < 20; ++i) {
        entries.push_back({.name = "E" + std::to_string(i), .data = std::string(10, 'e')});
    }
    const std::string whole = Archive(entries);
    const std::size_t first = testing::LocalRecord(entries[0]).size() * 10;
    dos::testing::TempFolder folder;
    const std::string path = folder.Write("T.ZIP", whole.substr(0, first));
    ZipReader reader(16);
    ASSERT_EQ(reader.OpenArchive(path), kHeaderReady);
    folder.Write("T.ZIP", whole);
    Strings lines;
    while (reader.status() == kHeaderReady) {
        lines.push_back(reader.NextEntry());
    }
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[10].substr(48), "E10");
    EXPECT_EQ(lines[11], "");
}

}  // namespace
}  // namespace ziptools
