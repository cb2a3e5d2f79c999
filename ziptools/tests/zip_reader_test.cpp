/*
 * Drives ZipReader over archives built in memory and written to a file or a pipe, and compares the
 * lines it gives. Most tests go through Walk, which opens the archive and calls NextEntry while
 * the status is kHeaderReady, and many then reduce the lines to names. The call that finds no
 * further entry gives an empty line, so expected lists end in "". Entries named AFTER show that
 * the walk landed on the right byte behind the one before.
 */
#include "ziptools/zip_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include "platform/dos/error.h"
#include "platform/dos/testing/temp_folder.h"
#include "ziptools/stamp.h"
#include "ziptools/tests/zip_builder.h"

namespace ziptools {
namespace {

using testing::Archive;
using testing::FixtureEntry;

// Every line a walk gives, up to the end of the walk.
std::vector<std::string> Walk(const std::string& path) {
    ZipReader reader;
    // An empty file or one without entries opens with this status too; the first NextEntry then
    // finds the end. A walk stopped by junk or a cut also has to finish as kCentralDirectory
    // without a fault.
    EXPECT_EQ(reader.OpenArchive(path), kHeaderReady) << path;
    std::vector<std::string> lines;
    while (reader.status() == kHeaderReady) {
        lines.push_back(reader.NextEntry());
    }
    EXPECT_EQ(reader.status(), kCentralDirectory);
    EXPECT_FALSE(reader.fault());
    return lines;
}

// The names shown in the lines (an empty line stays empty).
std::vector<std::string> Names(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        // The size, method, ratio, date and time columns take the first 48 characters.
        names.push_back(line.size() > 48 ? line.substr(48) : line);
    }
    return names;
}

using Strings = std::vector<std::string>;

// The walk of `bytes` written into a pipe by a thread of its own.
Strings WalkThroughPipe(const dos::testing::TempFolder& folder, const std::string& bytes) {
    // By default the signal would end the whole test process. Once ignored, the write fails with
    // an error instead, which the writer disregards.
    std::signal(SIGPIPE, SIG_IGN);  // the walk may end before the writer is done
    const std::string pipe = folder / "PIPE.ZIP";
    ::unlink(pipe.c_str());
    // mkfifo fails on a path that exists, and tests call this repeatedly in one folder, hence the
    // unlink before it.
    EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for writing waits for a reader, and a large write waits for the reader to
    // drain it, so one thread doing both jobs would hang.
    std::thread writer([&] {
        const int fd = ::open(pipe.c_str(), O_WRONLY);
        [[maybe_unused]] const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        ::close(fd);
    });
    Strings lines = Walk(pipe);
    // The thread uses `pipe` and `bytes` by reference, so it must be done before they go out of
    // scope.
    writer.join();
    return lines;
}

// The match is for .ZIP or .zip as a part of the text, so the folder DL.ZIPS is enough. Mixed case
// does not match.
TEST(IsZipName, AcceptsCapitalsOrLowerCaseAnywhereInTheName) {
    EXPECT_TRUE(IsZipName("FOO.ZIP"));
    EXPECT_TRUE(IsZipName("foo.zip"));
    EXPECT_TRUE(IsZipName("C:\\DL.ZIPS\\README"));
    EXPECT_FALSE(IsZipName("foo.Zip"));
    EXPECT_FALSE(IsZipName("FOO.ARC"));
    EXPECT_FALSE(IsZipName(""));
}

TEST(OpenArchive, GivesTheStatusOfTheNameAndTheOpen) {
    dos::testing::TempFolder folder;
    folder.Write("sample.zip", Archive({{.name = "A"}}));
    folder.Write("other.Zip", Archive({{.name = "A"}}));
    dos::testing::InFolder inside(folder.path());
    // One reader serves all the calls, so the last also shows that a failed open leaves no fault
    // behind. The file other.Zip exists, which shows that its name alone is refused.
    ZipReader reader;
    EXPECT_EQ(reader.OpenArchive(""), kNotZipName);
    EXPECT_EQ(reader.OpenArchive("other.Zip"), kNotZipName);
    EXPECT_EQ(reader.OpenArchive("MISSING.ZIP"), dos::kFileNotFound);
    EXPECT_EQ(reader.OpenArchive("NOWHERE\\X.ZIP"), dos::kPathNotFound);
    EXPECT_EQ(reader.OpenArchive("SAMPLE.ZIP"), kHeaderReady);
    EXPECT_FALSE(reader.fault());
}

TEST(NextEntry, GivesOneLinePerEntryThenAnEmptyLineAtTheCentralDirectory) {
    dos::testing::TempFolder folder;
    const std::string path = folder.Write("T.ZIP", Archive({{.name = "README.TXT", .data = "hello"},
                                                            {.name = "PROG.EXE",
                                                             .data = std::string(300, 'x'),
                                                             .method = 8,
                                                             .uncompressedSize = 1200,
                                                             .extra = "ext"}}));
    ZipReader reader;
    ASSERT_EQ(reader.OpenArchive(path), kHeaderReady);
    EXPECT_EQ(reader.NextEntry(), "      5      5 stored     % 03-15-1992 14:30:08 README.TXT");
    // The ratio is the share saved: 1200 - 300 = 900, and 900 of 1200 is 75%.
    EXPECT_EQ(reader.NextEntry(), "    300   1200 A-Xtra   75% 03-15-1992 14:30:08 PROG.EXE");
    EXPECT_EQ(reader.status(), kHeaderReady);
    EXPECT_EQ(reader.NextEntry(), "");
    EXPECT_EQ(reader.status(), kCentralDirectory);
    // Calling again after the end is allowed and gives the empty line once more.
    EXPECT_EQ(reader.NextEntry(), "");
}

TEST(NextEntry, AFirstCentralHeaderGivesNoEntry) {
    dos::testing::TempFolder folder;
    const std::string path = folder.Write("T.ZIP", testing::CentralDirectory({{.name = "A"}}));
    EXPECT_EQ(Walk(path), Strings{""});
}

// The data of these entries begins like a local header of its own, dated 2073: read as a
// header, it would give a wrong entry and a wrong stamp.
const std::string kHeaderLikeData = testing::LocalRecord({.name = "JUNK", .date = 0xBCF5});

// The first entry's data is a 34-byte local header, so a search for the next signature would list
// JUNK. Reaching AFTER.TXT takes the true size and, where there is one, the descriptor's length.
TEST(NextEntry, FindsTheEndOfEntriesWhoseSizesAreElsewhere) {
    using testing::Descriptor;
    using testing::Zip64Extra;
    const FixtureEntry after{.name = "AFTER.TXT", .data = "x", .date = dos::PackDate(1994, 1, 2)};
    const std::string data = kHeaderLikeData;
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The first four cases leave the size to the central directory; in the third even the local
    // extra field holds zeros, and in the fourth the directory itself is found through the zip64
    // records. The fifth can be solved from the local extra field. In the last, bytes 18 to 21 are
    // the local compressed size, after 4 bytes of signature, 10 of version, flags, method, time
    // and date, and 4 of CRC; the directory still says 34.
    const Case cases[] = {
        {"descriptor with its signature",
         Archive({{.name = "DD", .data = data, .descriptor = Descriptor{}}, after})},
        {"descriptor without its signature",
         Archive(
             {{.name = "DD", .data = data, .descriptor = Descriptor{.signature = false}}, after})},
        {"descriptor of zip64 sizes, as zip writes to a pipe",
         Archive({{.name = "DD",
                   .data = data,
                   .extra = Zip64Extra(0, 0),
                   .descriptor = Descriptor{.zip64 = true},
                   .localSizes = 0xFFFFFFFF},
                  after})},
        {"zip64 end record",
         Archive({{.name = "DD", .data = data, .descriptor = Descriptor{}}, after}, true)},
        {"sizes in the local zip64 extra field",
         Archive({{.name = "DD",
                   .data = data,
                   .compressedSize = -1,
                   .uncompressedSize = -1,
                   .extra = Zip64Extra(data.size(), data.size()),
                   .centralExtra = Zip64Extra(data.size(), data.size())},
                  after})},
        {"zip64 marker without the extra field: the central directory tells",
         Archive({{.name = "DD", .data = data}, after}).replace(18, 4, testing::Long(0xFFFFFFFF))},
    };
    dos::testing::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names(Walk(folder.Write("T.ZIP", c.bytes))), (Strings{"DD", "AFTER.TXT", ""}));
    }
}

