/*
 * Runs RunZipnote on a log and archives in a temporary current folder, mostly with a shell script
 * in place of the archiver, and compares the output, the status and the archives' times. The
 * script appends what it receives to files in a folder of its own, whose path reaches it as RECORD
 * in the environment passed to RunZipnote, so a test can check the child's arguments and input
 * after it has ended. The last test leaves the script out and runs Info-ZIP.
 */
#include "ziptools/zipnote.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/dos/child.h"
#include "platform/dos/testing/temp_folder.h"
#include "ziptools/tests/test_files.h"
#include "ziptools/tests/zip_builder.h"

namespace ziptools {
namespace {

using testing::ArchiveComment;
using testing::StampOf;

// A stand-in archiver: records its arguments, its standard input, what kind of file that is
// and where its standard output goes, changes the archive's time, and exits with $STANDIN_EXIT.
constexpr std::string_view kStandIn = R"(#!/bin/sh
printf '%s\n' "$#" "$@" >> "$RECORD/args"
cat >> "$RECORD/input"
readlink /proc/$$/fd/0 | cut -d: -f1 >> "$RECORD/stdin"
target=$(readlink /proc/$$/fd/1)
echo "$target" >> "$RECORD/stdout"
touch "$2"
exit "${STANDIN_EXIT:-0}"
)";

// DOS times count in steps of two seconds, so the seconds are even and come back unchanged from
// the file's time.
constexpr dos::PackedDateTime kNewest{dos::PackDate(1992, 3, 15), dos::PackTime(14, 30, 8)};

// The newer entry comes second and has a time of its own, so a stamp taken from the first entry
// would not equal kNewest.
std::string ArchiveBytes() {
    return testing::Archive({{.name = "OLDER.TXT", .date = dos::PackDate(1991, 1, 1)},
                             {.name = "NEWEST.TXT", .date = kNewest.date, .time = kNewest.time}});
}

std::string Log(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

class ZipnoteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallStandIn(bin_ / "PKZIP.EXE", kStandIn);
        // The script's folder comes first; the system folders must follow, because the script
        // itself calls cat, readlink, cut and touch.
        environment_.Set("PATH", bin_.path() + ":/usr/bin:/bin");
        environment_.Set("RECORD", record_.path());
    }

    // Overwriting lets a test replace the script that SetUp put at the same path. The execute bits
    // are needed for the file to be started as a program.
    static void InstallStandIn(const std::string& path, std::string_view script) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        dos::testing::TempFolder scratch;
        std::filesystem::copy_file(scratch.Write("script", script), path,
                                   std::filesystem::copy_options::overwrite_existing);
        chmod(path.c_str(), 0755);
    }

    // `input` answers the prompt for the log's name. The streams start empty on each call, but the
    // script's records do not: it appends, so they add up within a test.
    int Run(const std::vector<std::string>& arguments, const std::string& input = "") {
        std::istringstream in(input);
        out_.str("");
        err_.str("");
        return RunZipnote(arguments, in, out_, err_, environment_);
    }

    std::string Recorded(const char* name) const { return record_.Read(name); }

    dos::testing::TempFolder folder_;
    dos::testing::TempFolder bin_;
    dos::testing::TempFolder record_;
    dos::testing::InFolder inside_{folder_.path()};
    dos::MapEnvironment environment_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(ZipnoteTest, CommentsAndStampsEveryArchiveTheLogNames) {
    folder_.Write("STARCHRT.ZIP", ArchiveBytes());
    folder_.Write("kscripts.zip", ArchiveBytes());
    folder_.Write("ABCDEFGH.ZIP", ArchiveBytes());
    folder_.Write("ABCDEFGHI.ZIP", ArchiveBytes());
    folder_.Write("notes.txt", "not an archive");
    // A line counts when a capital .ZIP starts no later than column 9 and the archive exists.
    // ABCDEFGH.ZIP has it in column 9 and is taken; ABCDEFGHI.ZIP has it in column 10 and is
    // passed over, though the file is there. The comment starts in column 28 and may be empty, as
    // for KSCRIPTS.ZIP.
    folder_.Write("DOWNLOAD.LOG", Log({
                                      "STARCHRT.ZIP 4821 03-15-92 Star charts, northern sky",
                                      "starchrt.zip 4821 03-15-92 lower case: passed over",
                                      "ABCDEFGHI.ZIP 482 03-15-92 .ZIP in column 10",
                                      "ABCDEFGH.ZIP  482 03-15-92 .ZIP in column 9",
                                      "KSCRIPTS.ZIP 1234 01-01-93",
                                      "MISSING.ZIP  1234 01-01-93 no such archive",
                                      "NOTES.TXT    1234 01-01-93 not an archive",
                                      "NUL.ZIP      1234 01-01-93 a device",
                                      "STARCHRT.ZIP 4821 03-15-92 Star charts, second word",
                                  }));
    EXPECT_EQ(Run({"download.log", "ignored"}), 0);
    // The date is that of the newest entry, not the log's: KSCRIPTS.ZIP is logged with 01-01-93
    // and printed with 03-15-92.
    EXPECT_EQ(out_.str(),
              "\nSTARCHRT.ZIP    03-15-92  Star charts, northern sky\n"
              "\nABCDEFGH.ZIP    03-15-92  .ZIP in column 9\n"
              "\nKSCRIPTS.ZIP    03-15-92  \n"
              "\nSTARCHRT.ZIP    03-15-92  Star charts, second word\n");
    EXPECT_EQ(err_.str(), "");
    // The leading 2 is the argument count, which would reveal a split name. The name passed is the
    // one on disk, kscripts.zip, not the log's capitals.
    EXPECT_EQ(Recorded("args"),
              "2\n-z\nSTARCHRT.ZIP\n2\n-z\nABCDEFGH.ZIP\n2\n-z\nkscripts.zip\n"
              "2\n-z\nSTARCHRT.ZIP\n");
    EXPECT_EQ(Recorded("input"),
              "Star charts, northern sky\r\n.ZIP in column 9\r\n\r\nStar charts, second word\r\n");
    EXPECT_EQ(Recorded("stdin"), "pipe\npipe\npipe\npipe\n");
    EXPECT_EQ(Recorded("stdout"), "/dev/null\n/dev/null\n/dev/null\n/dev/null\n");
    // The script touches the archive, so this time can only be right if the stamp is set after the
    // child has ended.
    EXPECT_EQ(StampOf(folder_ / "STARCHRT.ZIP"), kNewest);
    EXPECT_EQ(StampOf(folder_ / "kscripts.zip"), kNewest);
    // Four archives, notes.txt and the log make six: no working file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 6);
}

