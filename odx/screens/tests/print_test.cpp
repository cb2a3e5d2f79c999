// The print command on the screen: the prompt, the refused devices, the printer's preparation
// and status, and the listing written to a file or a printer port.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "odx/core/listing.h"
#include "odx/screens/tests/odx_fixture.h"
#include "platform/dos/testing/file_size_limit.h"
#include "platform/pc/keys.h"

namespace odx {
namespace {

using namespace pc::key;
using testing::OdxTest;
using testing::SameBytes;
using testing::SampleDirectory;

// A directory of 47 named entries with blank entries between them, and its listing.
dirfile::DialingDirectory FortySeven() {
    // Index n * 4 is zero-based and the entry numbers start at 1, so this fills entries 1, 5, 9 up
    // to 185. The 46th, SYSTEM 45, sits at index 180 and is listed as 181; the gaps keep the entry
    // number distinct from the count of lines.
    dirfile::DialingDirectory directory = SampleDirectory();
    for (int n = 0; n < 47; ++n) {
        dirfile::DirectoryEntry& entry = directory.entries[n * 4];
        entry.Name.Set("SYSTEM " + std::to_string(n));
        entry.PhoneNumber.Set("555-0" + std::to_string(100 + n));
    }
    for (int n = 0; n < kEntryCount; ++n) {
        if (n % 4 != 0) {
            dirfile::ClearEntry(directory.entries[n]);
        }
    }
    return directory;
}

// Builds the expected bytes from a directory in memory with the listing code itself, so a
// comparison with it checks what reached the destination, not the layout. The literal strings in
// the page break test look at the layout.
std::string ListingOf(const dirfile::DialingDirectory& directory, ListingTarget target) {
    DirectoryImage image;
    image.directory = directory;
    return DirectoryListing(image, target);
}

class PrintTest : public OdxTest {
  protected:
    PrintTest() { WriteDirectory("KESTRL.DIR", SampleDirectory()); }

    // L, the name and Enter.
    void PrintTo(std::string_view name) {
        // These calls queue keys that the editor reads once Run has started, so their order here
        // is their order on the screen.
        Type("l");
        Type(name);
        Key(kEnter);
    }

    // The line is padded to the 76 columns between the box's sides, so leftovers of an earlier,
    // longer text fail the check too. Callers pass 0x4F, white on red, for an error and 0x1E,
    // yellow on blue, for a notice.
    void ExpectInBox(std::string_view text, std::uint8_t attribute) {
        std::string line(text);
        line.resize(76, ' ');
        EXPECT_TRUE(Cells(13, 1, "\xC9" + std::string(76, '\xCD') + "\xBB", attribute));
        EXPECT_TRUE(Cells(14, 1, "\xBA" + line + "\xBA", attribute));
    }

