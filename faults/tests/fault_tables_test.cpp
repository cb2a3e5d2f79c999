// Every program that writes a file, run as built, against real faults: one table per kind of
// fault, one row per program. See writer.h for what each row checks.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "faults/tests/writer.h"
#include "platform/dos/testing/small_disk.h"

namespace faults {
namespace {

using dos::testing::TempFolder;

const std::string kOlder = "an older output, which must not be lost\r\n";

Writer Bookup() {
    return {"bookup",
            {"OLD.DIR", "NEW.DIR"},
            "NEW.DIR",
            kOlder,
            {{"OLD.DIR", Sample("OLDBOOK.DIR")}},
            "",
            false};
}

// One name: the output takes the input's name, and the input is kept as OLD.$IR.
Writer BookupOneName() {
    return {"bookup", {"OLD.DIR"}, "OLD.DIR", Sample("OLDBOOK.DIR"), {}, "", false};
}

Writer Acswap() {
    return {"acswap",
            {"OLD", "NEW", "1-212", "1-718"},
            "NEW.DIR",
            kOlder,
            {{"OLD.DIR", Sample("OLDBOOK.DIR")}}};
}

Writer Fldcopy() {
    return {"fldcopy",
            {"FIELDS.TXT", "OUT.CSV"},
            "OUT.CSV",
            kOlder,
            {{"FIELDS.TXT", Sample("FIELDS.TXT")}}};
}

// Erases the first entry and saves on the way out; after a failed save, leaves without saving.
Writer Odx() {
    Writer odx{"odx", {"PHONES.DIR"}, "PHONES.DIR", Sample("KESTRL.DIR")};
    odx.write = {{"DIALING DIRECTORY: PHONES.DIR", "e"},
                 {"", "Escape"},
                 {"EXIT TO DOS? (Y/N)", "y"},
                 {"SAVE CHANGES? (Y/N)", "y"}};
    odx.leave = {{"ERROR SAVING DIALING DIRECTORY FILE.", "Escape"},
                 {"", "Escape"},
                 {"EXIT TO DOS? (Y/N)", "y"},
                 {"SAVE CHANGES? (Y/N)", "n"}};
    odx.failureStatus = false;
    return odx;
}

// Writes the first entry back as it stands, then leaves.
Writer Quickdir() {
    Writer quickdir{"quickdir", {"PHONES.DIR"}, "PHONES.DIR", Sample("KESTRL.DIR")};
    quickdir.write = {{"Please select the Entry to edit", "Enter"}, {"Kybrd file", "F10"}};
    quickdir.leave = {{"was not written", "Enter"},
                      {"Please select the Entry to edit", "Escape"},
                      {"Are You Sure (Y/N)?", "y"}};
    quickdir.finish = {{"Please select the Entry to edit", "Escape"}, {"Are You Sure (Y/N)?", "y"}};
    quickdir.failureStatus = false;
    return quickdir;
}

// Formats the sample script. An older backup stands under the backup name, beside the script
// and beside the file that a link to it points to, so that a run that keeps the new backup
// leaves no file more than it found.
Writer Scrtidy() {
    return {"scrtidy",
            {"SCRIPT.KSC"},
            "SCRIPT.KSC",
            Sample("SAMPLE.KSC"),
            {{"SCRIPT.BAK", kOlder}, {"real/SCRIPT.BAK", kOlder}}};
}

// Totals March 1992 of the sample log into a report file.
Writer Logtot() {
    return {
        "logtot",
        {},
        "REPORT.TXT",
        kOlder,
        {{"LOGTOT.CFG", "KESTRL.FON\r\n2\r\nREPORT.TXT\r\n"}, {"KESTRL.FON", Sample("KESTRL.FON")}},
        "03/92\n"};
}

// Prints the directory to a file with L, then leaves; a failure shows `failure`.
Writer OdxListing(const std::string& failure = "ERROR WRITING TO LIST.TXT.") {
    Writer odx{"odx", {"PHONES.DIR"}, "LIST.TXT", kOlder, {{"PHONES.DIR", Sample("KESTRL.DIR")}}};
    odx.write = {{"DIALING DIRECTORY: PHONES.DIR", "l"}, {"PRINT TO:", "list.txt Enter"}};
    odx.leave = {{failure, "Escape"}, {"", "Escape"}, {"EXIT TO DOS? (Y/N)", "y"}};
    odx.finish = {{"", "Escape"}, {"EXIT TO DOS? (Y/N)", "y"}};
    odx.failureStatus = false;
    return odx;
}

const char* const kBookupFailed = "Error: Dialing directory could not be converted.";
const char* const kBookupNotOpened = "Error: Output file could not be opened.";
const char* const kAcswapFailed = "Original file ok, no new file created!";
const char* const kFldcopyNotWritten = "can't write the OUTPUT file: OUT.CSV.";
const char* const kFldcopyNotOpened = "can't open the OUTPUT file: OUT.CSV.";
const char* const kOdxFailed = "ERROR SAVING DIALING DIRECTORY FILE.";
const char* const kDiskFull = "Disk full";
const char* const kPermissionDenied = "Permission denied";
const char* const kListingFailed = "ERROR WRITING TO LIST.TXT.";
const char* const kListingNotOpened = "UNABLE TO OPEN LIST.TXT";

void Chmod(const std::string& path, mode_t mode) {
    ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

bool IsLink(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

TEST(FaultTables, FullDisk) {
    RunTable({{"bookup", Bookup(), Outcome::Kept, kBookupFailed},
              {"bookup, one name", BookupOneName(), Outcome::Kept, kBookupFailed},
              {"acswap", Acswap(), Outcome::Kept, kAcswapFailed},
              {"fldcopy", Fldcopy(), Outcome::Kept, kFldcopyNotWritten},
              {"odx", Odx(), Outcome::Kept, kOdxFailed},
              {"scrtidy", Scrtidy(), Outcome::Kept, kDiskFull},
              {"logtot", Logtot(), Outcome::Kept, kDiskFull},
              {"odx L", OdxListing(), Outcome::Kept, kListingFailed}},
             {.setUp = [](const TempFolder& folder, const Row&) { dos::testing::FillDisk(folder); },
              .smallDisk = true});
}

// A limit below each file's new length, with SIGXFSZ at its default: a program that did not
// ignore it would be killed in the middle of its write.
TEST(FaultTables, FileSizeLimit) {
    RunTable({{"bookup", Bookup(), Outcome::Kept, kBookupFailed},
              {"bookup, one name", BookupOneName(), Outcome::Kept, kBookupFailed},
              {"acswap", Acswap(), Outcome::Kept, kAcswapFailed},
              {"fldcopy", Fldcopy(), Outcome::Kept, kFldcopyNotWritten},
              {"odx", Odx(), Outcome::Kept, kOdxFailed},
              {"quickdir: the entry is not begun", Quickdir(), Outcome::Kept, "was not written"},
              {"scrtidy", Scrtidy(), Outcome::Kept, kDiskFull},
              {"logtot", Logtot(), Outcome::Kept, kDiskFull},
              {"odx L", OdxListing(), Outcome::Kept, kListingFailed}},
             {.sizeLimit = 300});
}

// The folder refuses a new file: a file that may be written is rewritten where it stands.
TEST(FaultTables, ReadOnlyFolder) {
    RunTable({{"bookup", Bookup(), Outcome::Replaced},
              {"bookup, one name: no backup can be made", BookupOneName(), Outcome::Kept,
               "Error: Input file could not be renamed to OLD.$IR."},
              {"acswap", Acswap(), Outcome::Replaced},
              {"fldcopy", Fldcopy(), Outcome::Replaced},
              {"scrtidy: no backup can be made", Scrtidy(), Outcome::Kept, kPermissionDenied},
              {"logtot", Logtot(), Outcome::Replaced},
              {"odx L", OdxListing(), Outcome::Replaced}},
             {.setUp = [](const TempFolder& folder, const Row&) { Chmod(folder.path(), 0555); },
              .ordinaryUser = true});
}

TEST(FaultTables, ReadOnlyFile) {
    RunTable({{"bookup", Bookup(), Outcome::Kept, kBookupNotOpened},
              {"acswap", Acswap(), Outcome::Kept, kAcswapFailed},
              {"fldcopy", Fldcopy(), Outcome::Kept, kFldcopyNotOpened},
              {"scrtidy", Scrtidy(), Outcome::Kept, kPermissionDenied},
              {"logtot", Logtot(), Outcome::Kept, "Path/File access error"},
              {"odx L", OdxListing(kListingNotOpened), Outcome::Kept, kListingNotOpened}},
             {.setUp = [](const TempFolder& folder,
                          const Row& row) { Chmod(folder / row.writer.target, 0444); },
              .ordinaryUser = true});
}

// A second name of the file: it is rewritten in place, so that both names show the new file.
TEST(FaultTables, HardLink) {
    RunTable({{"bookup", Bookup(), Outcome::Replaced},
              {"acswap", Acswap(), Outcome::Replaced},
              {"fldcopy", Fldcopy(), Outcome::Replaced},
              {"odx", Odx(), Outcome::Replaced},
              {"scrtidy", Scrtidy(), Outcome::Replaced},
              {"logtot", Logtot(), Outcome::Replaced},
              {"odx L", OdxListing(), Outcome::Replaced}},
             {.setUp =
                  [](const TempFolder& folder, const Row& row) {
                      ASSERT_EQ(link((folder / row.writer.target).c_str(),
                                     (folder / "SECOND.NAME").c_str()),
                                0);
                  },
              .check =
                  [](const TempFolder& folder, const Row& row) {
                      EXPECT_TRUE(folder.Read("SECOND.NAME") == folder.Read(row.writer.target));
                  }});
}

// The same on a full disk: the rewrite is refused before a byte is written.
TEST(FaultTables, HardLinkOnAFullDisk) {
    RunTable({{"bookup", Bookup(), Outcome::Kept, kBookupFailed},
              {"acswap", Acswap(), Outcome::Kept, kAcswapFailed},
              {"fldcopy", Fldcopy(), Outcome::Kept, kFldcopyNotWritten},
              {"odx", Odx(), Outcome::Kept, kOdxFailed},
              {"scrtidy", Scrtidy(), Outcome::Kept, kDiskFull},
              {"logtot", Logtot(), Outcome::Kept, kDiskFull},
              {"odx L", OdxListing(), Outcome::Kept, kListingFailed}},
             {.setUp =
                  [](const TempFolder& folder, const Row& row) {
                      ASSERT_EQ(link((folder / row.writer.target).c_str(),
                                     (folder / "SECOND.NAME").c_str()),
                                0);
                      dos::testing::FillDisk(folder);
                  },
              .smallDisk = true,
              .check =
                  [](const TempFolder& folder, const Row& row) {
                      EXPECT_TRUE(folder.Read("SECOND.NAME") == row.writer.old);
                  }});
}

// The name is a symbolic link: its target is replaced and the link stays.
TEST(FaultTables, SymbolicLink) {
    const auto linked = [](const TempFolder& folder, const Row& row) {
        folder.Write("real/" + row.writer.target, row.writer.old);
        std::remove((folder / row.writer.target).c_str());
        ASSERT_EQ(
            symlink(("real/" + row.writer.target).c_str(), (folder / row.writer.target).c_str()),
            0);
    };
    RunTable({{"bookup", Bookup(), Outcome::Replaced},
              {"acswap", Acswap(), Outcome::Replaced},
              {"fldcopy", Fldcopy(), Outcome::Replaced},
              {"odx", Odx(), Outcome::Replaced},
              {"scrtidy: the backup beside the file linked to", Scrtidy(), Outcome::Replaced},
              {"logtot", Logtot(), Outcome::Replaced},
              {"odx L", OdxListing(), Outcome::Replaced}},
             {.setUp = linked, .check = [](const TempFolder& folder, const Row& row) {
                  EXPECT_TRUE(IsLink(folder / row.writer.target));
              }});
}

}  // namespace
}  // namespace faults