TEST(NextEntry, EndsTheWalkAfterAnEntryWhoseEndIsNotKnown) {
    // The entry's own line and date count; nothing after it is read as a header.
    const FixtureEntry after{.name = "AFTER.TXT", .data = "x"};
    const FixtureEntry descriptor{
        .name = "DD", .data = kHeaderLikeData, .descriptor = testing::Descriptor{}};
    FixtureEntry nowhere = descriptor;
    // The whole archive is 247 bytes long, so this offset lies past its end.
    nowhere.centralOffset = 999;
    FixtureEntry tooLong = descriptor;
    // Goes into the central header alone, since an entry with a descriptor has localSizes, here 0,
    // in its local header.
    tooLong.compressedSize = 0x7FFFFFFF;
    const std::string local = testing::LocalRecord(descriptor) + testing::LocalRecord(after);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The local records take 122 bytes, so a directory at 12345 lies outside the file. The
    // locator's offset, taken as a signed number, is -65536, so a check against the file's length
    // alone would let it pass. The 16 bytes of 0xFF fill the end record's counts, size and offset,
    // which sends the reader to the locator.
    const Case cases[] = {
        {"no central directory", local},
        {"a central directory whose offsets point nowhere", Archive({nowhere, after})},
        {"an end record whose directory is nowhere", local + "PK\5\6" + std::string(8, '\0') +
                                                         testing::Long(46) + testing::Long(12345) +
                                                         testing::Word(0)},
        {"a zip64 locator that points past the end",
         local + "PK\6\7" + testing::Long(0) + testing::Quad(0xFFFFFFFFFFFF0000) +
             testing::Long(1) + "PK\5\6" + std::string(16, '\xFF') + testing::Word(0)},
        {"a size past the end of the file", Archive({tooLong, after})},
    };
    dos::testing::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names(Walk(folder.Write("T.ZIP", c.bytes))), (Strings{"DD", ""}));
    }
}

