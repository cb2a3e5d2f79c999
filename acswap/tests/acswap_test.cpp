/*
 * Runs the area code changer on directories made in a temporary folder and compares the printed
 * text, the exit status and the bytes of the files. Directory builds an input, the fixture's Run
 * calls run within the test process, and Summary and Number give the values to compare. The
 * failure tests also check what is left under the new name, since a failed run must not disturb
 * it. The last test starts the built program through the shell instead.
 */
#include "acswap/acswap.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "dirfile/directory.h"
#include "dirfile/entry_v1.h"
#include "platform/dos/testing/captured_output.h"
#include "platform/dos/testing/file_size_limit.h"
#include "platform/dos/testing/temp_folder.h"

namespace acswap {
namespace {

// Spelled out rather than taken from messages.h, so that a changed message fails the tests.
const std::string kFailed = "Original file ok, no new file created!";

// The two areas are fixed, so this fits only runs with 1-212 and 1-718.
std::string Summary(int records, int removed, int added) {
    return "Successfully updated " + std::to_string(records) + " records\n" +
           std::to_string(removed) + " 1-212 entries changed to nulls\n" + std::to_string(added) +
           " null entries changed to 1-718\n";
}

// A version-1 directory of `count` entries; entry n has the n-th number of `numbers` (blank
// beyond them) and patterned bytes in every other field.
std::string Directory(const std::vector<std::string>& numbers, std::size_t count = 200) {
    std::string bytes(dirfile::kHeaderSize + dirfile::kEntryV1Size * count, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The step of 7 is odd, so all 256 byte values occur before the pattern repeats. The same
        // offset one entry later differs by 74 * 7 = 518, which is 6 modulo 256, so neighbouring
        // entries that change places are noticed.
        bytes[i] = static_cast<char>(i * 7 + 3);
    }
    for (std::size_t n = 0; n < count; ++n) {
        auto* at = reinterpret_cast<std::uint8_t*>(bytes.data()) + dirfile::kHeaderSize +
                   dirfile::kEntryV1Size * n;
        dirfile::DirectoryEntryV1 entry = dirfile::DecodeEntryV1(at);
        entry.PhoneNumber.Set(n < numbers.size() ? numbers[n] : "");
        dirfile::EncodeEntryV1(entry, at);
    }
    return bytes;
}

// `n` counts from 0 here, while the printed messages count entries from 1.
std::string Number(const std::string& file, std::size_t n) {
    const auto* at =
        reinterpret_cast<const std::uint8_t*>(file.data()) + dirfile::kHeaderSize + 74 * n;
    return dirfile::DecodeEntryV1(at).PhoneNumber.Text();
}

class Acswap : public ::testing::Test {
  protected:
    // Checks the exit status itself and leaves the printed text to the caller.
    std::string Run(const std::vector<std::string>& argv, int status) {
        dos::testing::CapturedOutput printed;
        EXPECT_EQ(run(argv, printed.stream()), status);
        return printed.Text();
    }

    bool Exists(const std::string& name) const {
        return access((folder / name).c_str(), F_OK) == 0;
    }

