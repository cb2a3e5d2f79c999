/*
 * Sends numbered lines, coloured text and a fault message through one ConsoleOutput to a fake
 * console, and checks that the ordinary text is complete and in order when the fault message
 * appears.
 */
#include "scrtidy/console_output.h"

#include <gtest/gtest.h>

#include "platform/console/testing/fake_console.h"

namespace scrtidy {
namespace {

TEST(ConsoleOutput, LinesReachTheConsoleInOrderBeforeAFault) {
    console::testing::FakeConsole fake;
    std::string expected;
    {
        ConsoleOutput output(fake);
        for (int i = 0; i < 5000; ++i) {
            const std::string line = "line " + std::to_string(i) + " \xC4";
            output.Line(line);
            expected += line + "\n";
        }
        output.SetForeground(kLightRed);
        output.Write("SCRTIDY 1.0 ");
        output.DefaultColours();
        output.Fault("Disk full");
        EXPECT_EQ(fake.output(), expected + "SCRTIDY 1.0 ");
        EXPECT_EQ(fake.errors(), "Disk full\n");
        output.Write("rest");
    }
    // Read after the inner scope has destroyed the ConsoleOutput, because the last Write has no
    // Fault after it.
    EXPECT_EQ(fake.output(), expected + "SCRTIDY 1.0 rest");
}

}  // namespace
}  // namespace scrtidy
