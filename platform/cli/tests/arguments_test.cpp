/*
 * Checks the sorting of arguments against the real file system as well as by spelling. The results
 * therefore depend on the machine: "/tmp" must exist, while words such as "/M" and "/Q" must not
 * name anything in the root folder.
 */
#include "platform/cli/arguments.h"

#include <gtest/gtest.h>

#include "platform/dos/testing/temp_folder.h"

namespace cli {
namespace {

TEST(IsSlashOption, TellsOptionWordsFromAbsolutePaths) {
    dos::testing::TempFolder folder;
    folder.Write("PHONES.DIR", "");
    // The bare "/" has nothing for the search from position 1 to find, so only its existence makes
    // it a path; "/usr/" is settled by its second slash.
    const struct {
        std::string argument;
        bool option;
    } cases[] = {
        {"/M", true},
        {"/mono", true},
        {"/SETUP", true},
        {"/", false},  // the root folder
        {"/X", true},
        {folder / "PHONES.DIR", false},
        {folder / "MISSING.DIR", false},  // a further "/": a path even when missing
        {folder.path(), false},
        {"/tmp", false},  // no further "/", but it exists
        {"/usr/", false},
        {"PHONES.DIR", false},
        {"-M", false},
    };
    for (const auto& [argument, option] : cases) {
        EXPECT_EQ(IsSlashOption(argument), option) << argument;
    }
}

TEST(IsOption, HyphensAlwaysSlashesOnlyForOptionWords) {
    EXPECT_TRUE(IsOption("-M"));
    // Nothing needs to follow the hyphen, so a lone "-" is an option too.
    EXPECT_TRUE(IsOption("-"));
    EXPECT_TRUE(IsOption("/Q"));
    EXPECT_FALSE(IsOption("/home/me/phones.dir"));
    EXPECT_FALSE(IsOption("/tmp"));
    EXPECT_FALSE(IsOption("my phones.dir"));
    EXPECT_FALSE(IsOption(""));
}

std::vector<std::pair<std::string, bool>> Classified(const std::vector<std::string>& arguments) {
    std::vector<std::pair<std::string, bool>> result;
    for (const Argument& argument : ClassifyArguments(arguments)) {
        result.emplace_back(argument.text, argument.option);
    }
    return result;
}

TEST(ClassifyArguments, TheFirstDoubleHyphenEndsTheOptions) {
    using Expected = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(Classified({"/M", "-q", "/tmp/A.DIR", "B"}),
              (Expected{{"/M", true}, {"-q", true}, {"/tmp/A.DIR", false}, {"B", false}}));
    // The first "--" is dropped and ends the options, so "-x" and "/Q" become names and the second
    // "--" is kept as one.
    EXPECT_EQ(Classified({"/M", "--", "-x", "/Q", "--"}),
              (Expected{{"/M", true}, {"-x", false}, {"/Q", false}, {"--", false}}));
    EXPECT_EQ(Classified({"--"}), Expected{});
    EXPECT_EQ(Classified({}), Expected{});
}

}  // namespace
}  // namespace cli
