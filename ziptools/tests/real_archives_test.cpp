// Archives written by other ZIP writers: Python's zipfile module and Info-ZIP's zip. Each test
// is skipped when its writer is not installed.

#include <gtest/gtest.h>

#include "platform/dos/child.h"
#include "platform/dos/file.h"
#include "platform/dos/testing/temp_folder.h"
#include "ziptools/stamp.h"
#include "ziptools/tests/test_files.h"
#include "ziptools/zip_reader.h"

namespace ziptools {
namespace {

using Strings = std::vector<std::string>;
using testing::StampOf;

// Runs a tool found on PATH in `folder`; false when it is missing or fails.
bool RunTool(const std::string& tool, const Strings& arguments, const std::string& folder) {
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
    EXPECT_EQ(lines[1].substr(7, 17), "   5000 A-Xtra   ");  // the deflated size is zlib's
    EXPECT_EQ(lines[1].substr(26), "% 03-14-1992 09:00:00 TIDES.DAT");
    EXPECT_EQ(lines[2], "               stored   10% 07-01-1991 12:00:00 EMPTY.TXT");
    EXPECT_EQ(lines[3], "");

    const StampResult stamp = StampNewest(folder / "TIDES.ZIP");
    EXPECT_EQ(stamp.key, "19920315143008");
    EXPECT_EQ(StampOf(folder / "TIDES.ZIP"),
              (dos::PackedDateTime{dos::PackDate(1992, 3, 15), dos::PackTime(14, 30, 8)}));

    // Written to a pipe, the entry's sizes follow its data: the header shows none.
    const Strings streamed = Walk(folder / "STREAM.ZIP");
    ASSERT_FALSE(streamed.empty());
    EXPECT_EQ(streamed[0], "               stored   10% 01-02-1993 03:04:06 STREAM.TXT");
    EXPECT_EQ(streamed.back(), "");
}

TEST(InfoZipArchives, GiveTheirEntryLinesAndStamp) {
    dos::testing::TempFolder folder;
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
    EXPECT_EQ(reader.OpenArchive(path), kNotZipName);

    dos::testing::InFolder inside(folder.path());
    const Strings lines = Walk("MIXED.ZIP");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(7, 17), "   4000 A-Xtra   ");
    EXPECT_EQ(lines[0].substr(26), "% 05-06-1994 07:08:10 notes.txt");
    EXPECT_EQ(lines[1], "      1      1 stored     % 11-30-1995 22:45:00 tiny.txt");
    EXPECT_EQ(lines[2], "      3      3 stored     % 02-03-1990 04:05:06 old.txt");
    EXPECT_EQ(StampNewest("MIXED.ZIP").key, "19951130224500");
    EXPECT_EQ(StampOf(path),
              (dos::PackedDateTime{dos::PackDate(1995, 11, 30), dos::PackTime(22, 45, 0)}));
}

}  // namespace
}  // namespace ziptools
