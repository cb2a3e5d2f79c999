/*
 * Calls get_args directly, with real files in a temporary folder because the existence and
 * same-file checks look at the disk. The fixture's Check gives the printed text and keeps the
 * result and the filled arguments for the test to examine. The tests cover the finished names, the
 * order in which faults are found, and the many ways to name one file.
 */
#include "acswap/args.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/dos/testing/captured_output.h"
#include "platform/dos/testing/temp_folder.h"

namespace acswap {
namespace {

class GetArgs : public ::testing::Test {
  protected:
    // Gives the printed text; `result` is what get_args gave.
    std::string Check(const std::vector<std::string>& argv) {
        dos::testing::CapturedOutput printed;
        result = get_args(argv, args, printed.stream());
        return printed.Text();
    }

    dos::testing::TempFolder folder;
    dos::testing::InFolder inFolder{folder.path()};
    // Shared by all calls of Check within a test and not cleared between them, so it is meaningful
    // only after a call that gave 0.
    arguments args;
    int result = 0;
};

// The file on disk is in lower case and the lookup is for oldbook.DIR, so finding it depends on a
// search that ignores case.
TEST_F(GetArgs, FillsTheArgumentsInUpperCase) {
    folder.Write("oldbook.dir", "");
    EXPECT_EQ(Check({"oldbook", "newbook", "1-212", "1-718"}), "");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(args.old_file, "OLDBOOK.DIR");
    EXPECT_EQ(args.new_file, "NEWBOOK.DIR");
    EXPECT_EQ(args.old_area, "1-212");
    EXPECT_EQ(args.new_area, "1-718");
}

// TERM.V1 holds both OLD and OLD.DIR, so the existence check would pass either way and only the
// resulting name shows which one was chosen.
TEST_F(GetArgs, AddsDirOnlyToANameWithoutAnyDot) {
    folder.Write("TERM.V1/OLD", "");
    folder.Write("TERM.V1/OLD.DIR", "");
    folder.Write("PLAIN.TXT", "");
    EXPECT_EQ(Check({"TERM.V1/OLD", "TERM.V1/NEW", "1-212", "1-718"}), "");
    EXPECT_EQ(args.old_file, "TERM.V1/OLD");
    EXPECT_EQ(args.new_file, "TERM.V1/NEW");
    EXPECT_EQ(Check({"plain.txt", "out", "1-212", "1-718"}), "");
    EXPECT_EQ(args.old_file, "PLAIN.TXT");
    EXPECT_EQ(args.new_file, "OUT.DIR");
}

// Several rows hold later faults too: the first has a name that is too long and two bad areas, but
// only the name may be reported. The rows with one bad area each break a different part of the
// form: its length, the leading 1, the dash or a digit.
TEST_F(GetArgs, ReportsTheFirstFaultInOrder) {
    folder.Write("OLD.DIR", "");
    const std::string longest(76, 'a');
    const std::string too_long(77, 'a');
    // Needed by the last check, where the longest name must also exist.
    folder.Write(longest + ".DIR", "");
    const struct {
        std::vector<std::string> argv;
        const char* message;
    } cases[] = {
        {{too_long, "NEW", "1-21", "x"}, "Input (old) filename to long\n"},
        {{"missing", "NEW", "1-21", "x"}, "Unable to access input file 'missing.DIR'\n"},
        {{"TERM.V1/OLD", "NEW", "1-212", "1-718"}, "Unable to access input file 'TERM.V1/OLD'\n"},
        {{"OLD", too_long, "1-21", "x"}, "Output (new) filename to long\n"},
        {{"OLD", "NEW", "1-21", "x"}, "Old area code not in '1-nnn' format\n"},
        {{"OLD", "NEW", "2-212", "1-718"}, "Old area code not in '1-nnn' format\n"},
        {{"OLD", "NEW", "1-2x2", "1-718"}, "Old area code not in '1-nnn' format\n"},
        {{"OLD", "NEW", "1-2120", "1-718"}, "Old area code not in '1-nnn' format\n"},
        {{"OLD", "NEW", "1+212", "1-718"}, "Old area code not in '1-nnn' format\n"},
        {{"OLD", "NEW", "1-212", "1-71"}, "New area code not in '1-nnn' format\n"},
        {{"OLD", "NEW", "1-212", "1-7 8"}, "New area code not in '1-nnn' format\n"},
        {{"OLD", "NEW", "1-212", ""}, "New area code not in '1-nnn' format\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Check(c.argv), c.message) << c.argv[0] << " " << c.argv[2];
        EXPECT_EQ(result, -1) << c.argv[0] << " " << c.argv[2];
    }
    // Two names of exactly 76 characters pass, although the extension makes them 80. The areas
    // show that any three digits will do, from 000 to 999.
    EXPECT_EQ(Check({longest, std::string(76, 'b'), "1-000", "1-999"}), "");
    EXPECT_EQ(result, 0);
}

// A hard link shares neither its path nor a link target with the old name, so comparing resolved
// paths would not find it; the files themselves must be compared.
TEST_F(GetArgs, RefusesOneFileNamedTwice) {
    folder.Write("TERM/OLD.DIR", "");
    ASSERT_EQ(link((folder / "TERM/OLD.DIR").c_str(), (folder / "HARD.DIR").c_str()), 0);
    ASSERT_EQ(symlink("TERM/OLD.DIR", (folder / "SOFT.DIR").c_str()), 0);
    // In turn: the same name, another case without the extension, a path through dots, the
    // absolute path, the hard link and the symbolic link.
    for (const std::string& new_file :
         {std::string("TERM/OLD.DIR"), std::string("term/old"),
          std::string("./TERM/../term/OLD.dir"), folder / "TERM/OLD.DIR", std::string("HARD"),
          std::string("soft.dir")}) {
        EXPECT_EQ(Check({"TERM/OLD", new_file, "1-212", "1-718"}),
                  "Input (old) and output (new) files are the same\n")
            << new_file;
        EXPECT_EQ(result, -1) << new_file;
    }
    // The same last name in another folder is a different file, and one that does not exist yet,
    // so it is accepted.
    EXPECT_EQ(Check({"TERM/OLD", "OLD", "1-212", "1-718"}), "");
    EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace acswap
