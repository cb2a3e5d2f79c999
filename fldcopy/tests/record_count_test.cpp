/*
 * Holds RecordCount to what printf gives for "%4llu" and a line end. The count is moved on in
 * three ways, by Increment, by PutNext for a run of counts and by Add, and after each the text
 * must match the number kept alongside.
 */
#include "fldcopy/record_count.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <vector>

namespace fldcopy {
namespace {

std::string Printed(std::uint64_t n, char end) {
    char text[32];
    std::snprintf(text, sizeof text, "%4llu%c", static_cast<unsigned long long>(n), end);
    return text;
}

TEST(RecordCount, ShowsLikeAFourWidePrintfPastSixteenBits) {
    RecordCount count;
    EXPECT_EQ(count.Text(), "   0");
    for (std::uint64_t n = 1; n <= 120000; ++n) {
        count.Increment();
        ASSERT_EQ(std::string(count.TextThen('\r')), Printed(n, '\r')) << n;
    }
}

// Runs of many lengths, so that they start and end at every last digit and cross carries, from
// counts of every width: to 8 characters with the line end, to 16 and past it.
TEST(RecordCount, PutsEachCountOfARunLikePrintf) {
    // The three large starts lie 5000 below 10^7, 10^18 and 10^19, so the 40,000 or more counts
    // that follow gain a digit on the way.
    for (const std::uint64_t start :
         {0ULL, 9'995'000ULL, 999'999'999'999'995'000ULL, 9'999'999'999'999'995'000ULL}) {
        RecordCount count;
        count.Add(start);
        std::uint64_t shown = start;
        std::vector<char> put;
        for (std::size_t run = 0; shown < start + 40000; run = (run * 7 + 3) % 1237) {
            // The extra byte keeps the buffer from being empty for the first run, whose length is
            // 0.
            put.resize(run * RecordCount::kRoom + 1);
            char* end = count.PutNext(put.data(), run, '\r');
            std::string expected;
            for (std::size_t i = 0; i < run; ++i) {
                expected += Printed(++shown, '\r');
            }
            ASSERT_EQ(std::string(put.data(), end), expected) << shown;
            ASSERT_EQ(std::string(count.Text()) + "\n", Printed(shown, '\n'));
        }
    }
}

TEST(RecordCount, AddsLikeSteppingOneByOne) {
    RecordCount count;
    std::uint64_t n = 0;
    // The steps land on carries: 1, 10, 1000, 1001, 10000. The last one takes the sum to 20
    // digits, still within 64 bits.
    for (const std::uint64_t step : {0ULL, 1ULL, 9ULL, 990ULL, 1ULL, 8999ULL, 123456ULL, 99ULL,
                                     99999999999ULL, 1ULL, 10000000000000000000ULL}) {
        count.Add(step);
        n += step;
        EXPECT_EQ(std::string(count.TextThen('\n')), Printed(n, '\n')) << step;
    }
}

}  // namespace
}  // namespace fldcopy
