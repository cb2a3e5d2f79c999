/*
 * Checks how the program's arguments are joined into one command tail, and which tails ask for the
 * setup.
 */
#include "logtot/command_tail.h"

#include <gtest/gtest.h>

namespace logtot {
namespace {

TEST(CommandTail, OnlyAnExactSetupOptionAsksForSetup) {
    struct Case {
        std::vector<std::string> arguments;
        bool setup;
    };
    // Blanks before the option and the case of its letters make no difference, but anything after
    // it does, even a single blank.
    const Case cases[] = {
        {{"logtot"}, false},
        {{"logtot", "/SETUP"}, true},
        {{"logtot", "/setup"}, true},
        {{"logtot", "/SeTuP"}, true},
        {{"logtot", "     /SETUP"}, true},
        {{"logtot", "/SETUP", "x"}, false},
        {{"logtot", "/SETUPX"}, false},
        {{"logtot", "/SETUP "}, false},
        {{"logtot", "/S"}, false},
        {{"logtot", "SETUP"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AsksForSetup(CommandTail(c.arguments)), c.setup) << CommandTail(c.arguments);
    }
}

// The program's own name is left out, so a run without arguments has an empty tail.
TEST(CommandTail, EachArgumentFollowsABlank) {
    EXPECT_EQ(CommandTail({"logtot"}), "");
    EXPECT_EQ(CommandTail({"logtot", "/SETUP", "x"}), " /SETUP x");
}

}  // namespace
}  // namespace logtot
