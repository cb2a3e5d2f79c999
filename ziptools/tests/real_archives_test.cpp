// Archives written by other ZIP writers: Python's zipfile module, Info-ZIP's zip and the jar
// files of a Debian package. Each test is skipped when its writer is not installed.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/dos/child.h"
#include "platform/dos/file.h"
#include "platform/dos/testing/temp_folder.h"
#include "ziptools/newest_key.h"
#include "ziptools/stamp.h"
#include "ziptools/tests/test_files.h"
#include "ziptools/zip_reader.h"
#include "ziptools/zipdate.h"
#include "ziptools/zipnote.h"

namespace ziptools {
namespace {

using Strings = std::vector<std::string>;
using testing::SetStampOf;
using testing::StampOf;

// Runs a tool found on PATH in `folder`; false when it is missing or fails.
bool RunTool(const std::string& tool, const Strings& arguments, const std::string& folder) {
    // The search uses the real PATH of the test run, unlike the tests that pass a made-up
    // environment to zipnote.
    const auto program = dos::FindProgram(tool, dos::SystemEnvironment());
    if (!program) {
        return false;
    }
    dos::ChildSpec spec;
    spec.program = *program;
    spec.arguments = arguments;
    spec.folder = folder;
    const dos::ChildResult result = dos::RunChild(spec);
    return result.failure == dos::StartFailure::None && result.exitCode == 0;
}

// Collects what NextEntry returns for as long as a header is ready. The call that meets the end of
// the entries adds an empty line, so an archive of three entries gives four lines.
Strings Walk(const std::string& path) {
    ZipReader reader;
    EXPECT_EQ(reader.OpenArchive(path), kHeaderReady);
    Strings lines;
    while (reader.status() == kHeaderReady) {
        lines.push_back(reader.NextEntry());
    }
    EXPECT_FALSE(reader.fault());
    return lines;
}

// Writes two archives, named by the script's arguments. The first goes to an ordinary file, where
// zipfile can go back and fill in the sizes. The second goes through Pipe, which offers no
// seeking, so zipfile writes the sizes after the data instead. The raw string passes \r\n on to
// Python as escapes.
constexpr const char* kPythonWriter = R"(
import io, sys, zipfile

class Pipe(io.RawIOBase):
    def __init__(self, file): self.file = file
    def writable(self): return True
    def write(self, data): return self.file.write(data)

def add(archive, name, data, when, method):
    info = zipfile.ZipInfo(name, date_time=when)
    info.compress_type = method
    archive.writestr(info, data)

with zipfile.ZipFile(sys.argv[1], 'w') as archive:
    add(archive, 'README.TXT', b'Tide tables for Gull Harbor\r\n', (1992, 3, 15, 14, 30, 8), zipfile.ZIP_STORED)
    add(archive, 'TIDES.DAT', b'0123456789' * 500, (1992, 3, 14, 9, 0, 0), zipfile.ZIP_DEFLATED)
    add(archive, 'EMPTY.TXT', b'', (1991, 7, 1, 12, 0, 0), zipfile.ZIP_STORED)

with open(sys.argv[2], 'wb') as file:
    with zipfile.ZipFile(Pipe(file), 'w') as archive:
        add(archive, 'STREAM.TXT', b'Streamed notes\r\n', (1993, 1, 2, 3, 4, 6), zipfile.ZIP_STORED)
)";

TEST(PythonArchives, GiveTheirEntryLinesAndStamp) {
    dos::testing::TempFolder folder;
    folder.Write("writer.py", kPythonWriter);
    if (!RunTool("python3", {"writer.py", "TIDES.ZIP", "STREAM.ZIP"}, folder.path())) {
        GTEST_SKIP() << "python3 with zipfile is not available";
    }
    const Strings lines = Walk(folder / "TIDES.ZIP");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "     29     29 stored     % 03-15-1992 14:30:08 README.TXT");
    // Columns 7 to 23 hold the original size and the method. The compressed size before them and
    // the ratio after them depend on the compressor and are left out.
    EXPECT_EQ(lines[1].substr(7, 17), "   5000 A-Xtra   ");  // the deflated size is zlib's
    EXPECT_EQ(lines[1].substr(26), "% 03-14-1992 09:00:00 TIDES.DAT");
    EXPECT_EQ(lines[2], "               stored   10% 07-01-1991 12:00:00 EMPTY.TXT");
    EXPECT_EQ(lines[3], "");

    const StampResult stamp = StampNewest(folder / "TIDES.ZIP");
    // A key is year, month, day, hour, minute and second in 14 digits, so keys sort as text in
    // order of time. The newest entry here is the first, so taking the last one would fail.
    EXPECT_EQ(stamp.key, "19920315143008");
    EXPECT_EQ(StampOf(folder / "TIDES.ZIP"),
              (dos::PackedDateTime{dos::PackDate(1992, 3, 15), dos::PackTime(14, 30, 8)}));

