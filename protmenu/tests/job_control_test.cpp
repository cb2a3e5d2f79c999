// protmenu's children under job control in tmux: a direct run, a run through the command
// interpreter and the shell key, each stopped with Ctrl-Z and continued with fg, and given
// Ctrl-Z where there is no job control; under terminals with and without 16 colours.

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/testing/child_in_tmux.h"
#include "platform/pc/testing/tmux_session.h"
#include "protmenu/menu_file.h"
#include "protmenu/tests/records.h"

namespace protmenu {
namespace {

using pc::testing::ChildRun;

struct Way {
    const char* name;
    const char* key;
    bool comspecIsTheChild;  // the shell key runs the interpreter itself
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

constexpr Way kWays[] = {{"Direct", "r", false}, {"Interpreter", "s", false}, {"Shell", "1", true}};

class ChildJobControl : public ::testing::TestWithParam<std::tuple<Way, const char*>> {
  protected:
    void SetUp() override {
        if (!pc::testing::TmuxSession::Available()) {
            GTEST_SKIP() << "tmux is not installed";
        }
        folder_.MakeFolder("proto");
        const std::string reader = folder_ / "proto/reader.sh";
        pc::testing::WriteLineReader(reader, folder_.path());
        // The interpreter's entry names the program in another letter case than its file.
        std::vector<MenuRecord> records = {{'r', "Direct reader", "PROTO", "READER.SH", ""},
                                           {'s', "Shell reader", "PROTO", "Reader.Sh", "#"}};
        records.resize(kPageSize, MenuRecord{});
        folder_.Write(kMenuFileName, testing::Bytes(records));
        const Way way = std::get<0>(GetParam());
        run_.command = std::string(KESTREL_BIN_DIR) + "/protmenu";
        run_.folder = folder_.path();
        run_.term = std::get<1>(GetParam());
        run_.environment = {"COMSPEC=" + (way.comspecIsTheChild ? reader : "/bin/sh")};
        run_.to_child = {{"Enter your choice:", way.key}};
        run_.program_text = "PROTOCOL MENU";
        if (way.comspecIsTheChild) {
            run_.shown_after = "Enter your choice:";
            run_.to_end = {{"Enter your choice:", "q"}};
        } else {
            run_.shown_after = "Press space to continue.";
            run_.to_end = {{"Press space to continue.", "Space"}, {"Enter your choice:", "q"}};
        }
    }

    dos::testing::TempFolder folder_;
    ChildRun run_;
};

TEST_P(ChildJobControl, CtrlZStopsTheChildWithTheMenuAndFgContinuesBoth) {
    pc::testing::ExpectChildStopsAndContinuesWithTheProgram(run_);
}

TEST_P(ChildJobControl, CtrlZWithoutJobControlLeavesTheChildReading) {
    pc::testing::ExpectCtrlZWithoutJobControlChangesNothing(run_);
}

INSTANTIATE_TEST_SUITE_P(Runs, ChildJobControl,
                         ::testing::Combine(::testing::ValuesIn(kWays),
                                            ::testing::Values("xterm-256color", "screen")),
                         [](const auto& info) {
                             std::string term = std::get<1>(info.param);
                             std::erase(term, '-');
                             return std::string(std::get<0>(info.param).name) + "_" + term;
                         });

}  // namespace
}  // namespace protmenu
