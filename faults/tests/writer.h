#pragma once
// The rows of the fault tables: a program run that writes one file, the way a user starts it,
// and the checks that every row makes after the fault.
//
// A row names its program's run (a Writer) and what the fault must come to: the old file kept
// byte for byte and the failure reported, or the file replaced by exactly what the same run
// writes where nothing is wrong. Either way no stray file may be left, and a full-screen
// program must give the terminal back. To add a program, give it a Writer below and a row in
// each table of fault_tables_test.cpp.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/testing/killed_in_tmux.h"

namespace faults {

struct Writer {
    std::string program{};  // as built
    std::vector<std::string> arguments{};
    std::string target{};                         // the file the run writes
    std::string old{};                            // what the target holds before the run
    std::map<std::string, std::string> inputs{};  // other files the run needs
    std::string input{};                          // standard input of a line-mode program
    bool failureStatus = true;                    // a failure ends with a non-zero status
    // Full-screen programs run in tmux: the steps up to the write, those from the failure's
    // report to the end, and those from a write that succeeded to the end.
    std::vector<pc::testing::Step> write{};
    std::vector<pc::testing::Step> leave{};
    std::vector<pc::testing::Step> finish{};
};

enum class Outcome {
    Kept,      // the write fails: the target as it was, `message` shown
    Replaced,  // the write succeeds: the target as a run without the fault leaves it
};

struct Row {
    const char* name = "";
    Writer writer{};
    Outcome outcome = Outcome::Kept;
    std::string message{};  // shown when Kept
};

// How a table makes its fault around each row's run.
struct Fault {
    // After the inputs and the target are in place, before the run.
    std::function<void(const dos::testing::TempFolder&, const Row&)> setUp{};
    std::optional<std::uint64_t> sizeLimit{};  // bytes, with SIGXFSZ at its default
    bool ordinaryUser = false;                 // file permissions count
    bool smallDisk = false;                    // the folder is a full tmpfs
    // Checks of its own after the run (a link still a link, ...).
    std::function<void(const dos::testing::TempFolder&, const Row&)> check{};
};

// Runs every row under the fault and checks it; skips (with the reason) what this machine
// cannot do.
void RunTable(const std::vector<Row>& rows, const Fault& fault);

// The sample files of the project.
std::string Sample(const std::string& name);

}  // namespace faults
