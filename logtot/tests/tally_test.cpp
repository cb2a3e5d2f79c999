/*
 * Feeds built records to a Tally and checks which ones count, how they are grouped and what their
 * times add up to. A record must match the selected month first; its length then sends it to the
 * systems or to the incomplete list, and in both lists its key finds the entry to add to. New keys
 * go to the end, so the tests can address entries by the order of their first record.
 */
#include "logtot/tally.h"

#include <gtest/gtest.h>

#include "logtot/tests/test_support.h"

namespace logtot {
namespace {

using testing::Record;

const SelectedMonth kMarch92 = MonthFromReply("03/92");

TEST(Tally, TheKeyTakesColumn24Twice) {
    std::string record(79, '.');
    // Every column gets a different character, so a key built from a wrong column cannot pass. The
    // 24 characters from column 1 and the 20 from column 24 make 44.
    for (std::size_t i = 0; i < record.size(); ++i) {
        record[i] = static_cast<char>('!' + i);
    }
    const std::string key = SystemKey(record);
    ASSERT_EQ(key.size(), 44u);
    EXPECT_EQ(key, record.substr(0, 24) + record.substr(23, 20));
}

TEST(Tally, OnlyRecordsOfTheMonthCount) {
    Tally tally(kMarch92);
    tally.Add(Record("Blue Heron BBS", "555-0142", "03/14/92", "00:05:30"));
    tally.Add(Record("Blue Heron BBS", "555-0142", "04/14/92", "00:05:30"));
    tally.Add(Record("Blue Heron BBS", "555-0142", "03/14/91", "00:05:30"));
    tally.Add(Record("Blue Heron BBS", "555-0142", "13/14/92", "00:05:30"));
    tally.Add(Record("Blue Heron BBS", "555-0142", "03/14/82", "00:05:30"));
    // The separators are not compared, so this record counts along with the first one. The minutes
    // are 5 + 1 = 6; the 30 seconds are summed apart and do not carry.
    tally.Add(Record("Blue Heron BBS", "555-0142", "03-14-92", "00:01:00"));
    tally.Add("  short line");
    tally.Add("");
    ASSERT_EQ(tally.systems().size(), 1u);
    EXPECT_EQ(tally.systems()[0].calls, 2);
    EXPECT_EQ(tally.systems()[0].minutesSum, 6);
    EXPECT_TRUE(tally.incomplete().empty());

    Tally dashed(MonthFromReply("03-92"));
    dashed.Add(Record("Blue Heron BBS", "555-0142", "03/14/92", "00:05:30"));
    EXPECT_EQ(dashed.systems().size(), 1u);
    // This reply must select nothing, not even a record whose year ends in its last two digits.
    Tally nothing(MonthFromReply("1/921"));
    nothing.Add(Record("Blue Heron BBS", "555-0142", "01/14/21", "00:05:30"));
    EXPECT_TRUE(nothing.systems().empty());
}

TEST(Tally, ShortRecordsOfTheMonthAreIncomplete) {
    const std::string full = Record("Quiet Harbor", "555-0171", "03/02/92", "01:00:00");
    Tally tally(kMarch92);
    tally.Add(full.substr(0, 51));  // too short to hold the year: never matches
    // The year ends at column 52, so 52 characters are enough to match the month. Lengths 52 and
    // 74 are incomplete, and from 75 on, where the first digit of the minutes stands, a record
    // counts as a full call.
    tally.Add(full.substr(0, 52));
    tally.Add(full.substr(0, 74));
    tally.Add(full.substr(0, 75));
    ASSERT_EQ(tally.incomplete().size(), 1u);
    EXPECT_EQ(tally.incomplete()[0].key, SystemKey(full));
    EXPECT_EQ(tally.incomplete()[0].calls, 2);
    ASSERT_EQ(tally.systems().size(), 1u);
    EXPECT_EQ(tally.systems()[0].hoursSum, 1);
    EXPECT_EQ(tally.systems()[0].minutesSum, 0);  // column 75 alone
    EXPECT_EQ(tally.systems()[0].secondsSum, 0);  // past the end
}

TEST(Tally, KeysAreExactTexts) {
    Tally tally(kMarch92);
    tally.Add(Record("Blue Heron BBS", "555-0142", "03/01/92", "00:01:00"));
    tally.Add(Record("Blue Heron BBS", "555-0143", "03/01/92", "00:01:00"));
    tally.Add(Record("BLUE HERON BBS", "555-0142", "03/01/92", "00:01:00"));
    tally.Add(Record("Blue Heron BBS", "555-0142", "03/09/92", "00:02:00"));
    // One digit of the number or the case of the name makes another system, while the date does
    // not: the fourth record joins the first.
    ASSERT_EQ(tally.systems().size(), 3u);
    EXPECT_EQ(tally.systems()[0].calls, 2);
    EXPECT_EQ(tally.systems()[1].calls, 1);
    EXPECT_EQ(tally.systems()[2].calls, 1);
}

TEST(Tally, EachCallAddsItsTimeAndItsRoundedMinutes) {
    Tally tally(kMarch92);
    tally.Add(Record("Owl Roost", "555-0110", "03/05/92", "00:00:00"));
    // The rounded sum holds minutes only: 59:59 gives 60 and 0:02 gives 1, together 61, with the
    // hour kept in hoursSum. A call of no length still gives 1.
    tally.Add(Record("Lynx Den", "555-0111", "03/05/92", "01:59:59"));
    tally.Add(Record("Lynx Den", "555-0111", "03/06/92", "00:00:02"));
    const SystemEntry& owl = tally.systems()[0];
    EXPECT_EQ(owl.calls, 1);
    EXPECT_EQ(owl.roundedMinutesSum, 1);
    EXPECT_EQ(owl.hoursSum + owl.minutesSum + owl.secondsSum, 0);
    const SystemEntry& lynx = tally.systems()[1];
    EXPECT_EQ(lynx.calls, 2);
    EXPECT_EQ(lynx.hoursSum, 1);
    EXPECT_EQ(lynx.minutesSum, 59);
    EXPECT_EQ(lynx.secondsSum, 61);
    EXPECT_EQ(lynx.roundedMinutesSum, 61);
}

TEST(Tally, ListsGrowPastTwoHundredSystemsInOrder) {
    Tally tally(kMarch92);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 250; ++i) {
            const std::string name = "System " + std::to_string(i);
            tally.Add(Record(name, "555-0100", "03/01/92", "00:10:00"));
            // Cut at 60 the record still holds its date but no elapsed time, so it goes to the
            // incomplete list under the same key.
            tally.Add(Record(name, "555-0100", "03/01/92", "").substr(0, 60));
        }
    }
    ASSERT_EQ(tally.systems().size(), 250u);
    ASSERT_EQ(tally.incomplete().size(), 250u);
    for (int i = 0; i < 250; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The blank at the end keeps "System 1" from also matching "System 10"; the padding of the
        // name supplies it in the key.
        const std::string name = "System " + std::to_string(i) + " ";
        EXPECT_EQ(tally.systems()[index].key.substr(0, name.size()), name);
        EXPECT_EQ(tally.incomplete()[index].key, tally.systems()[index].key);
        EXPECT_EQ(tally.systems()[index].calls, 2);
        EXPECT_EQ(tally.incomplete()[index].calls, 2);
    }
}

TEST(Tally, CountsAndSumsStayExactPastSinglePrecision) {
    Tally tally(kMarch92);
    const std::string record = Record("Busy Board", "555-0199", "03/01/92", "99:59:59");
    // A float holds every whole number only up to 16777216. These sums go past that: 300000 calls
    // give 99 * 300000 = 29700000 hours, 59 * 300000 = 17700000 seconds and 60 * 300000 = 18000000
    // rounded minutes.
    for (int i = 0; i < 300000; ++i) {
        tally.Add(record);
    }
    const SystemEntry& entry = tally.systems()[0];
    EXPECT_EQ(entry.calls, 300000);
    EXPECT_EQ(entry.hoursSum, 29700000);
    EXPECT_EQ(entry.secondsSum, 17700000);
    EXPECT_EQ(entry.roundedMinutesSum, 18000000);
}

}  // namespace
}  // namespace logtot
