/*
 * Pins down which command lines are left to the program, and the exact wording of the version line
 * and the synopsis.
 */
#include "platform/cli/standard_options.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

TEST(AnswerHelpOrVersion, OnlyTheExactWordsFirstOnTheLineAnswer) {
    // These arrays lack the null pointer that ends a real argv; that works because the function
    // goes by argc and reads nothing beyond argv[1].
    const std::vector<std::vector<const char*>> lines = {
        {"odx"},
        {"odx", "PHONES.DIR", "--help"},
        {"odx", "-help"},
        {"odx", "--HELP"},
        {"odx", "--version=1"},
        {"odx", "--vers"},
        {"odx", "--", "--help"},
    };
    for (const auto& line : lines) {
        EXPECT_EQ(AnswerHelpOrVersion(static_cast<int>(line.size()), line.data(), "odx", "help"),
                  std::nullopt)
            << line.back();
    }
}

TEST(VersionLine, NamesTheProgramTheToolsAndTheProjectVersion) {
    EXPECT_EQ(VersionLine("zipnote"), "zipnote (Kestrel tools) " KESTREL_VERSION);
}

TEST(Synopsis, NamesTheManualPage) {
    EXPECT_EQ(Synopsis("quickdir", "[DIRECTORY]"),
              "Usage: quickdir [DIRECTORY]\nSee the manual page quickdir(1) for more.\n");
}

}  // namespace
}  // namespace cli