TEST(NextEntry, EndsTheWalkAtAHeaderThatIsNotALocalHeader) {
    const std::string first = testing::LocalRecord({.name = "FIRST.TXT", .data = "1234567890"});
    dos::testing::TempFolder folder;
    // The first two keep a valid header behind a wrong signature, so the four signature bytes
    // alone must stop the walk. The 40 zeros are longer than the 30-byte header, so the stop is
    // not due to a short read.
    for (const std::string& junk :
         {std::string("JUNK") + kHeaderLikeData.substr(4),
          std::string("PK\7\x08") + kHeaderLikeData.substr(4), std::string(40, '\0')}) {
        EXPECT_EQ(Names(Walk(folder.Write("T.ZIP", first + junk))), (Strings{"FIRST.TXT", ""}));
    }
}

TEST(NextEntry, ShowsTheLocalHeadersSizesAsStored) {
    dos::testing::TempFolder folder;
    const std::string path = folder.Write(
        "T.ZIP", Archive({{.name = "DD", .data = "abcd", .descriptor = testing::Descriptor{}},
                          {.name = "Z64",
                           .data = "abcd",
                           .compressedSize = -1,
                           .uncompressedSize = -1,
                           .extra = testing::Zip64Extra(4, 4)}}));
    // DD has 0 in its local sizes, shown as blanks although four bytes are stored. Z64 shows its
    // 0xFFFFFFFF as the signed -1, not the 4 from the extra field.
    EXPECT_EQ(Walk(path), (Strings{"               stored   10% 03-15-1992 14:30:08 DD",
                                   "     -1     -1 stored   20% 03-15-1992 14:30:08 Z64", ""}));
}

// A pipe cannot seek, so the directory behind the entries cannot be looked up before going on.
// From a file the same archive also gives AFTER.TXT.
TEST(NextEntry, ThroughAPipeEndsAfterAnEntryThatNeedsTheCentralDirectory) {
    const std::string bytes =
        Archive({{.name = "DD", .data = kHeaderLikeData, .descriptor = testing::Descriptor{}},
                 {.name = "AFTER.TXT", .data = "x"}});
    dos::testing::TempFolder folder;
    EXPECT_EQ(Names(WalkThroughPipe(folder, bytes)), (Strings{"DD", ""}));
}