TEST_F(ZipnoteTest, ReportsANonZeroExitAndGoesOn) {
    folder_.Write("FOO.ZIP", ArchiveBytes());
    folder_.Write("LOG", Log({"FOO.ZIP      1234 01-01-93 Fictional foo"}));
    environment_.Set("STANDIN_EXIT", "1");
    EXPECT_EQ(Run({"LOG"}), 0);
    EXPECT_EQ(out_.str(),
              "DosError = 0EXEC exit code = 1\n"
              "\nFOO.ZIP         03-15-92  Fictional foo\n");
    EXPECT_EQ(StampOf(folder_ / "FOO.ZIP"), kNewest);
}

TEST_F(ZipnoteTest, ReportsAnArchiverThatCannotStart) {
    folder_.Write("FOO.ZIP", ArchiveBytes());
    folder_.Write("LOG", Log({"FOO.ZIP      1234 01-01-93 Fictional foo"}));
    // Executable, but with neither a `#!` line nor a program format, so starting it fails. It is
    // tried ahead of the working script in PATH because it lies in the current folder.
    InstallStandIn(folder_ / "PKZIP.EXE", "neither a script nor a program");
    EXPECT_EQ(Run({"LOG"}), 0);
    EXPECT_EQ(out_.str(),
              "DosError = 5EXEC exit code = 0\n"
              "\nFOO.ZIP         03-15-92  Fictional foo\n");
}

TEST_F(ZipnoteTest, EndsWhenThereIsNoArchiver) {
    dos::testing::TempFolder empty;
    environment_.Set("PATH", empty.path());
    folder_.Write("LOG", Log({}));
    // The output holds no prompt although no log was given as an argument: the archiver is looked
    // for before the log is asked for.
    EXPECT_EQ(Run({}, "LOG\n"), 1);
    EXPECT_EQ(out_.str(), "\nCannot find PKZIP.EXE!!! <program abort>\n");
}

TEST_F(ZipnoteTest, RunsThePkzipOfTheCurrentFolderFirst) {
    folder_.Write("FOO.ZIP", ArchiveBytes());
    folder_.Write("LOG", Log({"FOO.ZIP      1234 01-01-93 Fictional foo"}));
    InstallStandIn(folder_ / "pkzip.exe", "#!/bin/sh\necho local >> \"$RECORD/args\"\n");
    EXPECT_EQ(Run({"LOG"}), 0);
    EXPECT_EQ(Recorded("args"), "local\n");
}

TEST_F(ZipnoteTest, NamesWithShellCharactersReachOnlyTheArchiver) {
    const std::vector<std::string> names = {";id>Q.ZIP",  "$(id>Q).ZIP", "`id>Q`.ZIP",
                                            "a|id>Q.ZIP", "a&id>Q.ZIP",  "-rQ.ZIP"};
    std::vector<std::string> lines;
    std::string expected;
    for (const std::string& name : names) {
        folder_.Write(name, ArchiveBytes());
        // Padding to 27 characters puts the comment in column 28: `;id>Q.ZIP` has 9, so 18 spaces
        // follow. A shell that parsed such a name would run `id` and create the file Q.
        lines.push_back(name + std::string(27 - name.size(), ' ') + "comment");
        // The `./` keeps the archiver from reading a name that starts with a hyphen as an option.
        expected += "2\n-z\n" + (name[0] == '-' ? "./" + name : name) + "\n";
    }
    folder_.Write("LOG", Log(lines));
    EXPECT_EQ(Run({"LOG"}), 0);
    EXPECT_EQ(Recorded("args"), expected);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Q"));
    EXPECT_FALSE(std::filesystem::exists(bin_ / "Q"));
}