    // Must stay above inFolder: members are initialized in the order they are declared, and
    // inFolder takes its path from this one.
    dos::testing::TempFolder folder;
    dos::testing::InFolder inFolder{folder.path()};
};

// The numbers sit on the edges of the rules. 1-2125551212 has no dash after the area, yet six
// characters go and 551212 is left. 555-1234567890 has 14 characters and grows to exactly 20,
// while 555-12345678901 has 15 and stays. Entries 0 and 3 lose an area and entries 1 and 4 gain
// one, hence the counts 2 and 2.
TEST_F(Acswap, RewritesTheNumbersAndCountsTheChanges) {
    const std::vector<std::string> numbers = {"1-212-555-1212", "555-1212",       "1-312-555-1212",
                                              "1-2125551212",   "555-1234567890", "",
                                              "555-12345678901"};
    const std::string old = Directory(numbers);
    folder.Write("OLDBOOK.DIR", old);
    EXPECT_EQ(Run({"oldbook", "newbook", "1-212", "1-718"}, 0), Summary(200, 2, 2));
    EXPECT_EQ(folder.Read("OLDBOOK.DIR"), old);
    const std::string copy = folder.Read("NEWBOOK.DIR");
    ASSERT_EQ(copy.size(), dirfile::kDirectoryV1Size);
    const std::vector<std::string> expected = {
        "555-1212", "1-718-555-1212", "1-312-555-1212", "551212", "1-718-555-1234567890",
        "",         "555-12345678901"};
    for (std::size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(Number(copy, n), expected[n]) << n;
    }
    // Outside the numbers that changed, every byte is as it was.
    for (std::size_t i = 0; i < copy.size(); ++i) {
        // Below 250 the unsigned subtraction wraps around; the result is not used there, because
        // the condition tests i >= 250 first.
        const std::size_t offset = (i - 250) % 74;
        // The number takes offsets 25 to 45 of an entry. Of the first five entries only entry 2,
        // with its other area, keeps its number.
        const bool changed_number =
            i >= 250 && (i - 250) / 74 < 5 && (i - 250) / 74 != 2 && offset >= 25 && offset < 46;
        if (!changed_number) {
            ASSERT_EQ(copy[i], old[i]) << "byte " << i;
        }
    }
}

// The copy works in runs of 1024 entries, so entries 1023 and 1024 are the last of one run and the
// first of the next. 2500 entries make two full runs and one of 452. The 30 bytes at the end are
// less than an entry and must not reach the copy.
TEST_F(Acswap, CopiesEveryEntryOfALongerFileAndDropsAShortTail) {
    std::vector<std::string> numbers(2500, "555-0101");
    numbers[1023] = "1-212-555-1023";
    numbers[1024] = "1-212-555-1024";
    const std::string old = Directory(numbers, 2500) + std::string(30, 'x');
    folder.Write("LONG.DIR", old);
    EXPECT_EQ(Run({"LONG.DIR", "COPY.DIR", "1-212", "1-718"}, 0), Summary(2500, 2, 2498));
    const std::string copy = folder.Read("COPY.DIR");
    ASSERT_EQ(copy.size(), 250u + 74 * 2500);
    for (std::size_t n = 0; n < 2500; ++n) {
        const std::string expected = n == 1023   ? "555-1023"
                                     : n == 1024 ? "555-1024"
                                                 : "1-718-555-0101";
        ASSERT_EQ(Number(copy, n), expected) << n;
        // The 25 bytes before the number and the 28 after it are the rest of the 74.
        ASSERT_EQ(copy.substr(250 + 74 * n, 25), old.substr(250 + 74 * n, 25)) << n;
        ASSERT_EQ(copy.substr(250 + 74 * n + 46, 28), old.substr(250 + 74 * n + 46, 28)) << n;
    }
}

TEST_F(Acswap, AShortInputFailsAndAnOlderNewFileStaysAsItWas) {
    // 200 entries need 250 + 74 * 200 = 15050 bytes, so 15049 cuts the last one by a byte. With 10
    // bytes after three entries, the fourth is the bad one. A short header does not stop the run,
    // so its message is followed by one for entry 1.
    const struct {
        std::size_t size;
        std::string messages;
    } cases[] = {
        {15049, "Bad read of entry 200\n"},
        {250 + 74 * 3 + 10, "Bad read of entry 4\n"},
        {250, "Bad read of entry 1\n"},
        {100, "Bad read of header\nBad read of entry 1\n"},
        {0, "Bad read of header\nBad read of entry 1\n"},
    };
    for (const auto& c : cases) {
        const std::string old = Directory({"1-212-555-1212"}).substr(0, c.size);
        folder.Write("SHORT.DIR", old);
        folder.Write("NEW.DIR", "an older file");
        EXPECT_EQ(Run({"SHORT", "NEW", "1-212", "1-718"}, 1), c.messages + kFailed) << c.size;
        EXPECT_EQ(folder.Read("NEW.DIR"), "an older file") << c.size;
        EXPECT_EQ(folder.Read("SHORT.DIR"), old) << c.size;
    }
}

TEST_F(Acswap, AFailedWriteDeletesTheNewFile) {
    // `limit` is the size at which writing fails. At 100 the header does not fit, and neither does
    // entry 1. At 15049 there is room for 199 whole entries. The last case fails within the second
    // run: that run starts at entry 1025, 476 of its entries fit, and 1025 + 476 = 1501 is
    // reported.
    const struct {
        std::size_t entries;
        std::size_t limit;
        std::string messages;
    } cases[] = {
        {200, 100, "Bad write of header\nBad write of entry 1\n"},
        {200, 250 + 74 * 3 + 10, "Bad write of entry 4\n"},
        {200, 15049, "Bad write of entry 200\n"},
        {2500, 250 + 74 * 1500, "Bad write of entry 1501\n"},
    };
    for (const auto& c : cases) {
        const std::string old = Directory({"555-1212"}, c.entries);
        folder.Write("OLD.DIR", old);
        std::string printed;
        {
            // The inner block ends the limit before the checks and before the next case writes its
            // larger input.
            dos::testing::FileSizeLimit full(c.limit);
            printed = Run({"OLD", "NEW", "1-212", "1-718"}, 1);
        }
        EXPECT_EQ(printed, c.messages + kFailed) << c.limit;
        EXPECT_FALSE(Exists("NEW.DIR")) << c.limit;
        EXPECT_EQ(folder.Read("OLD.DIR"), old) << c.limit;
    }
}

// The folder passes the argument check because it exists; opening it in process is what fails, so
// the failure summary is printed too.
TEST_F(Acswap, FilesThatCannotBeOpened) {
    folder.MakeFolder("FOLDER.DIR");
    folder.Write("OLD.DIR", Directory({}));
    EXPECT_EQ(Run({"folder", "NEW", "1-212", "1-718"}, 1),
              "Open failure for old file 'FOLDER.DIR'\n" + kFailed);
    EXPECT_FALSE(Exists("NEW.DIR"));
    EXPECT_EQ(Run({"OLD", "nowhere/new", "1-212", "1-718"}, 1),
              "Open failure for new file 'NOWHERE/NEW.DIR'\n" + kFailed);
    EXPECT_EQ(Run({"OLD", "folder", "1-212", "1-718"}, 1),
              "Open failure for new file 'FOLDER.DIR'\n" + kFailed);
}

// NUL becomes NUL.DIR, and DOS takes that for the device as well. Writes to /dev/full fail for
// want of space, which sends the run down its failure path with a device as the new file.
TEST_F(Acswap, NeverDeletesADeviceGivenAsTheNewFile) {
    folder.Write("OLD.DIR", Directory({}));
    EXPECT_EQ(Run({"OLD", "NUL", "1-212", "1-718"}, 0), Summary(200, 0, 0));
    ASSERT_EQ(symlink("/dev/full", (folder / "FULL.DIR").c_str()), 0);
    EXPECT_EQ(Run({"OLD", "FULL", "1-212", "1-718"}, 1),
              "Bad write of header\nBad write of entry 1\n" + kFailed);
    struct stat link {};
    // lstat looks at the link itself, so this shows that the failed run did not remove it.
    EXPECT_EQ(lstat((folder / "FULL.DIR").c_str(), &link), 0);
}

// Both names exist and so pass the argument check. Reading /dev/zero would never end, and a plain
// open of a pipe without a writer would wait for one.
TEST_F(Acswap, AnOldFileThatIsNoRegularFileIsNeverRead) {
    ASSERT_EQ(symlink("/dev/zero", (folder / "ZERO.DIR").c_str()), 0);
    ASSERT_EQ(mkfifo((folder / "PIPE.DIR").c_str(), 0600), 0);
    EXPECT_EQ(Run({"ZERO", "NEW", "1-212", "1-718"}, 1),
              "Open failure for old file 'ZERO.DIR'\n" + kFailed);
    EXPECT_EQ(Run({"PIPE", "NEW", "1-212", "1-718"}, 1),
              "Open failure for old file 'PIPE.DIR'\n" + kFailed);
    EXPECT_FALSE(Exists("NEW.DIR"));
}

// The expected texts lack the failure summary, because process is never reached. old.dir and
// OLD.DIR are one name in different case.
TEST_F(Acswap, ArgumentFaultsOpenNoFile) {
    const std::string old = Directory({"555-1212"});
    folder.Write("OLD.DIR", old);
    EXPECT_EQ(Run({"OLD", "NEW", "1-21", "1-718"}, 1), "Old area code not in '1-nnn' format\n");
    EXPECT_EQ(Run({"OLD", "old.dir", "1-212", "1-718"}, 1),
              "Input (old) and output (new) files are the same\n");
    EXPECT_FALSE(Exists("NEW.DIR"));
    EXPECT_EQ(folder.Read("OLD.DIR"), old);
}

// The count is tested before anything else, so OLD need not exist here.
TEST_F(Acswap, AnyOtherNumberOfArgumentsShowsTheUsage) {
    const std::string usage =
        "Syntax:  ACSWAP old-file new-file old-area new-area\n"
        "   File names default to a .DIR extension if not specified\n"
        "   Area codes must be in the form 1-nnn\n";
    EXPECT_EQ(Run({}, 1), usage);
    EXPECT_EQ(Run({"OLD", "NEW", "1-212"}, 1), usage);
    EXPECT_EQ(Run({"OLD", "NEW", "1-212", "1-718", "more"}, 1), usage);
}

// Checks what the shell sees as the exit status. KESTREL_BIN_DIR must be defined by the build as
// the folder of the program.
TEST(AcswapProgram, EndsWithStatusZeroOnlyWhenTheNewFileIsWritten) {
    dos::testing::TempFolder folder;
    folder.Write("OLDBOOK.DIR", Directory({"1-212-555-0101", "555-0102"}));
    const std::string program = std::string(KESTREL_BIN_DIR) + "/acswap";
    const std::string in_folder = "cd '" + folder.path() + "' && '" + program + "' ";
    // Each run starts out.txt afresh, so a later read finds only the output of the latest run.
    const std::string quiet = " >" + (folder / "out.txt") + " 2>&1";
    EXPECT_EQ(std::system((in_folder + "oldbook newbook 1-212 1-718" + quiet).c_str()), 0);
    EXPECT_EQ(folder.Read("out.txt"), Summary(200, 1, 1));
    EXPECT_EQ(folder.Read("NEWBOOK.DIR").size(), dirfile::kDirectoryV1Size);
    EXPECT_NE(std::system((in_folder + "oldbook" + quiet).c_str()), 0);
    EXPECT_NE(std::system((in_folder + "missing newbook 1-212 1-718" + quiet).c_str()), 0);
    EXPECT_EQ(folder.Read("out.txt"), "Unable to access input file 'missing.DIR'\n");
}

}  // namespace
}  // namespace acswap
