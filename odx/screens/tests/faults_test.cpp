// odx when a save meets a fault, and when the program is killed. The directory on disk is
// either as it was before the save or wholly the new one, never half-written; a fault is
// reported as a failed save, and a killed odx gives the terminal back as it found it.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "dirfile/directory.h"
#include "odx/core/save.h"
#include "platform/dos/file.h"
#include "platform/dos/testing/fault_conditions.h"
#include "platform/dos/testing/ordinary_user.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/testing/killed_in_tmux.h"
#include "platform/pc/testing/tmux_session.h"

namespace odx {
namespace {

DirectoryImage NewImage() {
    DirectoryImage image;
    for (int n = 0; n < kEntryCount; ++n) {
        image.directory.entries[n].Name.Set("NEW " + std::to_string(n));
    }
    return image;
}

const std::string kOld(dirfile::kDirectorySize, 'o');

std::size_t FilesIn(const std::string& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

struct SaveFault {
    const char* fault;
    std::function<void(const dos::testing::TempFolder&)> setUp;
    bool saved;
    bool permissions = false;
    std::optional<std::uint64_t> disk{};
};

TEST(OdxSaveFaults, ASaveIsWholeOrNotAtAll) {
    const SaveFault cases[] = {
        {"full disk", {}, false, false, 1000},
        {"read-only file", [](const auto& folder) { chmod((folder / "PHONES.DIR").c_str(), 0444); },
         false, true},
        {"read-only folder: the file is rewritten where it stands",
         [](const auto& folder) { chmod(folder.path().c_str(), 0555); }, true, true},
    };
    const DirectoryImage image = NewImage();
    const std::string saved = dirfile::EncodeDirectory(image.InListOrder());
    EditorState state;
    state.currentFileName = "PHONES.DIR";
    bool skipped = false;
    for (const SaveFault& c : cases) {
        SCOPED_TRACE(c.fault);
        dos::testing::TempFolder folder;
        folder.Write("PHONES.DIR", kOld);
        if (c.setUp) {
            c.setUp(folder);
        }
        {
            dos::testing::InFolder inside(folder.path());
            dos::testing::FaultConditions fault(folder.path(), c.permissions, c.disk);
            if (!fault.ready()) {
                skipped = true;
                continue;
            }
            EXPECT_EQ(SaveDirectory(state, image), c.saved);
        }
        chmod(folder.path().c_str(), 0755);
        chmod((folder / "PHONES.DIR").c_str(), 0644);
        EXPECT_EQ(folder.Read("PHONES.DIR"), c.saved ? saved : kOld);
        EXPECT_EQ(FilesIn(folder.path()), 1u);
    }
    if (skipped) {
        GTEST_SKIP() << dos::testing::OrdinaryUser::kWhy;
    }
}

// Files that let a signal end the process in the middle of a save: after half of the new
// contents are written, or right after the new file has taken the old one's place.
class KilledDuring : public dos::FileLayer {
  public:
    enum class When { Writing, Renamed };
    KilledDuring(When when, int signal) : when_(when), signal_(signal) {}

    int Write(int fd, const char* data, std::size_t size) override {
        if (when_ == When::Writing) {
            FileLayer::Write(fd, data, size / 2);
            raise(signal_);
        }
        return FileLayer::Write(fd, data, size);
    }
    int Rename(const std::string& from, const std::string& to) override {
        const int error = FileLayer::Rename(from, to);
        if (when_ == When::Renamed) {
            raise(signal_);
        }
        return error;
    }

  private:
    When when_;
    int signal_;
};

TEST(OdxKilled, ASaveCutShortBySIGTERMOrSIGHUPLeavesTheFileOldOrNewNeverHalf) {
    const DirectoryImage image = NewImage();
    const std::string saved = dirfile::EncodeDirectory(image.InListOrder());
    for (const int signal : {SIGTERM, SIGHUP}) {
        for (const auto when : {KilledDuring::When::Writing, KilledDuring::When::Renamed}) {
            dos::testing::TempFolder folder;
            folder.Write("PHONES.DIR", kOld);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                std::signal(signal, SIG_DFL);
                EditorState state;
                state.currentFileName = folder / "PHONES.DIR";
                KilledDuring files(when, signal);
                SaveDirectory(state, image, files);
                _exit(0);  // not reached: the signal ends the save
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
            const bool renamed = when == KilledDuring::When::Renamed;
            EXPECT_EQ(folder.Read("PHONES.DIR"), renamed ? saved : kOld) << signal;
        }
    }
}

// odx in tmux, killed while the entry form is open.
TEST(OdxKilledInTmux, SIGTERMAndSIGHUPGiveTheTerminalBackAndTheFileAsItWas) {
    if (!pc::testing::TmuxSession::Available()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    std::string sample;
    ASSERT_EQ(dos::ReadWholeFile(std::string(KESTREL_SOURCE_DIR) + "/examples/KESTRL.DIR", sample),
              0);
    dos::testing::TempFolder folder;
    pc::testing::ExpectKillsGiveTheTerminalBackAndKeepTheFile(
        std::string(KESTREL_BIN_DIR) + "/odx KESTRL.DIR", folder.path(), "KESTRL.DIR", sample,
        {{"DIALING DIRECTORY: KESTRL.DIR", "Enter"}, {"Revise Entry 1", "C-y X Y Z"}});
}

}  // namespace
}  // namespace odx