TEST(NextEntry, ATruncatedArchiveEndsTheWalkAfterTheLastWholeHeader) {
    const std::string first = testing::LocalRecord({.name = "FIRST.TXT", .data = "1234567890"});
    const std::string second = testing::LocalRecord({.name = "SECOND.TXT", .data = "abcdefghij"});
    const std::string whole = first + second;
    struct Case {
        std::string bytes;
        Strings names;
    };
    // The first record is 49 bytes: 30 of header, 9 of name, 10 of data. A cut at 20 leaves no
    // entry, at 35 the five letters FIRST, and at 42 the full name with three bytes of data. 29
    // bytes of the second record are one short of a header, so it gives no line.
    const Case cases[] = {
        {"", {""}},
        {"PK\5\6" + std::string(18, '\0'), {""}},  // an end record alone
        {first.substr(0, 20), {""}},
        {first.substr(0, 35), {"FIRST", ""}},      // inside the name
        {first.substr(0, 42), {"FIRST.TXT", ""}},  // inside the data
        {first, {"FIRST.TXT", ""}},
        {whole.substr(0, first.size() + 29), {"FIRST.TXT", ""}},
        {whole, {"FIRST.TXT", "SECOND.TXT", ""}},
    };
    dos::testing::TempFolder folder;
    for (const Case& c : cases) {
        EXPECT_EQ(Names(Walk(folder.Write("T.ZIP", c.bytes))), c.names) << c.bytes.size();
    }
}

TEST(NextEntry, ReadsANameAndExtraFieldLongerThanTheBufferSafely) {
    dos::testing::TempFolder folder;
    const std::string longName(30000, 'N');
    // Name and extra field together take 70,000 bytes, which a 16-bit sum would wrap to 4,464;
    // finding AFTER.TXT proves the full skip.
    const std::string path = folder.Write(
        "T.ZIP", Archive({{.name = longName, .data = "abc", .extra = std::string(40000, 'E')},
                          {.name = "AFTER.TXT", .data = "x"}}));
    const Strings lines = Walk(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 255u);
    // A line is cut at 255 characters, and 48 columns leave 207 for the name.
    EXPECT_EQ(lines[0].substr(48), longName.substr(0, 207));
    EXPECT_EQ(Names(lines)[1], "AFTER.TXT");
}

// An entry whose data is `size` bytes, written as a hole so that the test stays small on disk.
std::string SparseArchive(const dos::testing::TempFolder& folder, std::uint32_t size) {
    const std::string path = folder / "BIG.ZIP";
    // The header claims `size` bytes, but the record holds none: 37 bytes of header and name. The
    // cast may turn the size negative; the builder casts it back to the same 32 bits.
    const std::string big =
        testing::LocalRecord({.name = "BIG.DAT",
                              .date = dos::PackDate(1990, 1, 1),
                              .compressedSize = static_cast<std::int32_t>(size)});
    const std::string after = testing::Archive({{.name = "AFTER.TXT", .data = "x"}});
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_EQ(::pwrite(fd, big.data(), big.size(), 0), static_cast<ssize_t>(big.size()));
    // Widened before adding, as 0xFFFFFFF0 + 37 is more than 32 bits hold. The gap up to here is
    // never written and reads as zeros.
    const off_t next = static_cast<off_t>(big.size()) + size;
    EXPECT_EQ(::pwrite(fd, after.data(), after.size(), next), static_cast<ssize_t>(after.size()));
    ::close(fd);
    return path;
}

TEST(NextEntry, SkipsDataOfAnySize) {
    // Past 671,088,640 bytes a 16-bit count of 20480-byte blocks overflows; past 2 GiB the size
    // no longer fits a signed 32-bit number. Both are still skipped in full.
    dos::testing::TempFolder folder;
    // 700,000,000 bytes are 34,179 full blocks, above the signed 16-bit limit of 32,767. The last
    // size is just below 0xFFFFFFFF, which would mean zip64.
    for (const std::uint32_t size : {700'000'000u, 0x80000010u, 0xFFFFFFF0u}) {
        const Strings lines = Walk(SparseArchive(folder, size));
        EXPECT_EQ(Names(lines), (Strings{"BIG.DAT", "AFTER.TXT", ""})) << size;
    }
    // The size is shown as a signed number, here -2147483632, and the first seven characters of
    // that are compared.
    EXPECT_EQ(Walk(SparseArchive(folder, 0x80000010u))[0].substr(0, 7), "-214748");
}

