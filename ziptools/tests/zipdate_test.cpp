/*
 * Runs RunZipdate on archives written into a temporary folder, which the fixture makes the current
 * one, then checks the printed lines, the returned status and the time left on the archive. An
 * archive from ArchiveDated holds one entry, so the expected line and stamp both follow from its
 * date. Later tests cover patterns that match nothing, an archive without entries and one that
 * cannot be opened.
 */
#include "ziptools/zipdate.h"

#include <sys/stat.h>

#include <sstream>

#include <gtest/gtest.h>

#include "platform/dos/names.h"
#include "platform/dos/testing/temp_folder.h"
#include "ziptools/tests/test_files.h"
#include "ziptools/tests/zip_builder.h"

namespace ziptools {
namespace {

using testing::Archive;
using testing::StampOf;

std::string ArchiveDated(int year, int month, int day) {
    return Archive({{.name = "A.TXT", .date = dos::PackDate(year, month, day)}});
}

class ZipdateTest : public ::testing::Test {
  protected:
    int Run(const std::vector<std::string>& arguments) {
        out_.str("");
        err_.str("");
        return RunZipdate(arguments, out_, err_);
    }
    std::string Upper(const std::string& path) const { return dos::UpperCase(path); }

    dos::testing::TempFolder folder_;
    // Declared after `folder_`, whose path it takes; members are destroyed in reverse order, so it
    // goes before the folder does.
    dos::testing::InFolder inside_{folder_.path()};
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(ZipdateTest, WithoutArgumentsTreatsEveryZipOfTheCurrentFolder) {
    folder_.Write("ALPHA.ZIP", ArchiveDated(1992, 3, 15));
    folder_.Write("beta.zip", ArchiveDated(1993, 4, 16));
    folder_.Write("gamma.Zip", ArchiveDated(1994, 5, 17));
    folder_.Write("README.TXT", "not an archive");
    folder_.Write(".HIDDEN.ZIP", ArchiveDated(1995, 6, 18));
    folder_.MakeFolder("FOLDER.ZIP");
    const std::string readOnly = folder_.Write("LOCKED.ZIP", ArchiveDated(1996, 7, 19));
    // Mode 0444 forbids writing the contents, but an owner may still set the file's times, so
    // LOCKED.ZIP is expected to be treated like the rest.
    chmod(readOnly.c_str(), 0444);

    EXPECT_EQ(CurrentFolderSpecification(), folder_.path() + "/*.ZIP");
    EXPECT_EQ(Run({}), 0);
    const std::string base = Upper(folder_.path()) + "/";
    // Names come in byte order, capitals before small letters, so LOCKED.ZIP stands ahead of
    // beta.zip although both print in capitals. The hidden archive, the text file and the folder
    // FOLDER.ZIP give no line.
    EXPECT_EQ(out_.str(), "\n" + base + "ALPHA.ZIP   03-15-92\n" +  //
                              "\n" + base + "LOCKED.ZIP   07-19-96\n" + "\n" + base +
                              "BETA.ZIP   04-16-93\n" + "\n" + base + "GAMMA.ZIP   05-17-94\n");
    EXPECT_EQ(StampOf(folder_ / "gamma.Zip").date, dos::PackDate(1994, 5, 17));
    EXPECT_EQ(StampOf(folder_ / "LOCKED.ZIP").date, dos::PackDate(1996, 7, 19));
    EXPECT_EQ(err_.str(), "");
}

TEST(CurrentFolderSpecification, HasASingleSeparatorInTheRoot) {
    dos::testing::InFolder root("/");
    EXPECT_EQ(CurrentFolderSpecification(), "/*.ZIP");
}

TEST_F(ZipdateTest, PrintsArgumentsInCapitals) {
    folder_.Write("foo.zip", ArchiveDated(1992, 3, 15));
    folder_.MakeFolder("Sub");
    folder_.Write("Sub/Bar.zip", ArchiveDated(1992, 1, 2));
    EXPECT_EQ(Run({"sub\\b?r.*"}), 0);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(Run({"foo.zip", "sub\\b?r.zip"}), 0);
    EXPECT_EQ(out_.str(), "\nFOO.ZIP   03-15-92\n\nSUB\\BAR.ZIP   01-02-92\n");
    EXPECT_EQ(StampOf(folder_ / "Sub/Bar.zip").date, dos::PackDate(1992, 1, 2));
}

TEST_F(ZipdateTest, PassesOverSpecificationsWithoutTheZipExtension) {
    folder_.Write("FOO.ZIP", ArchiveDated(1992, 3, 15));
    folder_.Write("FOO", ArchiveDated(1992, 3, 15));
    // `F*.Z*` would match FOO.ZIP and is still passed over; the last two do end in .ZIP but find
    // no file. Neither case is an error.
    for (const char* specification :
         {"*.*", "FOO", "FOO.", "*", "F*.Z*", "NOWHERE/*.ZIP", "X.ZIP"}) {
        EXPECT_EQ(Run({specification}), 0) << specification;
        EXPECT_EQ(out_.str(), "") << specification;
    }
}

TEST_F(ZipdateTest, TreatsAnArchiveAsOftenAsItIsMatched) {
    folder_.Write("FOO.ZIP", ArchiveDated(1992, 3, 15));
    EXPECT_EQ(Run({"FOO.ZIP", "f*.zip"}), 0);
    EXPECT_EQ(out_.str(), "\nFOO.ZIP   03-15-92\n\nFOO.ZIP   03-15-92\n");
}

TEST_F(ZipdateTest, ShowsZerosForAnArchiveWithoutEntries) {
    const std::string path = folder_.Write("EMPTY.ZIP", "");
    const dos::PackedDateTime before = StampOf(path);
    EXPECT_EQ(Run({"EMPTY.ZIP"}), 0);
    EXPECT_EQ(out_.str(), "\nEMPTY.ZIP   00-00-00\n");
    EXPECT_EQ(StampOf(path), before);
}

TEST_F(ZipdateTest, EndsWithARuntimeErrorWhenAnArchiveCannotBeOpened) {
    folder_.Write("A.ZIP", ArchiveDated(1992, 3, 15));
    // The name matches the pattern, but a socket cannot be opened as a file, even by root, whom
    // permission bits would not stop.
    testing::MakeSocket(folder_ / "B.ZIP");
    const std::string last = folder_.Write("C.ZIP", ArchiveDated(1994, 3, 15));
    const dos::PackedDateTime before = StampOf(last);
    // A.ZIP is finished before the failure; the run then stops at B.ZIP, so C.ZIP is neither
    // printed nor stamped.
    EXPECT_EQ(Run({"*.ZIP"}), 100);
    EXPECT_EQ(out_.str(), "\nA.ZIP   03-15-92\n");
    EXPECT_EQ(err_.str(), "Runtime error 100 at StampNewest.\n");
    EXPECT_EQ(StampOf(last), before);
}

}  // namespace
}  // namespace ziptools
