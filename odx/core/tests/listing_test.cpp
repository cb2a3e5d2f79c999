// The printed listing byte for byte, for a file and for a printer, and what the names typed at
// "PRINT TO:" stand for.

#include "odx/core/listing.h"

#include <gtest/gtest.h>

#include <string>

#include "odx/core/print_destination.h"
#include "odx/screens/tests/odx_fixture.h"

namespace odx {
namespace {

using testing::SameBytes;

// The heading, each "|" standing for a line end.
const std::string kHeading = "||||||" + std::string(29, ' ') + "Dialing Directory|" +
                             std::string(29, ' ') + "------- ---------|||" + "     NAME" +
                             std::string(36, ' ') + "NUMBER   BAUD PDS D P SCRIPT||";

// Text with each "|" made a DOS line end.
std::string Lines(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '|') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// EntryOrder is left as constructed. The tests rely on that default placing record n at list
// position n.
DirectoryImage SampleImage() {
    DirectoryImage image;
    image.directory = testing::SampleDirectory();
    return image;
}

// A directory of `count` named entries from the start, each called ENTRY and its record number.
DirectoryImage NamedEntries(int count) {
    // Each record is cleared first, so those from `count` on stay blank and the listing skips
    // them. NamedEntries(0) is therefore a directory with nothing to print, and record 199 of a
    // full one has the number 555-1199.
    DirectoryImage image;
    for (int n = 0; n < kEntryCount; ++n) {
        dirfile::DirectoryEntry& entry = image.directory.entries[n];
        dirfile::ClearEntry(entry);
        if (n < count) {
            entry.Name.Set("ENTRY " + std::to_string(n));
            entry.PhoneNumber.Set("555-" + std::to_string(1000 + n));
        }
    }
    return image;
}

// The printed number is the index argument plus one, right-aligned in three columns. The trailing
// space stays when there is no script, so the expected lines must keep it.
TEST(ListingLine, ColumnsOfEachEntry) {
    const dirfile::DialingDirectory sample = testing::SampleDirectory();
    const struct {
        int index;
        const char* line;
    } cases[] = {
        {0, "  1- NIGHTHAWK BBS                   1-212-555-0101   9600 N81 F D NHAWK"},
        {1, "  2- Copper Kettle                         555-0102   2400 E70 H 2 "},
        {2, "  3- THE LIGHTHOUSE                  1-312-555-0103 115200 N81 F D "},
        {4, "  5-                                       555-0104   2400 N81 F D "},
        {5, "  6- Prairie Dog Exchange                             2400 N81 F D "},
        {11, " 12- ELEVENTH HOUR                         555-0112   2400 N81 F D "},
        {199, "200- ELEVENTH HOUR                         555-0112   2400 N81 F D "},
    };
    for (const auto& c : cases) {
        // Record 11 is printed a second time under index 199. The two lines differ in nothing but
        // " 12" and "200", which shows that the number comes from the argument and not from the
        // record.
        const int record = c.index == 199 ? 11 : c.index;
        EXPECT_EQ(ListingLine(sample.entries[record], c.index), c.line);
    }
}

TEST(DirectoryListing, AFileGetsTheHeadingAndEachEntryThatIsNotBlank) {
    // Blank entries leave gaps in the numbering: 4, 10 and 11 are missing here. Entry 5 has a
    // number but no name and entry 6 a name but no number, and either one is enough for a line.
    const std::string expected =
        Lines(kHeading) +
        Lines(
            "  1- NIGHTHAWK BBS                   1-212-555-0101   9600 N81 F D NHAWK|"
            "  2- Copper Kettle                         555-0102   2400 E70 H 2 |"
            "  3- THE LIGHTHOUSE                  1-312-555-0103 115200 N81 F D |"
            "  5-                                       555-0104   2400 N81 F D |"
            "  6- Prairie Dog Exchange                             2400 N81 F D |"
            "  7- SYSTEM 7                              555-0199   2400 N81 F D |"
            "  8- SYSTEM 8                              555-0199   2400 N81 F D |"
            "  9- SYSTEM 9                              555-0199   2400 N81 F D |"
            " 12- ELEVENTH HOUR                         555-0112   2400 N81 F D |");
    // The two targets differ by the closing form feed while everything fits on one page.
    EXPECT_TRUE(SameBytes(DirectoryListing(SampleImage(), ListingTarget::File), expected));
    EXPECT_TRUE(
        SameBytes(DirectoryListing(SampleImage(), ListingTarget::Printer), expected + "\f"));
}

// After entry 3 of 48 was deleted, the list shows the former entry 4 as entry 3.
DirectoryImage FortySevenAfterADelete() {
    // Positions 2 to 198 each take the record one further on, so position 2 shows record 3 and
    // position 46 shows record 47. Positions 0 and 1 keep their default order.
    DirectoryImage image = NamedEntries(48);
    for (int n = 2; n < kLastIndex; ++n) {
        image.EntryOrder[n] = n + 1;
    }
    // The freed record 2 goes to the last position, so the order still names each record once. It
    // is cleared as well, which leaves 47 named entries at positions 0 to 46.
    image.EntryOrder[kLastIndex] = 2;
    dirfile::ClearEntry(image.directory.entries[2]);
    return image;
}

// Both ends are included. There is no check for blank entries, so a range must hold named ones;
// otherwise the expected text would have lines that the listing leaves out.
std::string EntryLines(const DirectoryImage& image, int first, int last) {
    std::string lines;
    for (int n = first; n <= last; ++n) {
        lines += ListingLine(image.Entry(n), n) + "\r\n";
    }
    return lines;
}

// With 47 entries a printer listing would already need a second page, so the missing form feed
// shows that a file is not divided into pages.
TEST(DirectoryListing, AFileIsOnePageNumberedByListPosition) {
    const DirectoryImage image = FortySevenAfterADelete();
    const std::string listing = DirectoryListing(image, ListingTarget::File);
    EXPECT_TRUE(SameBytes(listing, Lines(kHeading) + EntryLines(image, 0, 46)));
    // Record 3 now stands at position 2 and is printed as number 3. The space after the name keeps
    // "ENTRY 30" and its like from matching.
    EXPECT_NE(listing.find(" 3- ENTRY 3 "), std::string::npos);
    EXPECT_NE(listing.find("47- ENTRY 47 "), std::string::npos);
    EXPECT_EQ(listing.find('\f'), std::string::npos);
}

// Both kinds of page come to 58 lines: the heading's 12 line ends plus 46 entries, or 6 line ends
// plus 52 entries. Changing the heading's height therefore changes how many entries fit below it.
TEST(DirectoryListing, APrinterPageHolds46EntriesUnderTheHeadingAnd52After) {
    const std::string pageBreak = "\f" + Lines("||||||");
    // 47 entries are the fewest that overflow the first page, leaving one entry alone on the
    // second.
    const DirectoryImage forty = FortySevenAfterADelete();
    EXPECT_TRUE(SameBytes(
        DirectoryListing(forty, ListingTarget::Printer),
        Lines(kHeading) + EntryLines(forty, 0, 45) + pageBreak + EntryLines(forty, 46, 46) + "\f"));
    // The full directory splits into 46 + 52 + 52 + 50 entries. A form feed stands between pages
    // and one more ends the last page.
    const DirectoryImage full = NamedEntries(kEntryCount);
    EXPECT_TRUE(SameBytes(DirectoryListing(full, ListingTarget::Printer),
                          Lines(kHeading) + EntryLines(full, 0, 45) + pageBreak +
                              EntryLines(full, 46, 97) + pageBreak + EntryLines(full, 98, 149) +
                              pageBreak + EntryLines(full, 150, 199) + "\f"));
}

// With no entry to list, the result is empty for both targets: no heading, and no form feed that
// would push out an empty page.
TEST(DirectoryListing, NothingForADirectoryOfBlankEntries) {
    EXPECT_EQ(DirectoryListing(NamedEntries(0), ListingTarget::File), "");
    EXPECT_EQ(DirectoryListing(NamedEntries(0), ListingTarget::Printer), "");
}

// A bare \n stored inside a name comes out as \r\n, so the entry takes two lines in the listing.
TEST(DirectoryListing, ALineFeedInANameGoesOutAsALineEnd) {
    DirectoryImage image = NamedEntries(1);
    image.directory.entries[0].Name.Set("TWO\nLINES");
    const std::string listing = DirectoryListing(image, ListingTarget::File);
    EXPECT_NE(listing.find("  1- TWO\r\nLINES "), std::string::npos);
}

// Device names match in either letter case but only as a whole: "LPT1:" and "PRN.TXT" are files.
// The numbers have limits too, as LPT4 and COM9 are files while LPT3 and COM8 are devices. PRN
// shares port 1 with LPT1, and the port is 0 for whatever is not a printer.
TEST(DestinationOf, PrintersRefusedDevicesAndFiles) {
    using Kind = PrintDestination::Kind;
    const struct {
        const char* name;
        Kind kind;
        int port;
        const char* shown;
    } cases[] = {
        {"PRN", Kind::Printer, 1, ""},
        {"LPT1", Kind::Printer, 1, ""},
        {"lpt2", Kind::Printer, 2, ""},
        {"LPT3", Kind::Printer, 3, ""},
        {"COM1", Kind::Refused, 0, "COM PORT"},
        {"com2", Kind::Refused, 0, "COM PORT"},
        {"COM8", Kind::Refused, 0, "COM PORT"},
        {"CON", Kind::Refused, 0, "CONSOLE"},
        {"AUX", Kind::Refused, 0, "AUX"},
        {"LPT1:", Kind::File, 0, ""},
        {"LPT4", Kind::File, 0, ""},
        {"COM9", Kind::File, 0, ""},
        {"PRN.TXT", Kind::File, 0, ""},
        {"DIRLIST.TXT", Kind::File, 0, ""},
    };
    for (const auto& c : cases) {
        const PrintDestination destination = DestinationOf(c.name);
        // The name is added to each check because the loop would otherwise not tell which row
        // failed.
        EXPECT_EQ(destination.kind, c.kind) << c.name;
        EXPECT_EQ(destination.port, c.port) << c.name;
        EXPECT_EQ(destination.shown, c.shown) << c.name;
    }
}

}  // namespace
}  // namespace odx
