/*
 * Writes menu files of known records and checks what MenuFile and NextPage make of them. A page is
 * 38 records; its entries run up to an end record with key 255, or to the end of the page when
 * there is none. Record numbers count from 0 through the whole file, so page 1 begins at record
 * 38. The key search starts at a page's first record and is not held to that page, while paging
 * counts whole pages only. The remaining tests give files that are missing, cut short, too long or
 * endless.
 */
#include "protmenu/menu_file.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/dos/testing/temp_folder.h"
#include "protmenu/tests/records.h"

namespace protmenu {
namespace {

using testing::Bytes;
using testing::EndOfList;
using testing::Entries;
using testing::Entry;

// A whole page: the entries, a key-255 record when they are fewer than 38, and filler.
std::vector<MenuRecord> Page(std::vector<MenuRecord> entries) {
    // A list of 38 already fills the page and gets no end record; adding one would push it onto
    // the next page.
    if (entries.size() < kPageSize) {
        entries.push_back(EndOfList());
    }
    // The filler has a key and a name of its own, so reading on past the end record would show up
    // in the results.
    entries.resize(kPageSize, Entry('x', "filler"));
    return entries;
}

std::vector<std::string> Names(const std::vector<MenuRecord>& records) {
    std::vector<std::string> names;
    for (const MenuRecord& record : records) {
        names.push_back(record.name);
    }
    return names;
}

class MenuFileTest : public ::testing::Test {
  protected:
    // The extra bytes follow the last record as they are, which lets a test end the file in the
    // middle of a record.
    void WriteRecords(const std::vector<MenuRecord>& records, std::string_view extra = {}) {
        folder_.Write(kMenuFileName, Bytes(records) + std::string(extra));
    }
    // Makes a new MenuFile at each call, so a test can write the file first and then ask for it.
    MenuFile file() const { return MenuFile(folder_.path()); }

