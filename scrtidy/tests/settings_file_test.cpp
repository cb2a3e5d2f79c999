/*
 * Exercises the patching of a program's own settings: SaveDefaults looks for the marker UnIq in
 * the program's bytes and replaces the 14 characters after it, and FindProgramFile settles which
 * file is the program. Most tests use a made-up program, a record between long runs of filler, so
 * that every byte outside the record can be compared. Two subclasses of dos::FileLayer override a
 * few calls to bring about failures and pass the rest through. One test patches and runs a copy of
 * the real program, so it needs a built scrtidy under KESTREL_BIN_DIR.
 */
#include "scrtidy/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/dos/child.h"
#include "platform/dos/error.h"
#include "platform/dos/file.h"
#include "platform/dos/testing/temp_folder.h"

namespace scrtidy {
namespace {

using dos::testing::TempFolder;

// A wrong length is reported but does not end the test, so the copy is bounded: a longer text is
// cut, and a shorter one leaves zero bytes at the end.
SettingsValues ValuesOf(std::string_view text) {
    SettingsValues values{};
    EXPECT_EQ(text.size(), kValuesSize);
    std::copy_n(text.begin(), std::min(text.size(), kValuesSize), values.begin());
    return values;
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    // The mask drops the file type, leaving the bits that chmod sets.
    return info.st_mode & 07777;
}

// Neither filler contains the marker, so it stands just where a test puts it, after kHead at
// offset 40000.
const std::string kHead(40000, 'h');
const std::string kTail(5000, 't');

TEST(SaveDefaults, PatchesTheValuesAfterTheMarkerKeepingTheMode) {
    TempFolder folder;
    const std::string path = folder.Write("scrtidy", kHead + "UnIqKVFBAK2F CLU  " + kTail);
    chmod(path.c_str(), 0751);
    const SaveResult result = SaveDefaults(path, ValuesOf("DVIOLD4I ULC  "));
    EXPECT_EQ(result.end, SaveEnd::Saved);
    EXPECT_EQ(folder.Read("scrtidy"), kHead + "UnIqDVIOLD4I ULC  " + kTail);
    EXPECT_EQ(ModeOf(path), 0751u);
}

TEST(SaveDefaults, RefusesUnlessTheMarkerStandsExactlyOnce) {
    // In turn: no marker, two markers with a full record after the first, two with one at the very
    // start, and one with only 3 of the 14 values after it. A record cut short by the end of the
    // file is thus refused like a missing marker, and in each case the file must stay as it was.
    for (const std::string& bytes : {kHead + kTail, kHead + "UnIqKVFBAK2F CLU  UnIq" + kTail,
                                     "UnIq" + kHead + "UnIqKVFBAK2F CLU  ", kHead + "UnIqKVF"}) {
        TempFolder folder;
        const std::string path = folder.Write("scrtidy", bytes);
        EXPECT_EQ(SaveDefaults(path, ValuesOf("DVIOLD4I ULC  ")).end, SaveEnd::MarkerNotOnce);
        EXPECT_EQ(folder.Read("scrtidy"), bytes);
    }
}

// Stands in for a folder the user may not write (tests may run as root, who may).
class ReadOnlyFolder final : public dos::FileLayer {
  public:
    explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {}
    // The result is the error number itself, not -1 with errno set.
    int Access(const std::string& path, int mode) override {
        return path == folder_ && (mode & W_OK) ? EACCES : FileLayer::Access(path, mode);
    }
    int Open(const std::string& path, int flags, mode_t mode, int& fd) override {
        // The added slash keeps a neighbour whose name merely begins with the folder's name from
        // matching. Opening for reading still works, so the program can be read before the save is
        // refused.
        return path.starts_with(folder_ + "/") && (flags & (O_WRONLY | O_RDWR))
                   ? EACCES
                   : FileLayer::Open(path, flags, mode, fd);
    }

