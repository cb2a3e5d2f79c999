/*
 * Runs each program of a table under a fault and checks what is left in its folder. For a row,
 * RunTable first learns the right result from a run without the fault, if the file is to be
 * replaced, then lays out a new folder, brings in the fault and hands over to CheckRow. Run picks
 * the way to start the program: in tmux, driven by keys, when the writer has steps to type, and as
 * a plain process otherwise. Both ways end in a RunEnd, so the checks are the same.
 */
#include "faults/tests/writer.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/dos/testing/ordinary_user.h"
#include "platform/dos/testing/program_run.h"
#include "platform/dos/testing/small_disk.h"
#include "platform/pc/testing/tmux_session.h"

namespace faults {
namespace {

using dos::testing::TempFolder;

constexpr std::uint64_t kDiskSize = 256 * 1024;

// The status stays -1 when a full-screen run stops early or its program has not ended. For such a
// run `shown` gathers the screens of all its steps, one after another.
struct RunEnd {
    int status = -1;
    std::string shown;  // the output, or the last screen
};

// Inside single quotes the shell takes everything as it stands except the quote itself, which has
// to close the string, stand escaped and open it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// In tmux, under `prlimit` for a size limit (which leaves SIGXFSZ as this process has it, at
// its default). The terminal's modes after the program are noted in `modes`.
RunEnd RunFullScreen(const Writer& writer, const std::string& folder,
                     std::optional<std::uint64_t> limit, Outcome outcome, const TempFolder& notes) {
    std::string command = limit ? "prlimit --fsize=" + std::to_string(*limit) + " " : "";
    command += Quoted(dos::testing::BuiltProgram(writer.program));
    for (const std::string& argument : writer.arguments) {
        command += " " + Quoted(argument);
    }
    // The status is saved before stty overwrites it, and the subshell at the end hands it back as
    // the status of the whole command. The size limit covers the program alone, not stty.
    command += "; s=$?; stty -a > " + Quoted(notes / "modes") + "; (exit $s)";
    pc::testing::TmuxOptions options;
    options.folder = folder;
    options.pause_after_keys = std::chrono::milliseconds(80);
    pc::testing::TmuxSession session(command, options);
    std::vector<pc::testing::Step> steps = writer.write;
    // After the steps that write, a kept file means that the program shows its failure and is left
    // by the `leave` steps; otherwise `finish` applies, which may be empty.
    const auto& rest = outcome == Outcome::Kept ? writer.leave : writer.finish;
    steps.insert(steps.end(), rest.begin(), rest.end());
    RunEnd end;
    for (const pc::testing::Step& step : steps) {
        std::string seen;
        // A step with no text to wait for sends its keys at once.
        if (!step.shown.empty() && !session.WaitFor(step.shown, &seen)) {
            ADD_FAILURE() << "never shown: " << step.shown << "\n" << seen;
            return end;
        }
        // Taken before the keys go out, because they may wipe the message that CheckRow looks for.
        end.shown += session.Screen();
        session.Send(step.keys);
    }
    const std::string status = session.ExitStatus();
    end.status = status == "still running" ? -1 : std::stoi(status);
    // 0 means that the program has left the terminal's alternate screen.
    EXPECT_EQ(session.Format("#{alternate_on}"), "0") << "the terminal is given back";
    const std::string modes = ReadFile(notes / "modes");
    // stty puts a minus before a mode that is off, so the leading space tells " icanon" from
    // "-icanon". The space after echo keeps out longer names such as echoe.
    EXPECT_NE(modes.find(" icanon"), std::string::npos) << modes;
    EXPECT_NE(modes.find(" echo "), std::string::npos) << modes;
    return end;
}

RunEnd Run(const Writer& writer, const std::string& folder, std::optional<std::uint64_t> limit,
           Outcome outcome) {
    if (!writer.write.empty()) {
        // The notes have their own folder: in the run's folder they would count as a stray file,
        // and a full disk or missing write rights would stop them.
        TempFolder notes;
        return RunFullScreen(writer, folder, limit, outcome, notes);
    }
    const dos::testing::ProgramEnd end =
        dos::testing::RunProgram({writer.program, writer.arguments, folder, writer.input, limit});
    return {end.status, end.output};
}

// The target goes last, so its old content stands even if an input has the same name.
void PutFiles(const TempFolder& folder, const Writer& writer) {
    for (const auto& [name, bytes] : writer.inputs) {
        folder.Write(name, bytes);
    }
    folder.Write(writer.target, writer.old);
}

// What the run writes where nothing is wrong.
std::string Reference(const Writer& writer) {
    TempFolder folder;
    PutFiles(folder, writer);
    const RunEnd end = Run(writer, folder.path(), std::nullopt, Outcome::Replaced);
    EXPECT_EQ(end.status, 0) << writer.program << " without a fault:\n" << end.shown;
    return folder.Read(writer.target);
}

void CheckRow(const Row& row, const Fault& fault, const TempFolder& folder,
              const std::string& expected) {
    // Listed after the fault is set up, so a link it made belongs to the files that must still be
    // there.
    const std::vector<std::string> before = folder.Files();
    RunEnd end;
    {
        // The inner block ends the change of user as soon as the program is done; the checks below
        // run as the test's own user.
        std::optional<dos::testing::OrdinaryUser> user;
        if (fault.ordinaryUser) {
            user.emplace(folder.path());
        }
        end = Run(row.writer, folder.path(), fault.sizeLimit, row.outcome);
    }
    folder.GiveRightsBack();
    EXPECT_EQ(folder.Files(), before) << "no stray file, nothing lost";
    if (row.outcome == Outcome::Kept) {
        // Compared inside EXPECT_TRUE so that a failure does not print both files in full.
        EXPECT_TRUE(folder.Read(row.writer.target) == row.writer.old) << "the old file as it was";
        EXPECT_NE(end.shown.find(row.message), std::string::npos) << end.shown;
        // Programs that stay open after a failed save and are left by keys set this to false;
        // their exit status is not checked.
        if (row.writer.failureStatus) {
            EXPECT_NE(end.status, 0);
        }
    } else {
        EXPECT_TRUE(folder.Read(row.writer.target) == expected) << "the new file whole";
        EXPECT_EQ(end.status, 0) << end.shown;
    }
    if (fault.check) {
        fault.check(folder, row);
    }
}

// Fills `why` and returns true if this machine cannot run the row. Only root has to change user,
// since permission bits already bind an ordinary user. The change is tried on a throwaway folder
// and undone at the end of the statement.
bool Skips(const Row& row, const Fault& fault, std::string& why) {
    if (!row.writer.write.empty() && !pc::testing::TmuxSession::Available()) {
        why = "tmux is not installed";
    } else if (fault.ordinaryUser && geteuid() == 0) {
        const TempFolder probe;
        if (!dos::testing::OrdinaryUser(probe.path()).ready()) {
            why = dos::testing::OrdinaryUser::kWhy;
        }
    }
    return !why.empty();
}

}  // namespace

std::string Sample(const std::string& name) {
    return ReadFile(std::string(KESTREL_SOURCE_DIR) + "/examples/" + name);
}

// Skipped rows are gathered and reported after the loop, because GTEST_SKIP returns from the
// function and would cut off the rows still to come.
void RunTable(const std::vector<Row>& rows, const Fault& fault) {
    std::string skipped;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string why;
        if (Skips(row, fault, why)) {
            skipped += std::string(row.name) + ": " + why + "\n";
            continue;
        }
        const std::string expected =
            row.outcome == Outcome::Replaced ? Reference(row.writer) : std::string();
        // Declared inside the loop, so that each row starts in a fresh folder and nothing carries
        // over from the row before.
        std::optional<dos::testing::SmallDisk> disk;
        std::optional<TempFolder> plain;
        if (fault.smallDisk && !disk.emplace(kDiskSize).ready()) {
            skipped += std::string(row.name) + ": " + dos::testing::SmallDisk::kWhy + "\n";
            continue;
        }
        const TempFolder& folder = disk ? disk->folder() : plain.emplace();
        PutFiles(folder, row.writer);
        if (fault.setUp) {
            // The files must be in place first: the faults link to them, change their rights or
            // fill the disk they stand on.
            fault.setUp(folder, row);
        }
        CheckRow(row, fault, folder, expected);
    }
    if (!skipped.empty()) {
        GTEST_SKIP() << "rows skipped:\n" << skipped;
    }
}

}  // namespace faults
