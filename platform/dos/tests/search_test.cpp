/*
 * Checks wildcard matching on bare names, then runs FindFiles against a small tree on the real
 * disk. SetUp builds the same tree for each SearchTest case: files in mixed case, a hidden one,
 * and two folders, one with a file inside. The expectations cover which names come back and in
 * what order, and the sizes, attribute bits and error codes.
 */
#include "platform/dos/search.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/dos/attributes.h"
#include "platform/dos/error.h"
#include "platform/dos/testing/ordinary_user.h"
#include "platform/dos/testing/temp_folder.h"

namespace dos {
namespace {

TEST(WildcardMatch, MatchesDosPatterns) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // Some pairs mark the limits: five question marks take KESTR but not the six letters of
    // KESTRL, and *.* also takes README, which has no dot.
    const Case cases[] = {
        {"*.DIR", "phones.dir", true},
        {"*.DIR", "PHONES.DIR", true},
        {"*.DIR", "phones.dir.bak", false},
        {"*.DIR", "phones", false},
        {"*.*", "README", true},
        {"*.*", "a.b.c", true},
        {"*", "anything.at.all", true},
        {"?????.DIR", "KESTR.DIR", true},
        {"?????.DIR", "KESTRL.DIR", false},
        {"K*L.D?R", "kestrl.dir", true},
        {"*.ZIP", "archive.Zip", true},
        {"A*", "b", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
    }
}

class SearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_.Write("b.dir", std::string(10, 'x'));
        folder_.Write("A.DIR", "");
        folder_.Write(".hidden.dir", "");
        folder_.Write("notes.txt", "");
        folder_.MakeFolder("sub.dir");
        folder_.Write("Sub/inner.dir", "");
    }
    std::vector<std::string> Names(const SearchResult& result) {
        std::vector<std::string> names;
        for (const FoundFile& file : result.files) {
            names.push_back(file.name);
        }
        return names;
    }
    testing::TempFolder folder_;
};

TEST_F(SearchTest, AttributeMaskDecidesHiddenFilesAndFolders) {
    testing::InFolder here(folder_.path());
    using Names_ = std::vector<std::string>;
    // The mask adds kinds to the ordinary files and doesn't replace them: kHidden brings in
    // .hidden.dir beside A.DIR and b.dir. Whole vectors are compared, so the order counts.
    EXPECT_EQ(Names(FindFiles("*.DIR", kNormal)), (Names_{"A.DIR", "b.dir"}));
    EXPECT_EQ(Names(FindFiles("*.dir", kHidden)), (Names_{".hidden.dir", "A.DIR", "b.dir"}));
    EXPECT_EQ(Names(FindFiles("*.DIR", kDirectory)), (Names_{"A.DIR", "b.dir", "sub.dir"}));
    // The folder part is matched without regard to case as well: SUB finds Sub.
    EXPECT_EQ(Names(FindFiles("SUB\\*.DIR", kNormal)), (Names_{"inner.dir"}));
}

TEST_F(SearchTest, ReportsSizesAttributesAndFailures) {
    const SearchResult found = FindFiles(folder_.path() + "/B.*", kDirectory);
    ASSERT_EQ(found.error, kOk);
    ASSERT_EQ(found.files.size(), 1u);
    EXPECT_EQ(found.files[0].size, 10u);
    EXPECT_EQ(found.files[0].attributes & kDirectory, 0);
    chmod((folder_ / "b.dir").c_str(), 0444);
    // Root may write a 0444 file, so the read-only bit is checked for other users.
    if (geteuid() != 0) {
        EXPECT_EQ(FindFiles(folder_.path() + "/b.dir", 0).files[0].attributes & kReadOnly,
                  kReadOnly);
    }
    EXPECT_EQ(FindFiles(folder_.path() + "/*.ZIP", 0).error, kNoMoreFiles);
    EXPECT_EQ(FindFiles(folder_.path() + "/missing/*.*", 0).error, kPathNotFound);
}

TEST_F(SearchTest, AFolderThatMayNotBeReadIsAccessDenied) {
    testing::OrdinaryUser user(folder_.path());
    if (!user.ready()) {
        GTEST_SKIP() << testing::OrdinaryUser::kWhy;
    }
    // Mode 0 takes away both listing and passing through, so even "deeper", which doesn't exist,
    // has to be reported as denied and not as missing.
    chmod((folder_ / "Sub").c_str(), 0);
    const int listed = FindFiles(folder_.path() + "/Sub/*.*", kNormal).error;
    const int below = FindFiles(folder_.path() + "/Sub/deeper/*.*", kNormal).error;
    // Put back before the checks, so the tree is accessible when the fixture is torn down.
    chmod((folder_ / "Sub").c_str(), 0755);
    EXPECT_EQ(listed, kAccessDenied);
    EXPECT_EQ(below, kAccessDenied);
}

}  // namespace
}  // namespace dos
