/*
 * Feeds queued lines to ReadKeyboardItem and compares both the value and the whole screen text.
 */
#include "platform/console/keyboard_item.h"

#include <gtest/gtest.h>

#include "platform/console/testing/fake_console.h"

namespace console {
namespace {

TEST(KeyboardItem, DropsLeadingBlanksAndKeepsTrailingOnes) {
    testing::FakeConsole console;
    console.QueueLine("   01/92  ");
    EXPECT_EQ(ReadKeyboardItem(console), "01/92  ");
    // The echo shows the line as typed: the blank of the prompt and three from the reply make
    // four.
    EXPECT_EQ(console.output(), "?    01/92  \n");
}

TEST(KeyboardItem, AReplyWithACommaIsAskedForAgain) {
    testing::FakeConsole console;
    console.QueueLine("01,92");
    console.QueueLine(",");
    console.QueueLine("");
    // An empty reply is a value, unlike the end of input.
    EXPECT_EQ(ReadKeyboardItem(console), "");
    EXPECT_EQ(console.output(), "? 01,92\nRedo from start\n? ,\nRedo from start\n? \n");
}

TEST(KeyboardItem, EndOfInputGivesNoValue) {
    testing::FakeConsole console;
    EXPECT_EQ(ReadKeyboardItem(console), std::nullopt);
    // The refused line is used up, so the second prompt meets an empty queue.
    console.QueueLine("a,b");
    EXPECT_EQ(ReadKeyboardItem(console), std::nullopt);
}

}  // namespace
}  // namespace console