TEST_F(ZipnoteTest, AsksForTheLogUntilAnExistingFileIsNamed) {
    folder_.Write("download.log", Log({}));
    folder_.MakeFolder("FOLDER.LOG");
    // An empty argument counts as none. A missing file and a folder each bring the prompt back,
    // and the third answer finds download.log in spite of its capitals.
    EXPECT_EQ(Run({""}, "missing.log\nFOLDER.LOG\r\nDOWNLOAD.LOG\n"), 0);
    const std::string prompt = "\nEnter Input Logfile Name: ";
    EXPECT_EQ(out_.str(), prompt + prompt + prompt);
    EXPECT_EQ(Run({"missing.log"}, "download.log"), 0);
    EXPECT_EQ(out_.str(), prompt);
}

TEST_F(ZipnoteTest, EndsAtTheEndOfTheInputWithoutALog) {
    EXPECT_EQ(Run({}, "missing.log\n"), kEndOfInputStatus);
    const std::string prompt = "\nEnter Input Logfile Name: ";
    EXPECT_EQ(out_.str(), prompt + prompt + "\n");
    EXPECT_EQ(err_.str(), "No input logfile name given: end of input.\n");
}

TEST_F(ZipnoteTest, LeavesFilesAndLinksNamedLikeACommentFileAlone) {
    // The comment goes through a pipe: a link planted under the name of the comment file of
    // old (in any case) is neither followed nor removed.
    dos::testing::TempFolder elsewhere;
    const std::string target = elsewhere.Write("precious", "keep me\n");
    std::filesystem::create_symlink(target, folder_ / "#COMMENT.###");
    folder_.Write("FOO.ZIP", ArchiveBytes());
    folder_.Write("LOG", Log({"FOO.ZIP      1234 01-01-93 Fictional foo"}));
    EXPECT_EQ(Run({"LOG"}), 0);
    EXPECT_EQ(Recorded("input"), "Fictional foo\r\n");
    EXPECT_EQ(elsewhere.Read("precious"), "keep me\n");
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "#COMMENT.###"));
}

TEST_F(ZipnoteTest, EndsWithARuntimeErrorWhenThereIsNoRoomForThePipe) {
    folder_.Write("FOO.ZIP", ArchiveBytes());
    folder_.Write("LOG", Log({"FOO.ZIP      1234 01-01-93 Fictional foo"}));
    // The log takes the next free descriptor and a folder search one more; a pipe needs two.
    const int next = ::dup(0);
    ::close(next);
    rlimit before{};
    ::getrlimit(RLIMIT_NOFILE, &before);
    rlimit low = before;
    // The limit is one above the highest descriptor allowed. If `next` is 3, the limit is 5: the
    // log takes 3, a search can use 4, and a pipe finds only one of its two.
    low.rlim_cur = static_cast<rlim_t>(next + 2);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    // The old limit is restored before the expectations, since reading the records opens files
    // again.
    const int status = Run({"LOG"});
    ::setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_EQ(status, 4);
    EXPECT_EQ(err_.str(), "Runtime error 4 at WriteComment.\n");
    EXPECT_EQ(Recorded("args"), "");
}

TEST_F(ZipnoteTest, EndsWithARuntimeErrorWhenAnArchiveCannotBeStamped) {
    folder_.Write("FOO.ZIP", ArchiveBytes());
    folder_.Write("LOG", Log({"FOO.ZIP      1234 01-01-93 Fictional foo"}));
    // This script deletes the archive it is given, so nothing is left to stamp once it ends.
    InstallStandIn(bin_ / "PKZIP.EXE", "#!/bin/sh\nrm \"$2\"\n");
    EXPECT_EQ(Run({"LOG"}), 2);
    EXPECT_EQ(err_.str(), "Runtime error 2 at StampNewest.\n");
}

TEST_F(ZipnoteTest, UsesInfoZipWhenThereIsNoPkzip) {
    if (!dos::FindProgram("zip", dos::SystemEnvironment())) {
        GTEST_SKIP() << "Info-ZIP zip is not installed";
    }
    // Without the script's folder no PKZIP.EXE is found, and the search goes on to zip.
    environment_.Set("PATH", "/usr/bin:/bin");
    folder_.Write("tides.zip", ArchiveBytes());
    folder_.Write("LOG", Log({"TIDES.ZIP    1234 01-01-93 Tide tables for Gull Harbor"}));
    EXPECT_EQ(Run({"LOG"}), 0);
    EXPECT_EQ(out_.str(), "\nTIDES.ZIP       03-15-92  Tide tables for Gull Harbor\n");
    // zip takes the line without its LF, and would keep a CR before it.
    EXPECT_EQ(ArchiveComment(folder_.Read("tides.zip")), "Tide tables for Gull Harbor");
    EXPECT_EQ(StampOf(folder_ / "tides.zip"), kNewest);
}

}  // namespace
}  // namespace ziptools
