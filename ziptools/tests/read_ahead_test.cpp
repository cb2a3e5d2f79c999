// Reading ahead on other threads changes nothing that the walk finds: the same entries, the
// same lines, the same newest stamp, the same end, whatever the blocks, wherever they end, and
// whether the readers come in time or not at all. Blocks read ahead are taken only where they are
// what a read at that moment gives.

#include "ziptools/read_ahead.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos/testing/temp_folder.h"
#include "ziptools/newest_key.h"
#include "ziptools/tests/zip_builder.h"
#include "ziptools/zip_reader.h"

namespace ziptools {
namespace {

using testing::Archive;
using testing::FixtureEntry;
using Strings = std::vector<std::string>;

Strings WalkWith(const std::string& path, const ReadPlan& plan) {
    ZipReader reader(plan);
    reader.OpenArchive(path);
    Strings lines;
    reader.Walk([&] { lines.push_back(reader.NextEntry()); });
    EXPECT_EQ(reader.status(), kCentralDirectory);
    EXPECT_FALSE(reader.fault());
    return lines;
}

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

std::string NewestWith(const std::string& path, const ReadPlan& plan) {
    ZipReader reader(plan);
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

TEST(ReadingAhead, WalksAsTheSequentialWalkWhereverTheBlocksEnd) {
    const ReadPlan plans[] = {
        {.readAheadFrom = 0, .readers = 0, .slots = 3},  // the walk alone takes the ring's blocks
        {.readAheadFrom = 0, .readers = 1, .slots = 2},
        {.readAheadFrom = 0, .readers = 3, .slots = 5},
    };
    dos::testing::TempFolder folder;
    for (const std::string& bytes : TrickyArchives()) {
        const std::string path = folder.Write("T.ZIP", bytes);
        const Strings expected = WalkWith(path, {});
        ASSERT_GT(expected.size(), 1u);
        for (std::size_t block = 1; block <= 80; ++block) {
            for (ReadPlan plan : plans) {
                plan.blockSize = block;
                ASSERT_EQ(WalkWith(path, plan), expected)
                    << bytes.size() << " bytes, blocks of " << block << ", " << plan.readers
                    << " readers";
                ASSERT_EQ(NewestWith(path, plan), NewestOf(expected))
                    << bytes.size() << " bytes, blocks of " << block << ", " << plan.readers
                    << " readers";
            }
        }
    }
}

TEST(ReadingAhead, ReadsOnPastTheLengthSeenAtTheOpen) {
    // The archive grows after it was opened; the walk meets the header written then, and the
    // entry whose data reaches past the length it saw is the last.
    std::vector<FixtureEntry> entries;
    for (int i = 0; i < 20; ++i) {
        entries.push_back({.name = "E" + std::to_string(i), .data = std::string(10, 'e')});
    }
    const std::string whole = Archive(entries);
    const std::size_t first = testing::LocalRecord(entries[0]).size() * 10;
    const ReadPlan ahead{.blockSize = 16, .readAheadFrom = 0, .readers = 2, .slots = 4};
    dos::testing::TempFolder folder;
    for (const ReadPlan& plan : {ReadPlan{.blockSize = 16, .readAheadFrom = ~0ull}, ahead}) {
        const std::string path = folder.Write("T.ZIP", whole.substr(0, first));
        ZipReader reader(plan);
        ASSERT_EQ(reader.OpenArchive(path), kHeaderReady);
        folder.Write("T.ZIP", whole);
        Strings names;
        reader.Walk([&] { names.push_back(reader.NextEntry()); });
        ASSERT_EQ(names.size(), 12u) << plan.readers;
        EXPECT_EQ(names[10].substr(48), "E10") << plan.readers;
        EXPECT_EQ(names[11], "") << plan.readers;
    }
}

// The ring alone, its blocks read at chosen moments.
class Ring : public ::testing::Test {
  protected:
    static constexpr std::size_t kBlock = 16;

    void SetUp() override { Write(std::string(64, 'a'), 0); }
    void Write(const std::string& bytes, off_t at) {
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), at), ssize_t(bytes.size()));
        ::close(fd);
    }
    void Open() { ASSERT_EQ(file_.Open(path_, dos::OpenMode::Read), 0); }
    // The block at `offset` as Take gives it.
    std::string Take(ReadAhead& ring, std::uint64_t offset, bool askAhead) {
        const unsigned char* data = nullptr;
        std::size_t got = 0;
        EXPECT_EQ(ring.Take(offset, askAhead, own_, data, got), 0);
        return {reinterpret_cast<const char*>(data), got};
    }

    dos::testing::TempFolder folder_;
    std::string path_ = folder_ / "RING";
    dos::File file_;
    unsigned char own_[kBlock] = {};
};

TEST_F(Ring, ABlockReadAheadThatCameShortIsReadAgain) {
    Open();
    ReadAhead ring(file_, kBlock, 4, 64);
    EXPECT_EQ(Take(ring, 0, true), std::string(16, 'a'));  // asks for 16, 32 and 48
    ASSERT_EQ(::truncate(path_.c_str(), 40), 0);
    ring.ReadAsked();  // 16 whole, 32 short, 48 empty
    Write(std::string(24, 'b'), 40);
    EXPECT_EQ(Take(ring, 16, true), std::string(16, 'a'));
    EXPECT_EQ(Take(ring, 32, true), std::string(8, 'a') + std::string(8, 'b'));
    EXPECT_EQ(Take(ring, 48, true), std::string(16, 'b'));
    EXPECT_EQ(Take(ring, 64, true), "");
}

TEST_F(Ring, OnlyBlocksInStepWithTheWalkAreTaken) {
    Write("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!?", 0);
    Open();
    ReadAhead ring(file_, kBlock, 4, 64);
    EXPECT_EQ(Take(ring, 0, true), "0123456789abcdef");
    ring.ReadAsked();
    EXPECT_EQ(Take(ring, 20, false), "klmnopqrstuvwxyz");  // a seek: every block dropped
    EXPECT_EQ(Take(ring, 36, true), "ABCDEFGHIJKLMNOP");
    ring.ReadAsked();
    EXPECT_EQ(Take(ring, 52, true), "QRSTUVWXYZ!?");      // past the whole blocks: read here
    EXPECT_EQ(Take(ring, 16, true), "ghijklmnopqrstuv");  // back before the blocks read
    ring.ReadAsked();
    EXPECT_EQ(Take(ring, 32, true), "wxyzABCDEFGHIJKL");
    ring.Stop();
    EXPECT_EQ(Take(ring, 48, true), "MNOPQRSTUVWXYZ!?");
}

}  // namespace
}  // namespace ziptools