    bool Exists(const std::string& name) const {
        return access((folder_ / name).c_str(), F_OK) == 0;
    }
};

TEST_F(PrintTest, ThePromptTakesAFileNameInCapitals) {
    Type("l");
    Check([this] {
        EXPECT_TRUE(Cells(13, 1, "\xC9" + std::string(76, '\xCD') + "\xBB", 0x1E));
        EXPECT_TRUE(Cells(14, 1, "\xBA  PRINT TO: ", 0x1E));
        // The input field is 62 cells, columns 14 to 75: the side and the label take columns 1 to
        // 13, and two blanks and the right side fill 76 to 78.
        EXPECT_TRUE(Cells(14, 14, std::string(62, ' '), 0x1F));
        EXPECT_TRUE(Cells(14, 76, "  \xBA", 0x1E));
        EXPECT_EQ(pc_.screen.cursor().row, 14);
        EXPECT_EQ(pc_.screen.cursor().column, 14);
    });
    Type("dir list*.txt");  // no blanks or wildcards in a file name
    Check([this] {
        EXPECT_TRUE(Cells(14, 14, "DIRLIST.TXT ", 0x1F));
        EXPECT_EQ(Beeps(), 2);
    });
    Key(kEnter);
    Check([this] { EXPECT_EQ(Text(14, 0, 3), "\xC7\xC4\xC4"); });  // the box has gone
    Leave();
    EXPECT_EQ(Run({}), 0);
    EXPECT_TRUE(
        SameBytes(ReadFile("DIRLIST.TXT"), ListingOf(SampleDirectory(), ListingTarget::File)));
}

TEST_F(PrintTest, EscOrAnEmptyNamePrintsNothing) {
    Type("l");
    Type("list");
    Key(kEsc);
    Type("l");
    Key(kEnter);
    Check([this] {
        EXPECT_EQ(Text(14, 0, 3), "\xC7\xC4\xC4");
        EXPECT_EQ(Beeps(), 0);
    });
    Leave();
    EXPECT_EQ(Run({}), 0);
    EXPECT_FALSE(Exists("LIST"));
}

TEST_F(PrintTest, AFileGets47EntriesUnderTheHeadingWithoutAFormFeed) {
    WriteDirectory("KESTRL.DIR", FortySeven());
    // The old contents are long so that a tail left behind by a shorter listing would show in the
    // comparison.
    folder_.Write("LIST.TXT", std::string(30000, 'x'));  // overwritten
    PrintTo("list.txt");
    Leave();
    EXPECT_EQ(Run({}), 0);
    const std::string listing = ReadFile("LIST.TXT");
    EXPECT_TRUE(SameBytes(listing, ListingOf(FortySeven(), ListingTarget::File)));
    EXPECT_EQ(listing.find('\f'), std::string::npos);
}

TEST_F(PrintTest, APrinterIsPreparedAndGetsAPageBreakAfter46Entries) {
    WriteDirectory("KESTRL.DIR", FortySeven());
    environment_.Set("KESTREL_LPT1", folder_ / "printer");
    PrintTo("lpt1");
    Type("x");  // typed ahead: discarded
    Later();
    Check([this] {
        ExpectInBox("              PREPARE YOUR PRINTER AND PRESS ANY KEY TO BEGIN.", 0x1E);
        // Had the typed-ahead x counted as the key, the listing would already be here. The
        // destination is not created before the user answers.
        EXPECT_FALSE(Exists("printer"));
    });
    Key(kSpace);
    Check([this] { EXPECT_EQ(Text(14, 0, 3), "\xC7\xC4\xC4"); });
    Leave();
    EXPECT_EQ(Run({}), 0);
    const std::string printed = ReadFile("printer");
    EXPECT_TRUE(SameBytes(printed, ListingOf(FortySeven(), ListingTarget::Printer)));
    const std::size_t pageBreak = printed.find('\f');
    // An ASSERT, because substr below would throw if pageBreak were npos.
    ASSERT_NE(pageBreak, std::string::npos);
    // Entry 181 is the 46th. A missing text fails here as well, since npos is not less than a
    // found position.
    EXPECT_LT(printed.find("\n181- SYSTEM 45 "), pageBreak);
    // The 18 characters are the form feed, six line ends of two characters each and the five of
    // "185- ": the second page opens with blank lines and goes on with the 47th entry.
    EXPECT_EQ(printed.substr(pageBreak, 18), "\f\r\n\r\n\r\n\r\n\r\n\r\n185- ");
    EXPECT_EQ(printed.back(), '\f');
}

TEST_F(PrintTest, PrnAndTheOtherPortsGoToTheirDestinations) {
    environment_.Set("KESTREL_LPT1", folder_ / "one");
    environment_.Set("KESTREL_LPT3", folder_ / "three");
    // PRN has no variable of its own and arrives at the destination of LPT1. A port's name may be
    // typed in small letters.
    for (const char* name : {"PRN", "lpt3"}) {
        PrintTo(name);
        Later();
        Key(kEnter);
    }
    Leave();
    EXPECT_EQ(Run({}), 0);
    const std::string listing = ListingOf(SampleDirectory(), ListingTarget::Printer);
    EXPECT_TRUE(SameBytes(ReadFile("one"), listing));
    EXPECT_TRUE(SameBytes(ReadFile("three"), listing));
}

TEST_F(PrintTest, DevicesThatTakeNoListingAreRefused) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {{"COM1", "COM PORT"},
                 {"com2", "COM PORT"},
                 {"COM8", "COM PORT"},
                 {"con", "CONSOLE"},
                 {"AUX", "AUX"}};
    for (const auto& c : cases) {
        PrintTo(c.name);
        Later();
        // The check runs during Run, after the loop has ended, so it takes its own copy of c.
        Check([this, c] {
            ExpectInBox("CANNOT PRINT TO " + std::string(c.shown) + ".  SELECT A DIFFERENT DEVICE.",
                        0x4F);
        });
        Key(kEnter);
    }
    Leave();
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(Beeps(), 5);
}

TEST_F(PrintTest, APrinterThatIsNotReadyGetsNothing) {
    environment_.Set("KESTREL_LPT1", folder_ / "missing/printer");
    for (const char* name : {"LPT1", "LPT2"}) {  // LPT2: not connected at all
        PrintTo(name);
        Later();
        Key(kEnter);  // the printer is ready, says the user
        Later();
        Check([this] { ExpectInBox("PRINTER NOT READY.  CHECK PRINTER AND TRY AGAIN", 0x4F); });
        Key(kEnter);
    }
    Leave();
    EXPECT_EQ(Run({}), 0);
    EXPECT_FALSE(Exists("missing"));
}

TEST_F(PrintTest, AFileThatCannotBeMadeIsReported) {
    PrintTo("nosuch\\list.txt");
    Later();
    Check([this] { ExpectInBox("UNABLE TO OPEN NOSUCH\\LIST.TXT", 0x4F); });
    Key(kEnter);
    Leave();
    EXPECT_EQ(Run({}), 0);
}

std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A full disk leaves an old file as it was and no new one; the failure is reported.
TEST_F(PrintTest, AFileThatCannotBeWrittenWhollyIsReportedAndLeavesNothingHalfDone) {
    WriteDirectory("KESTRL.DIR", FortySeven());
    // At 3000 bytes the old file is itself above the limit of 2000 set below, so it cannot come
    // through Run by being written again.
    const std::string old(3000, 'x');
    folder_.Write("LIST.TXT", old);
    for (const char* name : {"list.txt", "new.txt"}) {
        PrintTo(name);
        Later();
        Check([this, name] {
            ExpectInBox("ERROR WRITING TO " +
                            std::string(name == std::string("new.txt") ? "NEW.TXT." : "LIST.TXT."),
                        0x4F);
        });
        Key(kEnter);
    }
    Leave();
    {
        // The limit is set after the test has written its own files, which are larger, and its
        // scope ends before the results are read.
        dos::testing::FileSizeLimit limit(2000);
        EXPECT_EQ(Run({}), 0);
    }
    EXPECT_EQ(ReadFile("LIST.TXT"), old);
    // Comparing the whole set also catches a temporary file left under some other name.
    EXPECT_EQ(FilesIn(folder_.path()), (std::set<std::string>{"KESTRL.DIR", "LIST.TXT"}));
}

TEST_F(PrintTest, APrinterThatFailsIsReportedWithTheCommandsOwnFirstLine) {
    // Linux lets /dev/full be opened but fails writes to it for lack of space; false exits with an
    // error and says nothing. Both get the general message.
    environment_.Set("KESTREL_LPT1", "/dev/full");
    environment_.Set("KESTREL_LPT2", "|false");
    // The command reads all its input, so the failure shows in its exit status. Its standard
    // output is not quoted, the empty first line of its error output is passed over, and the line
    // after that becomes the message.
    environment_.Set(
        "KESTREL_LPT3",
        "|cat >/dev/null; echo request id is lp-7; "
        "printf '\\nlp: The printer or class does not exist.\\nsecond\\n' >&2; exit 1");
    const struct {
        const char* name;
        const char* message;
    } cases[] = {{"LPT1", "ERROR WRITING TO LPT1."},
                 {"LPT2", "ERROR WRITING TO LPT2."},
                 {"LPT3", "lp: The printer or class does not exist."}};
    for (const auto& c : cases) {
        PrintTo(c.name);
        Later();
        Key(kEnter);
        Later();
        Check([this, c] { ExpectInBox(c.message, 0x4F); });
        Key(kEnter);
    }
    Leave();
    EXPECT_EQ(Run({}), 0);
}

TEST_F(PrintTest, AnEmptyDirectoryIsReported) {
    environment_.Set("KESTREL_LPT1", folder_ / "printer");
    // A directory file must have 23050 bytes, so this one loads, and the zeros leave it without an
    // entry to print.
    folder_.Write("EMPTY.DIR", std::string(23050, '\0'));
    PrintTo("list.txt");
    Later();
    Check([this] {
        ExpectInBox("EMPTY DIRECTORY -- NO ENTRIES FOUND TO PRINT", 0x1E);
        EXPECT_EQ(Beeps(), 1);
    });
    Key(kEnter);
    PrintTo("LPT1");
    Later();
    Key(kEnter);
    Later();
    Check([this] { ExpectInBox("EMPTY DIRECTORY -- NO ENTRIES FOUND TO PRINT", 0x1E); });
    pc_.keyboard.Pause(91);  // the notice closes by itself
    Check([this] { EXPECT_EQ(Text(14, 0, 3), "\xC7\xC4\xC4"); });
    Leave();
    EXPECT_EQ(Run({"EMPTY"}), 0);
    EXPECT_TRUE(Exists("LIST.TXT"));
    EXPECT_EQ(ReadFile("LIST.TXT"), "");
    EXPECT_FALSE(Exists("printer"));  // a printer is sent nothing
}

}  // namespace
}  // namespace odx