    // Written to a pipe, the entry's sizes follow its data: the header shows none.
    const Strings streamed = Walk(folder / "STREAM.ZIP");
    // Guards the access to the first line below; a fatal check ends the test there.
    ASSERT_FALSE(streamed.empty());
    // Sizes of zero show as blanks, and the ratio of 100 loses its last digit to the two columns,
    // which gives 10%.
    EXPECT_EQ(streamed[0], "               stored   10% 01-02-1993 03:04:06 STREAM.TXT");
    EXPECT_EQ(streamed.back(), "");
}

TEST(InfoZipArchives, GiveTheirEntryLinesAndStamp) {
    dos::testing::TempFolder folder;
    // Makes a file with a chosen time, which zip then records for its entry. The seconds must be
    // even, since a packed time counts them in twos. A failed ASSERT leaves only this lambda, not
    // the test.
    const auto write = [&](const char* name, const std::string& bytes, dos::PackedDateTime when) {
        dos::File file;
        ASSERT_EQ(file.Open(folder.Write(name, bytes), dos::OpenMode::Read), 0);
        ASSERT_EQ(file.SetStamp(when), 0);
    };
    write("notes.txt", std::string(4000, 'n'),
          {dos::PackDate(1994, 5, 6), dos::PackTime(7, 8, 10)});
    write("tiny.txt", "t", {dos::PackDate(1995, 11, 30), dos::PackTime(22, 45, 0)});
    write("old.txt", "old", {dos::PackDate(1990, 2, 3), dos::PackTime(4, 5, 6)});
    if (!RunTool("zip", {"-q", "-X", "Mixed.Zip", "notes.txt", "tiny.txt", "old.txt"},
                 folder.path())) {
        GTEST_SKIP() << "Info-ZIP zip is not available";
    }
    const std::string path = folder / "Mixed.Zip";
    ZipReader reader;
    // The name is judged as it is given: .Zip is refused, though MIXED.ZIP below opens the same
    // file.
    EXPECT_EQ(reader.OpenArchive(path), kNotZipName);

    dos::testing::InFolder inside(folder.path());
    const Strings lines = Walk("MIXED.ZIP");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(7, 17), "   4000 A-Xtra   ");
    EXPECT_EQ(lines[0].substr(26), "% 05-06-1994 07:08:10 notes.txt");
    EXPECT_EQ(lines[1], "      1      1 stored     % 11-30-1995 22:45:00 tiny.txt");
    EXPECT_EQ(lines[2], "      3      3 stored     % 02-03-1990 04:05:06 old.txt");
    EXPECT_EQ(StampNewest("MIXED.ZIP").key, "19951130224500");
    // The stamp is read through the real name, which shows that MIXED.ZIP led to this file and not
    // to a new one.
    EXPECT_EQ(StampOf(path),
              (dos::PackedDateTime{dos::PackDate(1995, 11, 30), dos::PackTime(22, 45, 0)}));
}

// An archive of the table that write_real_archives.py writes, and the key of its newest entry
// as Python's zipfile reads it from the central directory.
struct Written {
    std::string name;
    std::string newest;
};

// Writes the table into `folder` (with the archive of over 4 GiB when `big`); empty when a
// writer is missing.
std::vector<Written> WriteRealArchives(const dos::testing::TempFolder& folder, bool big) {
    // KESTREL_SOURCE_DIR must be a string literal, because it is joined to the path by writing the
    // two side by side.
    Strings arguments{KESTREL_SOURCE_DIR "/ziptools/tests/write_real_archives.py", folder.path()};
    if (big) {
        arguments.push_back("BIG");
    }
    if (!RunTool("python3", arguments, folder.path())) {
        return {};
    }
    std::vector<Written> table;
    std::istringstream manifest(folder.Read("NEWEST.TXT"));
    // Each record is a name and a key parted by white space, so a name must hold no blanks. The
    // loop ends at the first record that cannot be read whole.
    for (Written entry; manifest >> entry.name >> entry.newest;) {
        table.push_back(entry);
    }
    return table;
}

// Put on an archive before a run, so that the stamp found afterwards must come from that run and
// not from the writing of the file.
constexpr dos::PackedDateTime kBefore{dos::PackDate(2001, 6, 7), dos::PackTime(8, 9, 10)};

