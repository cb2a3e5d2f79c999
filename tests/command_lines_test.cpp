// Every program's command line as a Linux user types it into bash: --help and --version, paths
// through "~", absolute paths with blanks, and names that begin with "-".

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/dos/child.h"
#include "platform/dos/file.h"
#include "platform/dos/testing/temp_folder.h"

namespace {

// Each name is used twice by the first test: as the command typed into bash and as the first word
// expected from --version, so it must match both the executable in KESTREL_BIN_DIR and the
// program's own spelling.
const std::vector<std::string> kPrograms = {"odx",     "quickdir", "bookup",  "acswap",
                                            "fldcopy", "logtot",   "scrtidy", "protmenu",
                                            "zipdate", "zipnote",  "dircsv"};

// A failed read is reported under the file's name but does not stop the test, which goes on with
// whatever bytes were read.
std::string Example(const std::string& name) {
    std::string bytes;
    EXPECT_EQ(dos::ReadWholeFile(std::string(KESTREL_SOURCE_DIR) + "/examples/" + name, bytes), 0)
        << name;
    return bytes;
}

// Gives -1 when the file cannot be looked up, so an output that was not created fails its size
// check instead of passing as an empty file.
long SizeOf(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 ? static_cast<long>(status.st_size) : -1;
}

// What one command left behind. `output` holds standard output and standard error together, in the
// order they were written.
struct Outcome {
    int status = -1;
    std::string output;
};

// Runs `command` through bash in the folder `work`, with HOME the folder `home`, no terminal
// and standard input empty.
class CommandLines : public ::testing::Test {
  protected:
    // The environment is built from nothing but these three variables, so the settings of whoever
    // runs the tests do not reach the programs. KESTREL_BIN_DIR comes first on PATH, so a bare
    // name finds the built program before a system one.
    Outcome Bash(const std::string& command) {
        // The captured streams get a folder of their own, because tests compare the whole list of
        // files in `work_`, where "in" and "out" would show up.
        dos::testing::TempFolder streams;
        const dos::MapEnvironment environment{
            {"HOME", home_.path()},
            {"PATH", std::string(KESTREL_BIN_DIR) + ":/usr/bin:/bin"},
            {"LC_ALL", "C"}};
        dos::ChildSpec spec;
        spec.program = "/bin/bash";
        // The redirection is added to the end of the command text, so bash applies it to the last
        // command only; a test that chains commands would lose the errors of the earlier ones.
        spec.arguments = {"-c", command + " 2>&1"};
        spec.folder = work_.path();
        spec.standardInput = streams.Write("in", "");
        spec.standardOutput = streams / "out";
        spec.environment = &environment;
        const dos::ChildResult result = dos::RunChild(spec);
        EXPECT_EQ(result.failure, dos::StartFailure::None);
        return {result.exitCode, streams.Read("out")};
    }
    // A file of the folder "my files" in the home folder.
    std::string Mine(const std::string& name) const { return home_ / ("my files/" + name); }

