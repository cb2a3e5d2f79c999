// The sample archives and download log in examples/ give the runs the README shows.

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/dos/environment.h"
#include "platform/dos/testing/temp_folder.h"
#include "ziptools/zipdate.h"
#include "ziptools/zipnote.h"

namespace ziptools {
namespace {

class ExamplesTest : public ::testing::Test {
  protected:
    // The programs stamp the archives they treat, so each test works on fresh copies and leaves
    // the samples alone.
    void SetUp() override {
        for (const char* name :
             {"STARCHRT.ZIP", "TIDEPOOL.ZIP", "KSCRIPTS.ZIP", "MAPLEBBS.ZIP", "DOWNLOAD.LOG"}) {
            std::filesystem::copy_file(std::string(KESTREL_SOURCE_DIR) + "/examples/" + name,
                                       folder_ / name);
        }
    }

    // This must stay above inside_, whose initializer uses its path; members are destroyed in
    // reverse order, so inside_ also goes first.
    dos::testing::TempFolder folder_;
    dos::testing::InFolder inside_{folder_.path()};
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(ExamplesTest, ZipdateGivesEachSampleItsNewestDate) {
    EXPECT_EQ(RunZipdate({"*.ZIP"}, out_, err_), 0);
    EXPECT_EQ(out_.str(),
              "\nKSCRIPTS.ZIP   01-11-93\n\nMAPLEBBS.ZIP   10-31-94\n"
              "\nSTARCHRT.ZIP   03-15-92\n\nTIDEPOOL.ZIP   04-02-93\n");
}

TEST_F(ExamplesTest, ZipnoteTreatsTheArchivesTheSampleLogNames) {
    dos::testing::TempFolder bin;
    const std::string archiver = bin.Write("PKZIP.EXE", "#!/bin/sh\ncat > /dev/null\n");
    chmod(archiver.c_str(), 0755);
    const dos::MapEnvironment environment{{"PATH", bin.path() + ":/usr/bin:/bin"}};
    std::istringstream in;
    EXPECT_EQ(RunZipnote({"DOWNLOAD.LOG"}, in, out_, err_, environment), 0);
    // The results follow the order of the log, not of the names. KSCRIPTS.ZIP has an empty
    // description, so its line ends in the two blanks after the date.
    EXPECT_EQ(out_.str(),
              "\nSTARCHRT.ZIP    03-15-92  Star charts for the northern sky, spring 1992\n"
              "\nTIDEPOOL.ZIP    04-02-93  Tide tables for Gull Harbor and Cape Wren\n"
              "\nKSCRIPTS.ZIP    01-11-93  \n"
              "\nMAPLEBBS.ZIP    10-31-94  Maple Ridge BBS list, 212 fictional boards\n");
}

}  // namespace
}  // namespace ziptools
