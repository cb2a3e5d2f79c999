/*
 * Checks how AskMonth turns typed replies into a month, using a fake console that hands out queued
 * lines and keeps what is printed. The date passed in is always 14 March 1992, so the default on
 * offer is 03/92. Replies must be queued before the call, since AskMonth reads them as it goes.
 */
#include "logtot/month_prompt.h"

#include <gtest/gtest.h>

#include "platform/console/testing/fake_console.h"

namespace logtot {
namespace {

constexpr const char* kPrompt = "Total which month/year (MM/YY)  Enter = 03/92 ? ";
constexpr const char* kInvalid =
    "\nInvalid Date Format!  Use MM/YY as the format (Example: 01/92, not 1/92). \n"
    "Try again...\n";

TEST(MonthPrompt, RepliesAndTheMonthTheySelect) {
    struct Case {
        std::vector<std::string> replies;
        std::string month;
        int invalid;  // "Invalid Date Format!" rounds before the reply was taken
    };
    // A reply whose leading number is 0, such as 00/92, ab/cd or none, gives the default whatever
    // its length. Otherwise five characters are needed after leading blanks: 1/921 passes, 1/92 is
    // asked again, and the trailing blank in the last case makes six.
    const Case cases[] = {
        {{""}, "03/92", 0},
        {{"   "}, "03/92", 0},
        {{"01/92"}, "01/92", 0},
        {{"  01/92"}, "01/92", 0},
        {{"01-92"}, "01-92", 0},
        {{"00/92"}, "03/92", 0},
        {{"ab/cd"}, "03/92", 0},
        {{"none"}, "03/92", 0},
        {{"1/921"}, "1/921", 0},
        {{"1/92", "01/92"}, "01/92", 1},
        {{"1/92", "12/1992", "12/91"}, "12/91", 2},
        {{"01/92 "}, "", 1},
    };
    for (const auto& c : cases) {
        console::testing::FakeConsole console;
        for (const auto& reply : c.replies) {
            console.QueueLine(reply);
        }
        std::string month;
        const Status status = AskMonth(console, {1992, 3, 14}, month);
        // The only reply was refused, so the second round finds the queue empty and ends in a
        // fault.
        if (c.month.empty()) {
            EXPECT_EQ(status.fault, dos::Fault::InputPastEndOfFile);
            continue;
        }
        EXPECT_TRUE(status.ok()) << c.replies[0];
        EXPECT_EQ(month, c.month) << c.replies[0];
        std::string transcript;
        // With two invalid replies the prompt is due three times, and the refusal follows only the
        // first two.
        for (int i = 0; i <= c.invalid; ++i) {
            transcript += kPrompt + c.replies[static_cast<std::size_t>(i)] + "\n";
            if (i < c.invalid) {
                transcript += kInvalid;
            }
        }
        EXPECT_EQ(console.output(), transcript) << c.replies[0];
    }
}

TEST(MonthPrompt, ACommaIsRefusedWithoutAskingAgain) {
    console::testing::FakeConsole console;
    console.QueueLine("01,92");
    console.QueueLine("01/92");
    std::string month;
    ASSERT_TRUE(AskMonth(console, {1992, 3, 14}, month).ok());
    EXPECT_EQ(month, "01/92");
    EXPECT_EQ(console.output(), std::string(kPrompt) + "01,92\nRedo from start\n? 01/92\n");
}

TEST(MonthPrompt, TheDefaultIsTheCurrentMonth) {
    EXPECT_EQ(DefaultMonth({2024, 1, 5}), "01/24");
    EXPECT_EQ(DefaultMonth({2000, 12, 31}), "12/00");
    EXPECT_EQ(DefaultMonth({1992, 3, 14}), "03/92");
}

}  // namespace
}  // namespace logtot
