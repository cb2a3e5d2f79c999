// scrtidy when the disk or the file system refuses it, or it is killed while saving its
// defaults. A run that fails leaves the script as it was and no other file; the program file
// is either as it was or wholly the patched one.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/dos/error.h"
#include "platform/dos/file_layer.h"
#include "platform/dos/testing/fault_conditions.h"
#include "platform/dos/testing/ordinary_user.h"
#include "platform/dos/testing/temp_folder.h"
#include "scrtidy/format_run.h"
#include "scrtidy/settings_file.h"
#include "scrtidy/tests/recording_console.h"

namespace scrtidy {
namespace {

using dos::testing::TempFolder;

// Collects bare names, without going into subfolders. A set is used because directory_iterator
// gives entries in no fixed order.
std::set<std::string> FilesIn(const TempFolder& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// One row of the failure table. Rows are filled by position, so a new field belongs at the end
// with a default, or the existing rows must change with it.
struct RunFault {
    const char* fault;
    // Runs before the fault conditions begin. An empty function means there is nothing to prepare,
    // and calling it would throw, so the loop tests it first.
    std::function<void(const TempFolder&)> setUp;
    int error;
    std::string inputIn;  // the file that holds the script's text afterwards
    std::set<std::string> files;
    bool permissions = false;
    // Without a value the case sets no disk limit, and its failure has to come from the
    // permissions.
    std::optional<std::uint64_t> disk{};
};

TEST(ScrtidyFaults, AFailedRunLeavesTheScriptAsItWas) {
    std::string script;
    // Each round adds 6 + 16 + 7 = 29 bytes, so the script has 11600, well past the 4096 of the
    // full disk case. A much shorter script might fit and the run would then succeed.
    for (int i = 0; i < 400; ++i) {
        script += "if X\r\n  Message \"Hi\"\r\nendif\r\n";
    }
    const RunFault cases[] = {
        {"full disk", {}, dos::kDiskWriteError, "TEST.KSC", {"TEST.KSC"}, false, 4096},
        {"read-only folder, the backup to be kept",
         [](const TempFolder& folder) { chmod(folder.path().c_str(), 0555); },
         dos::kAccessDenied,
         "TEST.KSC",
         {"TEST.KSC"},
         true},
        {"script that may not be read",
         [](const TempFolder& folder) { chmod((folder / "TEST.KSC").c_str(), 0200); },
         dos::kAccessDenied,
         "TEST.KSC",
         {"TEST.KSC"},
         true},
    };
    const RunSettings settings = DecodeSettings(EmbeddedRecord());
    bool skipped = false;
    for (const RunFault& c : cases) {
        SCOPED_TRACE(c.fault);
        TempFolder folder;
        folder.Write("TEST.KSC", script);
        if (c.setUp) {
            c.setUp(folder);
        }
        testing::RecordingConsole console;
        dos::MapEnvironment environment;
        RunResult result;
        {
            // FormatScript gets a bare file name, so the working directory has to be the temporary
            // folder.
            dos::testing::InFolder inside(folder.path());
            // Made after setUp and ended with this scope, so the repairs and checks further down
            // run under ordinary conditions.
            dos::testing::FaultConditions fault(folder.path(), c.permissions, c.disk);
            // A case that cannot be set up here is passed over while the others still run. The
            // skip is reported after the loop, since GTEST_SKIP would leave the test at once.
            if (!fault.ready()) {
                skipped = true;
                continue;
            }
            result = FormatScript("TEST.KSC", settings, console, environment);
        }
        // Gives back the rights that setUp took away. With mode 0200 the script could not be read
        // for the comparison, and a folder of mode 0555 does not let an ordinary user remove its
        // entries.
        chmod(folder.path().c_str(), 0755);
        chmod((folder / c.inputIn).c_str(), 0644);
        EXPECT_EQ(result.end, RunEnd::Fault);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(folder.Read(c.inputIn), script);
        // Comparing the whole set of names also catches a leftover backup or temporary file.
        EXPECT_EQ(FilesIn(folder), c.files);
    }
    if (skipped) {
        GTEST_SKIP() << dos::testing::OrdinaryUser::kWhy;
    }
}

const std::string kProgram =
    std::string(40000, 'h') + "UnIqKVFBAK2F CLU  " + std::string(5000, 't');
// Differs from kProgram in the 14 value bytes alone, so a comparison also shows that the length
// and the surrounding bytes were kept.
const std::string kPatched =
    std::string(40000, 'h') + "UnIqDVIOLD4I ULC  " + std::string(5000, 't');

// The text has the 14 characters that follow the mark in kPatched; the two must be changed
// together. std::copy checks no bounds, so the text must not outgrow SettingsValues.
SettingsValues NewValues() {
    const std::string text = "DVIOLD4I ULC  ";
    SettingsValues values{};
    std::copy(text.begin(), text.end(), values.begin());
    return values;
}

TEST(ScrtidyFaults, SavingTheDefaultsOnAFullDiskOrAReadOnlyFolderLeavesTheProgramAsItWas) {
    for (const bool permissions : {false, true}) {
        SCOPED_TRACE(permissions ? "read-only folder" : "full disk");
        TempFolder folder;
        const std::string path = folder.Write("scrtidy", kProgram);
        if (permissions) {
            chmod(folder.path().c_str(), 0555);
        }
        SaveResult result;
        {
            // A limit of 10000 is far less than the 45018 bytes of the program, so a new copy
            // cannot be completed. The read-only case has no limit, which leaves the folder's mode
            // as the one cause of failure.
            const std::optional<std::uint64_t> disk =
                permissions ? std::nullopt : std::optional<std::uint64_t>{10000};
            const dos::testing::FaultConditions fault(folder.path(), permissions, disk);
            if (!fault.ready()) {
                GTEST_SKIP() << dos::testing::OrdinaryUser::kWhy;
            }
            result = SaveDefaults(path, NewValues());
        }
        // Done in both rounds; after a full disk it is harmless, after the read-only case it makes
        // the folder writable again.
        chmod(folder.path().c_str(), 0755);
        EXPECT_EQ(result.end, SaveEnd::Fault);
        EXPECT_EQ(result.error, permissions ? dos::kAccessDenied : dos::kDiskWriteError);
        EXPECT_EQ(folder.Read("scrtidy"), kProgram);
        EXPECT_EQ(FilesIn(folder), std::set<std::string>{"scrtidy"});
    }
}

// Files that let a signal end the process in the middle of saving: after half of the new
// program is written, or right after it has taken the old one's place.
class KilledDuring : public dos::FileLayer {
  public:
    KilledDuring(bool renamed, int signal) : renamed_(renamed), signal_(signal) {}
    // In the half-written case the first call puts out size / 2 bytes and raises the signal, so
    // the full write below is reached only if the signal did not end the process.
    int Write(int fd, const char* data, std::size_t size) override {
        if (!renamed_) {
            FileLayer::Write(fd, data, size / 2);
            raise(signal_);
        }
        return FileLayer::Write(fd, data, size);
    }
    // The real rename is finished before the signal, so the new program already has the old one's
    // name when the process ends.
    int Rename(const std::string& from, const std::string& to) override {
        const int error = FileLayer::Rename(from, to);
        if (renamed_) {
            raise(signal_);
        }
        return error;
    }

  private:
    bool renamed_;
    int signal_;
};

TEST(ScrtidyFaults, KilledWhileSavingTheDefaultsTheProgramIsOldOrNewNeverHalf) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        for (const bool renamed : {false, true}) {
            TempFolder folder;
            const std::string path = folder.Write("scrtidy", kProgram);
            // The signal ends the process that raises it, so the save runs in a child and the test
            // itself lives on to look at the file.
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // A child inherits ignored signals, for instance SIGHUP under nohup. With the
                // default action restored, raise ends the child.
                std::signal(signal, SIG_DFL);
                KilledDuring files(renamed, signal);
                SaveDefaults(path, NewValues(), files);
                // If the child did get here, _exit would keep it from returning into the test
                // runner or running destructors, and the parent would see a normal exit instead of
                // a signal.
                _exit(0);  // not reached: the signal ends the save
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
            // The rename is the dividing point: ended before it, the file holds the old bytes;
            // ended after it, the patched ones.
            EXPECT_EQ(folder.Read("scrtidy"), renamed ? kPatched : kProgram) << signal;
        }
    }
}

}  // namespace
}  // namespace scrtidy