    dos::testing::TempFolder folder_;
};

TEST_F(MenuFileTest, APageListsItsEntriesUpToTheEndRecord) {
    WriteRecords(Page({Entry('a', "Alpha"), Entry('b', "Bravo"), Entry('c', "Charlie")}));
    EXPECT_EQ(Names(file().PageEntries(0)),
              (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
    // The end record and the filler count as records too: 3 entries, 1 end record and 34 fillers
    // make 38.
    EXPECT_EQ(file().RecordCount(), 38u);
}

TEST_F(MenuFileTest, AFullPageNeedsNoEndRecord) {
    WriteRecords(Page(Entries(38)));
    const std::vector<MenuRecord> entries = file().PageEntries(0);
    ASSERT_EQ(entries.size(), 38u);
    EXPECT_EQ(entries.front().name, "Entry 1");
    EXPECT_EQ(entries.back().name, "Entry 38");
}

TEST_F(MenuFileTest, RecordsAfterTheLastWholePageAreNeverAPage) {
    std::vector<MenuRecord> records = Entries(38);
    records.push_back(Entry('a', "Extra one"));
    records.push_back(EndOfList());
    WriteRecords(records);
    EXPECT_EQ(file().RecordCount(), 40u);
    // Page 1 would need 76 records to be whole; with 40 the step from page 0 leads back to page 0.
    EXPECT_EQ(NextPage(0, 40), 0);
    EXPECT_EQ(file().PageEntries(0).size(), 38u);
}

TEST_F(MenuFileTest, TwoPagesEachEndedByTheirOwnEndRecord) {
    std::vector<MenuRecord> records = Page({Entry('a', "First page")});
    const std::vector<MenuRecord> second = Page({Entry('a', "Second A"), Entry('b', "Second B")});
    records.insert(records.end(), second.begin(), second.end());
    WriteRecords(records);
    EXPECT_EQ(NextPage(0, file().RecordCount()), 1);
    EXPECT_EQ(NextPage(1, file().RecordCount()), 0);
    EXPECT_EQ(Names(file().PageEntries(1)), (std::vector<std::string>{"Second A", "Second B"}));
    // The result is a place in the file and not on the page: page 1 starts at 38 and b is its
    // second entry, hence 39.
    EXPECT_EQ(file().FindKey(1, 'b'), 39u);
}

// A step forward needs the whole of the next page: 75 records keep page 0 where it is, 76 lead to
// page 1. Page 255 wraps to 0 even when the file has 300 pages, as it is the last number that fits
// the page's single byte.
TEST(NextPage, WrapsAfterTheLastCompletePage) {
    struct Case {
        int page;
        std::uint64_t records;
        int next;
    } const cases[] = {
        {0, 0, 0},  {0, 37, 0},  {0, 38, 0},  {0, 75, 0},         {0, 76, 1},
        {1, 76, 0}, {1, 114, 2}, {2, 114, 0}, {255, 38 * 300, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextPage(static_cast<std::uint8_t>(c.page), c.records), c.next)
            << "page " << c.page << ", " << c.records << " records";
    }
}

// Page 0 has no end record, so the search runs on through y at 38 to x at 39. The end record at 40
// stops it before w at 41.
TEST_F(MenuFileTest, TheKeySearchGoesPastAFullPage) {
    std::vector<MenuRecord> records(38, Entry('a', "Alpha"));
    records.push_back(Entry('y', "Next page y"));
    records.push_back(Entry('x', "Next page x"));
    records.push_back(EndOfList());
    records.push_back(Entry('w', "After the end"));
    WriteRecords(records);
    EXPECT_EQ(file().FindKey(0, 'x'), 39u);
    EXPECT_EQ(file().FindKey(0, 'w'), std::nullopt);
    EXPECT_EQ(file().Record(39)->name, "Next page x");
}

// The key a stands at 0 and 2, and the first place is given; c lies behind the end record at 3 and
// is not found.
TEST_F(MenuFileTest, TheKeySearchStopsAtTheEndRecordAndTakesTheFirstOfTwins) {
    WriteRecords(Page({Entry('a', "First a"), Entry('b', "Bravo"), Entry('a', "Second a"),
                       EndOfList(), Entry('c', "Beyond")}));
    EXPECT_EQ(file().FindKey(0, 'a'), 0u);
    EXPECT_EQ(file().FindKey(0, 'b'), 1u);
    EXPECT_EQ(file().FindKey(0, 'c'), std::nullopt);
}

TEST_F(MenuFileTest, AMissingFileHasNoEntries) {
    EXPECT_EQ(file().RecordCount(), 0u);
    EXPECT_TRUE(file().PageEntries(0).empty());
    EXPECT_EQ(file().FindKey(0, 'a'), std::nullopt);
    EXPECT_EQ(file().Record(0), std::nullopt);
}

TEST_F(MenuFileTest, AShortFileGivesWhatIsThereAndNoMore) {
    // Two entries, no end record, and half a record holding a third key.
    const std::string half = Bytes({Entry('c', "Cut short")}).substr(0, 70);
    // The key is a record's first byte, so the 70 bytes do contain c. A record that is not whole
    // must not be counted, searched or returned.
    WriteRecords({Entry('a', "Alpha"), Entry('b', "Bravo")}, half);
    EXPECT_EQ(file().RecordCount(), 2u);
    EXPECT_EQ(Names(file().PageEntries(0)), (std::vector<std::string>{"Alpha", "Bravo"}));
    EXPECT_EQ(file().FindKey(0, 'b'), 1u);
    EXPECT_EQ(file().FindKey(0, 'c'), std::nullopt);
    EXPECT_EQ(file().Record(2), std::nullopt);
    EXPECT_TRUE(file().PageEntries(1).empty());
}

TEST_F(MenuFileTest, TheFileNameIsFoundWithoutRegardToCase) {
    folder_.Write("FILESREC.DAT", Bytes(Page({Entry('a', "Upper")})));
    EXPECT_EQ(Names(file().PageEntries(0)), std::vector<std::string>{"Upper"});
}

}  // namespace
}  // namespace protmenu

namespace protmenu {
namespace {

TEST_F(MenuFileTest, NothingPastThe256PagesIsRead) {
    std::vector<MenuRecord> records(kMostRecords, testing::Entry('a', "Alpha"));
    records.push_back(testing::Entry('z', "Out of reach"));
    WriteRecords(records);
    // The file holds one record more than the limit, and the count stops at the limit. The last
    // record that can be read is therefore number kMostRecords - 1.
    EXPECT_EQ(file().RecordCount(), kMostRecords);
    EXPECT_EQ(file().FindKey(0, 'z'), std::nullopt);
    EXPECT_EQ(file().Record(kMostRecords), std::nullopt);
}

TEST_F(MenuFileTest, AFileThatNeverEndsHoldsNoRecords) {
    const std::string path = folder_ / kMenuFileName;
    // /dev/zero supplies zero bytes without end, so a reader that waited for the end of the file
    // would never return. The expected result is no records at all, not a count cut at the limit.
    ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0);
    EXPECT_EQ(file().RecordCount(), 0u);
    EXPECT_EQ(file().FindKey(0, 'z'), std::nullopt);
    EXPECT_TRUE(file().PageEntries(0).empty());
}

}  // namespace
}  // namespace protmenu