  private:
    std::string folder_;
};

TEST(SaveDefaults, UnwritableFolderIsPermissionDenied) {
    TempFolder folder;
    const std::string bytes = kHead + "UnIqKVFBAK2F CLU  " + kTail;
    const std::string path = folder.Write("scrtidy", bytes);
    ReadOnlyFolder files(folder.path());
    const SaveResult result = SaveDefaults(path, ValuesOf("DVIOLD4I ULC  "), files);
    EXPECT_EQ(result.end, SaveEnd::Fault);
    // The EACCES of the file layer comes out as a DOS error code.
    EXPECT_EQ(result.error, dos::kAccessDenied);
    EXPECT_EQ(folder.Read("scrtidy"), bytes);
}

// A program whose owner cannot be kept (the user does not own it, but may write it and its
// folder): the patched copy becomes the user's rather than the program being written in place.
class OwnerCannotBeKept final : public dos::FileLayer {
  public:
    // Reports an owner one above the real one, so the file the test has just made seems to be
    // someone else's, and ChangeOwner then refuses to give the copy that owner.
    int Stat(const std::string& path, struct stat& info) override {
        const int error = FileLayer::Stat(path, info);
        info.st_uid += 1;
        return error;
    }
    int ChangeOwner(int, uid_t, gid_t) override { return EPERM; }
    int Open(const std::string& path, int flags, mode_t mode, int& fd) override {
        // Once set, this stays set. A patched copy written under another name does not count.
        writtenInPlace = writtenInPlace || (path.ends_with("/scrtidy") && (flags & O_WRONLY));
        return FileLayer::Open(path, flags, mode, fd);
    }
    bool writtenInPlace = false;
};

TEST(SaveDefaults, AnOwnerThatCannotBeKeptStillGetsAPatchedCopyRenamedOverTheProgram) {
    TempFolder folder;
    const std::string path = folder.Write("scrtidy", kHead + "UnIqKVFBAK2F CLU  " + kTail);
    chmod(path.c_str(), 0700);
    OwnerCannotBeKept files;
    const SaveResult result = SaveDefaults(path, ValuesOf("DVIOLD4I ULC  "), files);
    EXPECT_EQ(result.end, SaveEnd::Saved);
    EXPECT_FALSE(files.writtenInPlace);
    EXPECT_EQ(folder.Read("scrtidy"), kHead + "UnIqDVIOLD4I ULC  " + kTail);
    EXPECT_EQ(ModeOf(path), 0700u);
    // One entry means that the copy took the program's place and no temporary file was left beside
    // it. A default-built iterator is the end.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(SaveDefaults, MissingProgramIsAFault) {
    TempFolder folder;
    const SaveResult result = SaveDefaults(folder / "gone", ValuesOf("DVIOLD4I ULC  "));
    EXPECT_EQ(result.end, SaveEnd::Fault);
    EXPECT_EQ(result.error, dos::kFileNotFound);
}

// Writes the script afresh each time, so a second run does not start from text already formatted.
// The argument t reaches T.KSC through the program's own search, which ignores case and tries the
// extension. A failing exit code is reported, but the file is still read back.
std::string RunProgram(const std::string& program, const TempFolder& folder,
                       const std::string& script) {
    folder.Write("T.KSC", script);
    dos::ChildSpec child;
    child.program = program;
    child.arguments = {"t"};
    child.folder = folder.path();
    child.standardOutput = folder / "echo.txt";
    EXPECT_EQ(dos::RunChild(child).exitCode, 0);
    return folder.Read("T.KSC");
}

// Saving into a copy of the real program: the copy starts with the new defaults, and the
// program it was copied from keeps the old ones.
TEST(SaveDefaults, NextRunOfTheSavedProgramReadsTheNewDefaults) {
    TempFolder folder;
    const std::string original = std::string(KESTREL_BIN_DIR) + "/scrtidy";
    std::string program;
    ASSERT_EQ(dos::ReadWholeFile(original, program), 0);
    const std::string copy = folder.Write("bin/scrtidy", program);
    // The copy was written as plain data and has to be executable before it can be run; saving
    // must then keep this mode.
    chmod(copy.c_str(), 0755);
    // D drops the backup, 4 starts at column 4 and UUU puts reserved words, variables and labels
    // in upper case. So IF gets three blanks and the line inside it three more.
    ASSERT_EQ(SaveDefaults(copy, ValuesOf("DVFBAK4F UUU  ")).end, SaveEnd::Saved);
    EXPECT_EQ(ModeOf(copy), 0755u);

    const std::string script = "if x\r\ngoto loop1\r\nendif\r\n";
    EXPECT_EQ(RunProgram(copy, folder, script), "   IF X\r\n      GOTO LOOP1\r\n   ENDIF\r\n");
    // This has to be checked before the original runs, since that run keeps a backup under the
    // same name.
    EXPECT_FALSE(std::filesystem::exists(folder / "T.BAK"));
    EXPECT_EQ(RunProgram(original, folder, script), " If x\r\n    Goto LOOP1\r\n Endif\r\n");
    EXPECT_EQ(folder.Read("T.BAK"), script);
}

TEST(FindProgramFile, ReportedPathOrBastidyInTheCurrentFolder) {
    TempFolder folder;
    dos::testing::InFolder inside(folder.path());
    const dos::MapEnvironment environment;
    // The misses, which are no path, a path to nothing and a path to a folder, come before
    // BASTIDY.EXE is written, because with that file present an empty path does find a program.
    EXPECT_EQ(FindProgramFile("", environment), std::nullopt);
    EXPECT_EQ(FindProgramFile(folder / "missing", environment), std::nullopt);
    EXPECT_EQ(FindProgramFile(folder.path(), environment), std::nullopt);
    const std::string program = folder.Write("prog", "x");
    EXPECT_EQ(FindProgramFile(program, environment), program);
    folder.Write("BASTIDY.EXE", "x");
    EXPECT_EQ(FindProgramFile("", environment), "BASTIDY.EXE");
}

}  // namespace
}  // namespace scrtidy