    dos::testing::TempFolder home_;
    dos::testing::TempFolder work_;
};

TEST_F(CommandLines, EveryProgramAnswersVersionAndHelpWithoutTouchingAnything) {
    // A program that took the word as a file name would find a file here to work on. The list of
    // files checked at the end shows that nothing was added, renamed or removed.
    work_.Write("--help", "a file of that name is no reason to read it");
    for (const std::string& program : kPrograms) {
        const Outcome version = Bash(program + " --version");
        EXPECT_EQ(version.status, 0) << program;
        EXPECT_EQ(version.output, program + " (Kestrel tools) " KESTREL_VERSION "\n");
        const Outcome help = Bash(program + " --help");
        EXPECT_EQ(help.status, 0) << program;
        EXPECT_NE(help.output, "") << program;
        // Leaving out the first letter matches both "Terminal" and "terminal": help must come
        // without a complaint that there is no terminal.
        EXPECT_EQ(help.output.find("erminal"), std::string::npos) << program << help.output;
        // Bash prints "not found" for a command missing from PATH; this tells such a failure apart
        // from real help text.
        EXPECT_EQ(help.output.find("not found"), std::string::npos) << program << help.output;
    }
    EXPECT_EQ(work_.Files(), std::vector<std::string>{"--help"});
    EXPECT_EQ(Bash("odx --help").output,
              "Usage: odx [/M] [/Q] [--] [DIRECTORY]\nSee the manual page odx(1) for more.\n");
    EXPECT_TRUE(Bash("bookup --help").output.starts_with(" Syntax: bookup inputfile"));
    EXPECT_TRUE(Bash("scrtidy --help").output.starts_with("SCRTIDY 1.0 - usage\n"));
}

TEST_F(CommandLines, OnlyTheExactWordsFirstOnTheLineAreHelp) {
    // In second place "--help" is an ordinary argument, so bookup goes on to open "x", which does
    // not exist in the empty work folder.
    const Outcome late = Bash("bookup x --help");
    EXPECT_NE(late.output.find("Error: Input file could not be opened."), std::string::npos)
        << late.output;
    // The match depends on letter case: in capitals the word is not a request for help, and acswap
    // answers with its syntax text and exit code 1.
    const Outcome shouted = Bash("acswap --HELP");
    EXPECT_EQ(shouted.status, 1);
    EXPECT_TRUE(shouted.output.starts_with("Syntax:  ACSWAP")) << shouted.output;
}

TEST_F(CommandLines, PathsThroughTheHomeFolderWithBlanksReachTheirFiles) {
    home_.Write("my files/OLDBOOK.DIR", Example("OLDBOOK.DIR"));
    home_.Write("my files/FIELDS.TXT", Example("FIELDS.TXT"));
    home_.Write("my files/SAMPLE.KSC", Example("SAMPLE.KSC"));
    home_.Write("my files/KSCRIPTS.ZIP", Example("KSCRIPTS.ZIP"));

    // The "~" stands outside the quotes so that bash expands it, and the rest stands inside so
    // that the blank does not split the path. The program receives one absolute path with a blank
    // in it.
    EXPECT_EQ(Bash("bookup ~/'my files/OLDBOOK.DIR' ~/'my files/NEW.DIR'").status, 0);
    EXPECT_EQ(SizeOf(Mine("NEW.DIR")), 23050);
    // Within double quotes bash leaves "~" alone but expands $HOME, so this covers the other usual
    // way to write the same folder.
    EXPECT_EQ(
        Bash("acswap ~/'my files/OLDBOOK.DIR' \"$HOME/my files/SWAP.DIR\" 1-203 1-475").status, 0);
    EXPECT_EQ(SizeOf(Mine("SWAP.DIR")), 15050);
    EXPECT_EQ(Bash("fldcopy ~/'my files/FIELDS.TXT' ~/'my files/out.csv'").status, 0);
    EXPECT_GT(SizeOf(Mine("out.csv")), 0);
    EXPECT_EQ(Bash("scrtidy ~/'my files/SAMPLE.KSC'").status, 0);
    // The backup must be as long as the example that was written, which shows it was made from the
    // untidied script.
    EXPECT_EQ(SizeOf(Mine("SAMPLE.BAK")), static_cast<long>(Example("SAMPLE.KSC").size()));
    // The "*" is outside the quotes, so bash replaces the pattern with the one matching path
    // before zipdate starts.
    const Outcome stamped = Bash("zipdate ~/'my files/'*.ZIP");
    EXPECT_EQ(stamped.status, 0);
    // The name is printed in capitals, folder included. Only its end is compared, since the
    // temporary home folder's own path differs from run to run.
    EXPECT_NE(stamped.output.find("/MY FILES/KSCRIPTS.ZIP   01-11-93"), std::string::npos)
        << stamped.output;
    // Outputs belong beside the paths given; one placed by its bare name would have landed in the
    // current folder.
    EXPECT_TRUE(work_.Files().empty());
}

TEST_F(CommandLines, NamesBeginningWithAHyphen) {
    work_.Write("-old.dir", Example("OLDBOOK.DIR"));
    work_.Write("-s.ksc", Example("SAMPLE.KSC"));
    work_.Write("-f.txt", Example("FIELDS.TXT"));
    work_.Write("-k.zip", Example("KSCRIPTS.ZIP"));
    EXPECT_EQ(Bash("bookup -old.dir -new.dir").status, 0);
    EXPECT_EQ(SizeOf(work_ / "-new.dir"), 23050);
    EXPECT_EQ(Bash("acswap -old.dir -swap.dir 1-203 1-475").status, 0);
    EXPECT_EQ(Bash("fldcopy -f.txt -f.csv").status, 0);
    // Here the "--" ends the options before the name; the other commands in this test take such
    // names without it.
    EXPECT_EQ(Bash("scrtidy -- -s.ksc").status, 0);
    EXPECT_EQ(Bash("zipdate -k.zip").output, "\n-K.ZIP   01-11-93\n");
    // The order matters in this comparison: by byte value capitals come before small letters, and
    // "." before "W", which puts "-S.BAK" ahead of "-SWAP.DIR". The case matters too: acswap's
    // output is in capitals though typed in small letters, while bookup's and fldcopy's keep
    // theirs.
    const std::vector<std::string> expected = {"-S.BAK", "-SWAP.DIR", "-f.csv",   "-f.txt",
                                               "-k.zip", "-new.dir",  "-old.dir", "-s.ksc"};
    EXPECT_EQ(work_.Files(), expected);
}

}  // namespace
