/*
 * Checks the number texts and the two elapsed times by their exact characters, since the reports
 * rely on fixed widths. The sums are set directly, so no log records are needed.
 */
#include "logtot/times.h"

#include <gtest/gtest.h>

namespace logtot {
namespace {

TEST(Times, NumberTexts) {
    EXPECT_EQ(NumberText(5), " 5");
    EXPECT_EQ(NumberText(0), " 0");
    EXPECT_EQ(NumberText(-5), "-5");
    // This value does not fit in 32 bits.
    EXPECT_EQ(NumberText(4000000000), " 4000000000");
    EXPECT_EQ(NumberItem(5), " 5 ");
    EXPECT_EQ(TwoCharacterField(5), " 5");
    EXPECT_EQ(TwoCharacterField(12), "12");
    EXPECT_EQ(TwoCharacterField(123), "23");
    EXPECT_EQ(ZeroFilledField(5), "05");
    EXPECT_EQ(ZeroFilledField(0), "00");
    EXPECT_EQ(ZeroFilledField(59), "59");
}

// The call count keeps its default, as FormatTimes does not read it.
SystemEntry Entry(std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                  std::int64_t rounded) {
    SystemEntry entry;
    entry.hoursSum = hours;
    entry.minutesSum = minutes;
    entry.secondsSum = seconds;
    entry.roundedMinutesSum = rounded;
    return entry;
}

TEST(Times, ElapsedTimes) {
    struct Case {
        SystemEntry entry;
        std::string total;
        std::string rounded;
    };
    // In the last case 59 minutes and 3600 seconds are 7140 seconds, which carry one hour (9 + 1 =
    // 10) and leave 59 minutes. The rounded time carries 600 / 60 = 10 hours instead, giving 19.
    const Case cases[] = {
        {Entry(0, 5, 30, 6), " 0:05:30", " 0:06"},       // one call of 0:05:30
        {Entry(1, 59, 61, 61), " 2:00:01", " 2:01"},     // 1:59:59 and 0:00:02
        {Entry(105, 0, 0, 0), "05:00:00", "05:00"},      // 105 hours show as 05
        {Entry(0, 0, 0, 1), " 0:00:00", " 0:01"},        // one call of 0:00:00
        {Entry(0, 150, 0, 153), " 2:30:00", " 2:33"},    // minutes carry into hours
        {Entry(9, 59, 3600, 600), "10:59:00", "19:00"},  // seconds carry into both
    };
    for (const auto& c : cases) {
        const ElapsedTimes times = FormatTimes(c.entry);
        EXPECT_EQ(times.total, c.total);
        EXPECT_EQ(times.rounded, c.rounded);
    }
}

}  // namespace
}  // namespace logtot
