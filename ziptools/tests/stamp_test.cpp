/*
 * Ties together the forms in which an entry's date and time travel: the text columns of a listing
 * line, the fourteen-digit key and the packed pair. The key tests work in memory. The StampNewest
 * tests write archives into a temporary folder, then check the key or fault it returns and, where
 * a stamp is expected, the one the file carries afterwards.
 */
#include "ziptools/stamp.h"

#include <gtest/gtest.h>

#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/testing/temp_folder.h"
#include "ziptools/entry_line.h"
#include "ziptools/newest_key.h"
#include "ziptools/tests/test_files.h"
#include "ziptools/tests/zip_builder.h"

namespace ziptools {
namespace {

using testing::Archive;
using testing::SetStampOf;
using testing::StampOf;

// The date fills the ten columns from 28 and the time the eight from 39. The key puts the year
// first, so comparing keys as text compares them by time.
TEST(NewestKey, IsReadFromTheLineColumnsAndPackedBack) {
    const std::string line = "      5      5 stored     % 03-15-1992 14:30:08 README.TXT";
    EXPECT_EQ(KeyFromLine(line), "19920315143008");
    EXPECT_EQ(KeyFromLine(""), "");
    // Packed times count seconds in twos, so the even 08 comes back unchanged.
    EXPECT_EQ(PackKey("19920315143008"),
              (dos::PackedDateTime{dos::PackDate(1992, 3, 15), dos::PackTime(14, 30, 8)}));
    EXPECT_EQ(KeyDate("19920315143008"), "03-15-92");
    EXPECT_EQ(KeyDate(kNoEntryKey), "00-00-00");
}

// The stamp compares entries by their packed dates and times; they must order as the keys of
// their lines do, for any field values, those that no calendar has included.
TEST(NewestKey, PackedStampsOrderAsTheirLinesKeys) {
    // 4 years, 4 months, 3 days and 6 times make 288 stamps. The values reach the limits of the
    // bit fields, such as month 15 or, in 0x001F, second 62; months 9 and 10 would sort wrongly as
    // text without the leading zero.
    std::vector<dos::PackedDateTime> stamps;
    for (const int year : {0, 1, 99, 127}) {
        for (const int month : {0, 9, 10, 15}) {
            for (const int day : {0, 9, 31}) {
                for (const int time : {0, 0x001F, 0x07E0, 0x0800, 0xF800, 0xFFFF}) {
                    stamps.push_back({static_cast<std::uint16_t>(year << 9 | month << 5 | day),
                                      static_cast<std::uint16_t>(time)});
                }
            }
        }
    }
    const auto lineKey = [](dos::PackedDateTime stamp) {
        LocalHeader header;
        header.date = stamp.date;
        header.time = stamp.time;
        std::string line;
        FormatEntryLine(header, "NAME", line);
        return KeyFromLine(line);
    };
    // Pairs are taken in both orders, so the strict comparison also proves equality: equal stamps
    // must be greater in neither direction.
    for (const dos::PackedDateTime a : stamps) {
        ASSERT_EQ(KeyOfStamp(a), lineKey(a));
        for (const dos::PackedDateTime b : stamps) {
            ASSERT_EQ(TimeOrder(a) > TimeOrder(b), lineKey(a) > lineKey(b))
                << lineKey(a) << " " << lineKey(b);
        }
    }
}

// The newest entry is neither first nor last. OLD and EARLIER have later clock times on earlier
// dates, so the date must weigh more, and SAME DAY is behind by two seconds, the smallest step.
TEST(StampNewest, GivesTheArchiveTheDateAndTimeOfItsNewestEntry) {
    dos::testing::TempFolder folder;
    const std::string path = folder.Write(
        "T.ZIP",
        Archive({
            {.name = "OLD", .date = dos::PackDate(1991, 12, 31), .time = dos::PackTime(23, 59, 58)},
            {.name = "NEWEST",
             .date = dos::PackDate(1992, 3, 15),
             .time = dos::PackTime(14, 30, 8)},
            {.name = "SAME DAY",
             .date = dos::PackDate(1992, 3, 15),
             .time = dos::PackTime(14, 30, 6)},
            {.name = "EARLIER",
             .date = dos::PackDate(1992, 2, 29),
             .time = dos::PackTime(20, 0, 0)},
        }));
    const StampResult result = StampNewest(path);
    EXPECT_FALSE(result.fault);
    EXPECT_EQ(result.key, "19920315143008");
    EXPECT_EQ(StampOf(path),
              (dos::PackedDateTime{dos::PackDate(1992, 3, 15), dos::PackTime(14, 30, 8)}));
}

TEST(StampNewest, FindsTheArchiveWithoutRegardToCase) {
    dos::testing::TempFolder folder;
    const std::string path = folder.Write("notes.zip", Archive({{.name = "A"}}));
    // The bare name in capitals is looked up in this folder; the stamp is then read through the
    // real path.
    dos::testing::InFolder inside(folder.path());
    EXPECT_EQ(StampNewest("NOTES.ZIP").key, "19920315143008");
    EXPECT_EQ(StampOf(path).date, dos::PackDate(1992, 3, 15));
}

TEST(StampNewest, LeavesTheStampOfAnArchiveWithoutEntries) {
    dos::testing::TempFolder folder;
    const dos::PackedDateTime before{dos::PackDate(2001, 6, 7), dos::PackTime(8, 9, 10)};
    for (const std::string& bytes : {std::string(), testing::CentralDirectory({{.name = "A"}})}) {
        const std::string path = folder.Write("EMPTY.ZIP", bytes);
        // Set after the write, which would otherwise leave the current time, and far from the
        // fixture's 1992 date, so that a stamp taken from the central header would show.
        SetStampOf(path, before);
        const StampResult result = StampNewest(path);
        EXPECT_FALSE(result.fault);
        EXPECT_EQ(result.key, kNoEntryKey);
        EXPECT_EQ(StampOf(path), before);
    }
}

TEST(StampNewest, AnArchiveThatCannotBeOpenedIsAFault) {
    dos::testing::TempFolder folder;
    dos::testing::InFolder inside(folder.path());
    testing::MakeSocket(folder / "SOCKET.ZIP");
    EXPECT_EQ(StampNewest("MISSING.ZIP").fault.code, dos::kFileNotFound);
    EXPECT_EQ(StampNewest("NOWHERE/MISSING.ZIP").fault.code, dos::kPathNotFound);
    EXPECT_EQ(StampNewest("SOCKET.ZIP").fault.code, dos::kDiskReadError);
}

}  // namespace
}  // namespace ziptools