TEST(NextEntry, AnArchiveReadThroughAPipeGivesTheSameLines) {
    const std::string whole = Archive({{.name = "ONE.TXT", .data = std::string(50000, '1')},
                                       {.name = "TWO.TXT", .data = "2", .extra = "extra"}});
    dos::testing::TempFolder folder;
    // Cutting 200 bytes removes the 128 of the directory and end record, the 43 of TWO.TXT and the
    // last 29 of ONE.TXT's data. So both shortened forms end inside the first entry's data.
    for (const std::string& bytes :
         {whole, whole.substr(0, whole.size() - 200), whole.substr(0, 30000)}) {
        EXPECT_EQ(WalkThroughPipe(folder, bytes), Walk(folder.Write("FILE.ZIP", bytes)));
    }
}

// The archive is read in blocks; an entry may begin, or its name, extra field, data or data
// descriptor end, anywhere in a block or across the end of one.
TEST(NextEntry, WalksEntriesWhereverTheBlocksEnd) {
    constexpr std::size_t kBlock = ArchiveStream::kBlockSize;
    const std::vector<FixtureEntry> group = {
        {.name = "PLAIN.TXT", .data = "plain data", .date = dos::PackDate(1995, 6, 7)},
        {.name = "EXTRA.TXT", .data = "with an extra field", .extra = "extra field"},
        {.name = "DD", .data = kHeaderLikeData, .descriptor = testing::Descriptor{}},
    };
    // 49 + 69 + 82 = 200 bytes, so the loop below tries 201 positions.
    std::size_t groupSize = 0;
    for (const FixtureEntry& entry : group) {
        groupSize += testing::LocalRecord(entry).size();
    }
    const Strings names = {"PAD", "PLAIN.TXT", "EXTRA.TXT", "DD", ""};
    dos::testing::TempFolder folder;
    // The end of the first block falls `before` bytes into the group.
    for (std::size_t before = 0; before <= groupSize; ++before) {
        std::vector<FixtureEntry> entries = {
            {.name = "PAD", .data = std::string(kBlock - before - 33, 'p')}};
        entries.insert(entries.end(), group.begin(), group.end());
        const std::string bytes = Archive(entries);
        const std::string path = folder.Write("T.ZIP", bytes);
        const Strings lines = Walk(path);
        ASSERT_EQ(Names(lines), names) << before;
        // The two sizes of EXTRA.TXT, seven columns each, show that header fields split between
        // blocks are joined correctly.
        EXPECT_EQ(lines[2].substr(0, 14), "     19     19") << before;
        // PLAIN.TXT is the newest real entry; the header inside DD's data has a later date and
        // would win if it were read as an entry.
        EXPECT_EQ(StampNewest(path).key, "19950607143008") << before;
        // The data descriptor's entry needs the central directory, so a pipe's walk ends after
        // it, as the file's does at the central directory.
        ASSERT_EQ(WalkThroughPipe(folder, bytes), lines) << before;
    }
}

TEST(NextEntry, SkipsDataAroundTheBlockSize) {
    constexpr std::size_t kBlock = ArchiveStream::kBlockSize;
    std::vector<FixtureEntry> entries;
    Strings names;
    // These sizes end just before, at and just after a block's length, and the last spans more
    // than three blocks. The small entry after each shows a skip that is off by even one byte.
    for (const std::size_t size : {kBlock - 31, kBlock - 1, kBlock, kBlock + 1, 3 * kBlock + 5}) {
        const std::string name = "DATA" + std::to_string(size);
        entries.push_back({.name = name, .data = std::string(size, 'd')});
        entries.push_back({.name = "AFTER" + std::to_string(size), .data = "a"});
        names.insert(names.end(), {name, "AFTER" + std::to_string(size)});
    }
    names.push_back("");
    const std::string bytes = Archive(entries);
    dos::testing::TempFolder folder;
    const Strings lines = Walk(folder.Write("T.ZIP", bytes));
    EXPECT_EQ(Names(lines), names);
    // Without seeking, the pipe's walk has to read through the data it skips, and must still give
    // the same lines.
    EXPECT_EQ(WalkThroughPipe(folder, bytes), lines);
}

}  // namespace
}  // namespace ziptools
