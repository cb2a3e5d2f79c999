#include "fldcopy/record_count.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <string>

namespace fldcopy {
namespace {

TEST(RecordCount, ShowsLikeAFourWidePrintfPastSixteenBits) {
    RecordCount count;
    EXPECT_EQ(count.Text(), "   0");
    char expected[32];
    for (int n = 1; n <= 120000; ++n) {
        count.Increment();
        std::snprintf(expected, sizeof expected, "%4d", n);
        ASSERT_EQ(count.Text(), expected) << n;
        char put[RecordCount::kRoom + 8];
        char* end = count.PutThen(put, '\r');
        ASSERT_EQ(std::string(put, end), std::string(expected) + "\r") << n;
    }
}

}  // namespace
}  // namespace fldcopy