// Checks each archive twice, first through StampNewest and then through one run of zipdate over
// all of them.
TEST(RealWriters, EveryArchiveIsStampedWithItsNewestEntry) {
    dos::testing::TempFolder folder;
    const std::vector<Written> table = WriteRealArchives(folder, true);
    if (table.empty()) {
        GTEST_SKIP() << "python3, Info-ZIP zip or libcommons-cli-java is not installed";
    }
    dos::testing::InFolder inside(folder.path());
    Strings expected;
    for (const Written& archive : table) {
        SCOPED_TRACE(archive.name);
        SetStampOf(archive.name, kBefore);
        const StampResult stamp = StampNewest(archive.name);
        EXPECT_FALSE(stamp.fault);
        EXPECT_EQ(stamp.key, archive.newest);
        EXPECT_EQ(StampOf(archive.name), PackKey(archive.newest));
        // Without this reset the last loop would pass on the stamps that StampNewest has just set,
        // even if zipdate set none.
        SetStampOf(archive.name, kBefore);
        expected.push_back(archive.name + "   " + KeyDate(archive.newest));
    }
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunZipdate({"*.ZIP"}, out, err), 0);
    Strings printed;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        // zipdate prints an empty line before each result; those are dropped here.
        if (!line.empty()) {
            printed.push_back(line);
        }
    }
    // Only the printed lines are sorted, so the manifest must list its archives in sorted order,
    // with names in capitals as zipdate prints them.
    std::sort(printed.begin(), printed.end());
    EXPECT_EQ(printed, expected);
    for (const Written& archive : table) {
        EXPECT_EQ(StampOf(archive.name), PackKey(archive.newest)) << archive.name;
    }
}

// The exit status of Info-ZIP's zip setting a comment on a copy of `name`: zip cannot read
// every archive back, not even every one of its own (-fz -fd writes no usable directory offset).
int ZipCommentStatus(const dos::testing::TempFolder& folder, const std::string& name) {
    // zip works on a copy, so the archive under test keeps its bytes. copy_file fails when its
    // target exists, which is why the copy is removed before returning.
    std::filesystem::copy_file(folder / name, folder / "COPY.ZIP");
    dos::ChildSpec spec;
    spec.program = "/bin/sh";
    // The comment reaches zip on its standard input, and the shell returns the status of the last
    // command in the pipe, which is zip's.
    spec.arguments = {"-c", "echo test | zip -q -z COPY.ZIP"};
    spec.folder = folder.path();
    spec.standardOutput = "/dev/null";
    const int status = dos::RunChild(spec).exitCode;
    std::filesystem::remove(folder / "COPY.ZIP");
    return status;
}

TEST(RealWriters, ZipnoteCommentsEveryArchiveThroughInfoZipAndStampsIt) {
    dos::testing::TempFolder folder;
    // With false the archive of over 4 GiB is left out; each archive here is copied once and then
    // handed to zip.
    const std::vector<Written> table = WriteRealArchives(folder, false);
    if (table.empty()) {
        GTEST_SKIP() << "python3, Info-ZIP zip or libcommons-cli-java is not installed";
    }
    std::string log;
    std::string expected;
    std::vector<int> zipStatus;
    for (const Written& archive : table) {
        const std::string description = "Comment of " + archive.name;
        // The padding puts the description in column 28, where ParseLogLine looks for it: A.ZIP
        // has 5 characters and gets 22 blanks. A name longer than 14 would make the unsigned
        // subtraction for the result line below wrap around.
        log += archive.name + std::string(27 - archive.name.size(), ' ') + description + "\r\n";
        // The status is learned on the copy before zipnote runs, and so predicts what zipnote will
        // meet with the same archive.
        zipStatus.push_back(ZipCommentStatus(folder, archive.name));
        if (zipStatus.back() != 0) {
            // The first number is 0 because zip did start; only its exit status tells of the
            // failure. zipnote still prints the result line and goes on to the next archive.
            expected += "DosError = 0EXEC exit code = " + std::to_string(zipStatus.back()) + "\n";
        }
        expected += "\n" + archive.name + std::string(14 - archive.name.size(), ' ') + "  " +
                    KeyDate(archive.newest) + "  " + description + "\n";
    }
    folder.Write("DOWNLOAD.LOG", log);
    dos::testing::InFolder inside(folder.path());
    const dos::MapEnvironment environment{{"PATH", "/usr/bin:/bin"}};
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunZipnote({"DOWNLOAD.LOG"}, in, out, err, environment), 0);
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(err.str(), "");
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        // Where zip failed, no comment can be expected in the archive.
        if (zipStatus[i] == 0) {
            EXPECT_EQ(testing::ArchiveComment(folder.Read(table[i].name)),
                      "Comment of " + table[i].name);
        }
        // The stamp is expected either way. Writing the comment changes the file's time, so
        // zipnote has to stamp after the archiver has ended.
        EXPECT_EQ(StampOf(table[i].name), PackKey(table[i].newest));
    }
}

}  // namespace
}  // namespace ziptools
