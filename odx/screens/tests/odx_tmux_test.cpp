// odx end to end in a real terminal: tmux at 80 x 25, keys by send-keys, the screen read back
// by capture-pane, the saved file compared byte for byte. Skipped when tmux is not installed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "dirfile/directory.h"
#include "odx/screens/tests/odx_fixture.h"
#include "platform/dos/file.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/testing/tmux_session.h"

namespace odx {
namespace {

using pc::testing::TmuxOptions;
using pc::testing::TmuxSession;

class OdxInTmux : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!TmuxSession::Available()) {
            GTEST_SKIP() << "tmux is not installed";
        }
    }

    // Starts odx with `arguments` in the test's folder, with TERM set to `term`.
    void Start(const std::string& arguments, const std::string& term = "tmux-256color") {
        StartCommand(Odx() + " " + arguments, term);
    }
    // Starts odx under script(1), which keeps the bytes that odx sends in the file `log`.
    void StartRecorded(const std::string& arguments, const std::string& log) {
        StartCommand("script -qfec '" + Odx() + " " + arguments + "' " + log, "xterm-256color");
    }
    std::string Odx() const {
        const std::string odx = std::string(KESTREL_BIN_DIR) + "/odx";
        EXPECT_EQ(access(odx.c_str(), X_OK), 0) << odx;
        return odx;
    }
    void StartCommand(const std::string& command, const std::string& term) {
        TmuxOptions options;
        options.folder = folder_.path();
        options.term = term;
        options.environment = Environment();
        options.pause_after_keys = std::chrono::milliseconds(80);
        session_ = std::make_unique<TmuxSession>(command, options);
    }
    virtual std::vector<std::string> Environment() const { return {}; }

    std::string Screen() { return session_->Screen(); }
    std::string Line(int row) { return session_->Line(row); }
    void Keys(const std::string& keys) { session_->Send(keys); }
    bool WaitFor(const std::string& text) { return session_->WaitFor(text); }
    std::string Format(const std::string& format) { return session_->Format(format); }
    std::string ExitStatus() { return session_->ExitStatus(); }
    // Esc, and Y once the exit question shows, so that the two never reach odx together as
    // Alt+Y. False when the question does not show.
    bool AnswerExitWithYes() {
        Keys("Escape");
        if (!WaitFor("EXIT TO DOS? (Y/N) Yes")) {
            return false;
        }
        Keys("y");
        return true;
    }
    std::string Sample() const {
        std::string bytes;
        EXPECT_EQ(
            dos::ReadWholeFile(std::string(KESTREL_SOURCE_DIR) + "/examples/KESTRL.DIR", bytes), 0);
        return bytes;
    }

    dos::testing::TempFolder folder_;
    std::unique_ptr<TmuxSession> session_;
};

TEST_F(OdxInTmux, PagesTogglesRevisesAnEntryAndSavesIt) {
    const std::string sample = Sample();
    folder_.Write("KESTRL.DIR", sample);
    Start("KESTRL.DIR");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    EXPECT_TRUE(Line(0).starts_with("\u2554\u2550\u2550"));
    EXPECT_TRUE(Line(4).starts_with("\u2551    1 NIGHTHAWK BBS")) << Screen();
    Keys("PageDown");
    ASSERT_TRUE(WaitFor("\u2551   11 ")) << Screen();
    Keys("t");
    ASSERT_TRUE(WaitFor("TOTAL   LAST CALL  TERMINAL   PROTOCOL")) << Screen();
    Keys("t");
    ASSERT_TRUE(WaitFor("MODE   META FILE  KBD FILE   NOTE FILE")) << Screen();
    Keys("t");
    ASSERT_TRUE(WaitFor("NUMBER   BAUD PDS D P  SCRIPT")) << Screen();
    Keys("Home");
    Keys("Down");
    Keys("Enter");
    ASSERT_TRUE(WaitFor("Revise Entry 2")) << Screen();
    Keys("Tab");
    Keys("C-y");
    Keys("' 555-0777 '");
    Keys("Tab");
    ASSERT_TRUE(WaitFor(" 115200 ")) << Screen();      // the baud menu
    ASSERT_TRUE(session_->SendAndWaitForChange("9"));  // 9600; the parity menu opens
    ASSERT_TRUE(session_->SendAndWaitForChange("Escape"));
    // DATA BITS to NOTE FILE, keeping every menu's value; each key waits for the one before to
    // show, so that an Escape never reaches odx together with the next key as an Alt key.
    for (const char* key : {"Enter", "Enter", "Escape", "Escape", "Enter", "Escape", "Escape",
                            "Escape", "Enter", "Enter", "Enter", "Enter"}) {
        ASSERT_TRUE(session_->SendAndWaitForChange(key)) << key << "\n" << Screen();
    }
    ASSERT_TRUE(WaitFor("CLEAR LAST DATE AND TOTAL? (Y/N) No")) << Screen();
    Keys("n");
    ASSERT_TRUE(WaitFor("ACCEPT THIS ENTRY? (Y/N) Yes")) << Screen();
    Keys("y");
    ASSERT_TRUE(WaitFor("555-0777   9600")) << Screen();
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    ASSERT_TRUE(WaitFor("SAVE CHANGES? (Y/N) Yes")) << Screen();
    Keys("y");
    EXPECT_EQ(ExitStatus(), "0");
    EXPECT_EQ(Format("#{alternate_on}"), "0");

    dirfile::DialingDirectory expected = dirfile::DecodeDirectory(sample);
    expected.entries[1].PhoneNumber.Set("555-0777");
    expected.entries[1].BaudRate = 4;
    EXPECT_TRUE(testing::SameBytes(folder_.Read("KESTRL.DIR"), dirfile::EncodeDirectory(expected)));
}

TEST_F(OdxInTmux, ADeletedBlockIsUndoneAndTheFileSavedAsItWasLoaded) {
    const std::string sample = Sample();
    folder_.Write("KESTRL.DIR", sample);
    Start("KESTRL.DIR");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    const std::string loaded = Screen();
    Keys("F3");
    Keys("Down");
    Keys("Down");
    Keys("DC");  // Del: entries 1 to 3 go
    ASSERT_TRUE(WaitFor("\u2551    2 Prairie Dog Exchange")) << Screen();
    Keys("u");
    ASSERT_TRUE(WaitFor("UNDONE: DELETE 3 ENTRIES")) << Screen();
    EXPECT_TRUE(Line(22).starts_with("\u2551  UNDONE: DELETE 3 ENTRIES   ")) << Screen();
    EXPECT_TRUE(Line(4).starts_with("\u2551 \u25BA  1 NIGHTHAWK BBS"))
        << Screen();  // marking again
    Keys("C-y");
    ASSERT_TRUE(WaitFor("REDONE: DELETE 3 ENTRIES")) << Screen();
    EXPECT_TRUE(Line(5).starts_with("\u2551    2 Prairie Dog Exchange")) << Screen();
    Keys("C-z");
    ASSERT_TRUE(WaitFor("UNDONE: DELETE 3 ENTRIES")) << Screen();
    Keys("C-c");  // any key: the notice goes (Ctrl-C only beeps)
    Keys("F3");
    Keys("c");  // the block, back as it was before Del, fixed and cleared: the list as loaded
    ASSERT_TRUE(WaitFor("\u2551    1 NIGHTHAWK BBS")) << Screen();
    EXPECT_EQ(Screen(), loaded);
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    ASSERT_TRUE(WaitFor("SAVE CHANGES? (Y/N) Yes")) << Screen();  // undoing is a change too
    Keys("y");
    EXPECT_EQ(ExitStatus(), "0");
    EXPECT_TRUE(testing::SameBytes(folder_.Read("KESTRL.DIR"), sample));
}

TEST_F(OdxInTmux, MarksMovesAndSortsABlockAndSavesTheNewOrder) {
    const std::string sample = Sample();
    folder_.Write("KESTRL.DIR", sample);
    Start("KESTRL.DIR");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    Keys("F3");
    ASSERT_TRUE(WaitFor("\u25BA  1 NIGHTHAWK BBS")) << Screen();  // the block mark
    Keys("Down");
    Keys("Down");
    Keys("F3");  // the block is entries 1 to 3
    for (int n = 0; n < 6; ++n) {
        Keys("Down");
    }
    Keys("m");  // to entry 9: the block lands on 7 to 9
    ASSERT_TRUE(WaitFor("\u2551    7 NIGHTHAWK BBS")) << Screen();
    EXPECT_TRUE(Line(4).starts_with("\u2551    1                          ")) << Screen();
    Keys("Home");
    Keys("F3");
    Keys("PageDown");
    Keys("PageDown");
    Keys("Up");  // marking entries 1 to 20
    ASSERT_TRUE(WaitFor("\u25BA 20 IRON HORSE")) << Screen();
    Keys("F3");
    Keys("s");
    ASSERT_TRUE(WaitFor(" SORT BY ")) << Screen();
    Keys("n");
    ASSERT_TRUE(WaitFor(" DIRECTION ")) << Screen();
    Keys("d");
    ASSERT_TRUE(WaitFor("\u2551   20                          ")) << Screen();
    Keys("Home");
    ASSERT_TRUE(WaitFor("\u2551    1 THE LIGHTHOUSE")) << Screen();
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    ASSERT_TRUE(WaitFor("SAVE CHANGES? (Y/N) Yes")) << Screen();
    Keys("y");
    EXPECT_EQ(ExitStatus(), "0");

    // The first twenty entries by name from Z to A, the blank ones last in the order they had
    // after the move; the rest as they were.
    const int firstTwenty[] = {3,  8,  5, 1,  6,  20, 19, 7,  17, 16,
                               15, 14, 2, 13, 12, 9,  4,  10, 11, 18};
    const dirfile::DialingDirectory original = dirfile::DecodeDirectory(sample);
    dirfile::DialingDirectory expected = original;
    for (int position = 0; position < 20; ++position) {
        expected.entries[position] = original.entries[firstTwenty[position] - 1];
    }
    EXPECT_TRUE(testing::SameBytes(folder_.Read("KESTRL.DIR"), dirfile::EncodeDirectory(expected)));
}

TEST_F(OdxInTmux, AMissingFileAsksToBeCreated) {
    Start("newbook");
    ASSERT_TRUE(WaitFor("FILE \"NEWBOOK.DIR\" NOT FOUND.  CREATE? (Y/N) Yes")) << Screen();
    Keys("n");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: UNTITLED.DIR")) << Screen();
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    EXPECT_EQ(ExitStatus(), "0");
    EXPECT_NE(access((folder_ / "NEWBOOK.DIR").c_str(), F_OK), 0);
}

TEST_F(OdxInTmux, AnIllegalArgumentIsReportedAndTheFileStillLoaded) {
    folder_.Write("KESTRL.DIR", Sample());
    Start("/x");
    ASSERT_TRUE(WaitFor("ILLEGAL COMMAND LINE ARGUMENT.")) << Screen();
    Keys("Enter");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    EXPECT_EQ(Screen().find("ILLEGAL"), std::string::npos);
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    EXPECT_EQ(ExitStatus(), "0");
}

// HOME is a folder of the test's own, so that the shell expands "~" into it.
class OdxAtHomeInTmux : public OdxInTmux {
  protected:
    std::vector<std::string> Environment() const override { return {"HOME=" + home_.path()}; }
    dos::testing::TempFolder home_;
};

TEST_F(OdxAtHomeInTmux, OpensAnAbsolutePathGivenThroughTheHomeFolder) {
    home_.Write("my dirs/Phones.DIR", Sample());
    Start("/m ~/'my dirs/Phones.DIR'");
    ASSERT_TRUE(WaitFor("PHONES.DIR")) << Screen();
    ASSERT_TRUE(WaitFor("1 NIGHTHAWK BBS")) << Screen();
    EXPECT_EQ(Screen().find("ILLEGAL"), std::string::npos) << Screen();
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    EXPECT_EQ(ExitStatus(), "0");
}

TEST_F(OdxInTmux, ANameBeginningWithAHyphenFollowsTheDoubleHyphen) {
    folder_.Write("-x.dir", Sample());
    Start("/q -- -x");
    ASSERT_TRUE(WaitFor("1 NIGHTHAWK BBS")) << Screen();
    EXPECT_EQ(Screen().find("ILLEGAL"), std::string::npos) << Screen();
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    EXPECT_EQ(ExitStatus(), "0");
}

TEST_F(OdxInTmux, CtrlCDoesNotEndItAndAResizeRedrawsTheScreen) {
    folder_.Write("KESTRL.DIR", Sample());
    Start("KESTRL.DIR");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    Keys("C-c");
    Keys("C-\\\\");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Format("#{pane_dead}"), "0");
    session_->Resize(60, 20);
    ASSERT_TRUE(WaitFor("80 x 25")) << Screen();
    session_->Resize(80, 25);
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    EXPECT_TRUE(Line(24).starts_with("\u255A\u2550\u2550")) << Screen();
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    EXPECT_EQ(ExitStatus(), "0");
    EXPECT_EQ(Format("#{alternate_on}"), "0");
}

// The terminal types odx is used in: xterm-compatible ones, tmux, screen (8 colours), the
// Linux console (8 colours, no alternate screen) and a monochrome vt100.
class OdxTerminalTypes : public OdxInTmux, public ::testing::WithParamInterface<const char*> {};

TEST_P(OdxTerminalTypes, DrawsMovesTheCursorAndLeavesTheTerminalClean) {
    const std::string term = GetParam();
    folder_.Write("KESTRL.DIR", Sample());
    Start("KESTRL.DIR", term);
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    EXPECT_TRUE(Line(0).starts_with("\u2554\u2550\u2550")) << Screen();
    EXPECT_TRUE(Line(19).starts_with("\u2551  \u2191/\u2193 Select Entry")) << Screen();
    EXPECT_TRUE(Line(24).starts_with("\u255A\u2550\u2550")) << Screen();
    Keys("Down");
    Keys("Down");
    const std::string shown = session_->ScreenWithColours();
    // The cursor row: blue on grey, or reversed on a terminal without colours.
    const std::string bar = term == "vt100" ? "\x1b[7m" : "\x1b[34m\x1b[47m";
    EXPECT_NE(shown.find(bar + "   3 THE LIGHTHOUSE"), std::string::npos)
        << ::testing::PrintToString(shown);
    if (term == "vt100") {  // no invisible cursor: it waits in the bottom left corner
        EXPECT_EQ(Format("#{cursor_x},#{cursor_y}"), "0,24");
    }
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    EXPECT_EQ(ExitStatus(), "0");
    EXPECT_EQ(Format("#{alternate_on}"), "0");
    EXPECT_EQ(Screen().find("Select Entry"), std::string::npos) << Screen();
}

INSTANTIATE_TEST_SUITE_P(Terminals, OdxTerminalTypes,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen", "linux",
                                           "vt100"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(OdxInTmux, RefusesATerminalThatCannotPlaceTheCursor) {
    folder_.Write("KESTRL.DIR", Sample());
    Start("KESTRL.DIR", "dumb");
    EXPECT_EQ(ExitStatus(), "1");
    const std::string shown = session_->ScreenAndHistory();
    EXPECT_NE(
        shown.find("odx: TERM=dumb cannot place the cursor; a full-screen terminal is needed"),
        std::string::npos)
        << shown;
}

TEST_F(OdxInTmux, F1ShowsTheHelpFileFoundBesideTheProgram) {
    folder_.Write("KESTRL.DIR", Sample());
    Start("KESTRL.DIR");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    Keys("F1");
    ASSERT_TRUE(WaitFor(" The Directory List ")) << Screen();
    EXPECT_NE(Screen().find("MOVING ABOUT"), std::string::npos) << Screen();
    Keys("Escape");
    ASSERT_TRUE(WaitFor("F3 Mark ON/OFF")) << Screen();
    EXPECT_EQ(Screen().find("MOVING ABOUT"), std::string::npos) << Screen();
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    EXPECT_EQ(ExitStatus(), "0");
}

TEST_F(OdxInTmux, ExchangeChoosesAnotherDirectoryFromTheFileList) {
    folder_.Write("KESTRL.DIR", Sample());
    dirfile::DialingDirectory other = dirfile::DecodeDirectory(Sample());
    other.entries[0].Name.Set("SOMEWHERE ELSE");
    folder_.Write("OTHER.DIR", dirfile::EncodeDirectory(other));
    Start("KESTRL.DIR");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    Keys("x");
    ASSERT_TRUE(WaitFor("NEW FILENAME TO LOAD ( <enter> for list ) :")) << Screen();
    Keys("Enter");
    ASSERT_TRUE(WaitFor("OTHER.DIR")) << Screen();
    Keys("End");
    Keys("Enter");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: OTHER.DIR")) << Screen();
    EXPECT_TRUE(Line(4).starts_with("\u2551    1 SOMEWHERE ELSE")) << Screen();
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    EXPECT_EQ(ExitStatus(), "0");
}

// The interpreter comes from COMSPEC.
class OdxShellInTmux : public OdxInTmux {
  protected:
    std::vector<std::string> Environment() const override { return {"COMSPEC=/bin/sh"}; }
};

TEST_F(OdxShellInTmux, JumpsToTheShellAndExitComesBackToTheScreenAsItWas) {
    folder_.Write("KESTRL.DIR", Sample());
    Start("KESTRL.DIR");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    Keys("Down");
    const std::string list = Screen();
    Keys("j");
    ASSERT_TRUE(WaitFor("Type EXIT to return to ODX")) << Screen();
    EXPECT_EQ(Screen().find("DIALING DIRECTORY"), std::string::npos) << Screen();
    Keys("'echo \"in the\" shell' Enter");
    ASSERT_TRUE(WaitFor("in the shell")) << Screen();
    Keys("exit Enter");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    EXPECT_EQ(Screen(), list);
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    EXPECT_EQ(ExitStatus(), "0");
}

// An interactive shell takes the terminal for its own jobs: Ctrl-Z at its prompt is the
// shell's, and the editor neither stops nor draws.
TEST_F(OdxShellInTmux, CtrlZInTheShellIsTheShells) {
    folder_.Write("KESTRL.DIR", Sample());
    Start("KESTRL.DIR");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    Keys("j");
    ASSERT_TRUE(WaitFor("Type EXIT to return to ODX")) << Screen();
    Keys("C-z");
    Keys("'echo still' Space 'here' Enter");
    ASSERT_TRUE(WaitFor("still here")) << Screen();
    EXPECT_EQ(Screen().find("DIALING DIRECTORY"), std::string::npos) << Screen();
    Keys("exit Enter");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    Keys("Escape");
    ASSERT_TRUE(WaitFor("EXIT TO DOS? (Y/N)")) << Screen();
    Keys("y");
    EXPECT_EQ(ExitStatus(), "0");
}

// A printer command's own messages stay off the screen; when it fails, the first line it wrote
// on its standard error is shown in the error box.
class OdxPrinterInTmux : public OdxInTmux {
  protected:
    std::vector<std::string> Environment() const override {
        return {
            "KESTREL_LPT2=|cat >/dev/null; echo REQUEST-ID-ON-STDOUT; "
            "echo 'lp: printer LPT2 is gone' >&2; echo SECOND-LINE >&2; exit 1"};
    }
};

TEST_F(OdxPrinterInTmux, AFailingPrinterCommandIsReportedInTheErrorBoxOnly) {
    folder_.Write("KESTRL.DIR", Sample());
    Start("KESTRL.DIR");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    const std::string list = Screen();
    Keys("l");
    ASSERT_TRUE(WaitFor("PRINT TO:")) << Screen();
    Keys("lpt2 Enter");
    ASSERT_TRUE(WaitFor("PREPARE YOUR PRINTER")) << Screen();
    Keys("Space");
    ASSERT_TRUE(WaitFor("lp: printer LPT2 is gone")) << Screen();
    const std::string screen = Screen();
    EXPECT_EQ(screen.find("REQUEST-ID"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("SECOND-LINE"), std::string::npos) << screen;
    EXPECT_EQ(Line(0), list.substr(0, list.find('\n'))) << screen;
    Keys("Enter");
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    EXPECT_EQ(ExitStatus(), "0");
}

// Under the size notice no key acts: "e" does not erase entry 1, Esc and "y" do not end the
// program; the screen comes back as it was. The notice fits a narrow window.
TEST_F(OdxInTmux, KeysUnderTheSizeNoticeDoNothing) {
    folder_.Write("KESTRL.DIR", Sample());
    Start("KESTRL.DIR");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    const std::string list = Screen();
    session_->Resize(30, 20);
    ASSERT_TRUE(WaitFor("Needs 80 x 25, not 30 x 20.")) << Screen();
    Keys("e");
    Keys("Escape");
    Keys("y");
    session_->Resize(60, 20);
    ASSERT_TRUE(WaitFor("This program needs an 80 x 25 terminal; this one is 60 x 20."))
        << Screen();
    Keys("Delete");
    session_->Resize(80, 25);
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    EXPECT_EQ(Screen(), list);
    EXPECT_EQ(Format("#{pane_dead}"), "0");
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();  // nothing changed: no save question
    EXPECT_EQ(ExitStatus(), "0");
    EXPECT_EQ(folder_.Read("KESTRL.DIR"), Sample());
}

// Alt+X brings the exit question; odx asks for metaSendsEscape at start (XTSAVE, then DECSET
// 1036), and puts the terminal's own setting back at exit and around the shell (XTRESTORE).
TEST_F(OdxShellInTmux, AsksForAltAsEscapeAndPutsTheSettingBack) {
    folder_.Write("KESTRL.DIR", Sample());
    const std::string log = folder_.path() + "/sent.log";
    StartRecorded("KESTRL.DIR", log);
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    Keys("j");
    ASSERT_TRUE(WaitFor("Type EXIT to return to ODX")) << Screen();
    Keys("exit Enter");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    Keys("M-x");
    ASSERT_TRUE(WaitFor("EXIT TO DOS? (Y/N) Yes")) << Screen();
    Keys("y");
    EXPECT_EQ(ExitStatus(), "0");
    const std::string sent = folder_.Read("sent.log");
    const std::string on = "\x1b[?1036s\x1b[?1036h";
    const std::string back = "\x1b[?1036r";
    std::vector<std::string> modes;
    for (std::size_t at = sent.find("\x1b[?1036"); at != std::string::npos;
         at = sent.find("\x1b[?1036", at + 1)) {
        modes.push_back(sent.substr(at, 8));
    }
    // Start, the shell and back, the end.
    EXPECT_EQ(modes, (std::vector<std::string>{on.substr(0, 8), on.substr(8), back, on.substr(0, 8),
                                               on.substr(8), back}));
}

// Without UTF-8 the frames are the terminal's own lines: single, since it has no double ones.
class OdxWithoutUtf8InTmux : public OdxInTmux {
  protected:
    std::vector<std::string> Environment() const override { return {"LANG=C", "LC_ALL=C"}; }
};

TEST_F(OdxWithoutUtf8InTmux, DrawsFramesWithTheTerminalsLines) {
    folder_.Write("KESTRL.DIR", Sample());
    Start("KESTRL.DIR");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    // capture-pane shows the set's characters by their names, after a shift to the set (SO).
    EXPECT_TRUE(Line(0).starts_with("lqqq")) << Screen();
    EXPECT_TRUE(Line(2).starts_with("tqqq")) << Screen();
    EXPECT_TRUE(Line(4).starts_with("x    1 NIGHTHAWK BBS")) << Screen();
    EXPECT_TRUE(Line(24).starts_with("mqqq")) << Screen();
    const std::string shown = session_->ScreenWithColours();
    EXPECT_NE(shown.find("\x0Elqqq"), std::string::npos) << ::testing::PrintToString(shown);
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    EXPECT_EQ(ExitStatus(), "0");
}

// The mouse in a real terminal: tmux is asked for SGR button-event reporting while odx holds
// the terminal, and not while the shell runs nor after odx has ended. A double-click on a row
// (two SGR reports, sent as typed text) opens that entry's form, as the cursor keys and Enter
// do.
TEST_F(OdxShellInTmux, ADoubleClickOnARowOpensItsEntry) {
    folder_.Write("KESTRL.DIR", Sample());
    Start("KESTRL.DIR");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    const std::string modes = "#{mouse_button_flag}#{mouse_sgr_flag}";
    EXPECT_EQ(Format(modes), "11");
    const std::string third = Line(6).substr(0, 40);
    session_->Type("\x1b[<0;20;7M\x1b[<0;20;7m\x1b[<0;20;7M\x1b[<0;20;7m");
    ASSERT_TRUE(WaitFor("NUMBER:")) << Screen();
    const std::string by_mouse = Screen();
    Keys("Escape");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    Keys("Up");
    Keys("Up");
    Keys("Down");
    Keys("Down");
    Keys("Enter");
    ASSERT_TRUE(WaitFor("NUMBER:")) << Screen();
    EXPECT_EQ(Screen(), by_mouse);
    Keys("Escape");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    EXPECT_EQ(Line(6).substr(0, 40), third);
    Keys("j");
    ASSERT_TRUE(WaitFor("Type EXIT to return to ODX")) << Screen();
    EXPECT_EQ(Format(modes), "00");
    Keys("exit Enter");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    EXPECT_EQ(Format(modes), "11");
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    EXPECT_EQ(ExitStatus(), "0");
    EXPECT_EQ(Format(modes), "00");
}

// A click on a field of the entry form (an SGR report sent as typed text) moves the cursor
// there; the four menus on the way to SCRIPT open and close again, keeping their values.
TEST_F(OdxInTmux, AClickOnAFormFieldMovesTheCursorThere) {
    folder_.Write("KESTRL.DIR", Sample());
    Start("KESTRL.DIR");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    Keys("Enter");
    ASSERT_TRUE(WaitFor("NUMBER:")) << Screen();
    const std::string form = Screen();
    auto cursor_comes_to = [this](const std::string& place) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Format("#{cursor_y},#{cursor_x}") != place) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    };
    EXPECT_TRUE(cursor_comes_to("6,22"));
    session_->Type("\x1b[<0;26;8M\x1b[<0;26;8m");  // NUMBER, row 7
    EXPECT_TRUE(cursor_comes_to("7,22")) << Screen();
    session_->Type("\x1b[<0;30;15M\x1b[<0;30;15m");  // SCRIPT, row 14
    EXPECT_TRUE(cursor_comes_to("14,22")) << Screen();
    EXPECT_EQ(Screen(), form);
    Keys("Escape");
    ASSERT_TRUE(WaitFor("F3 Mark ON/OFF")) << Screen();
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    EXPECT_EQ(ExitStatus(), "0");
    EXPECT_EQ(folder_.Read("KESTRL.DIR"), Sample());
}

// Ended by a signal, odx still turns mouse reporting off.
TEST_F(OdxInTmux, TurnsTheMouseOffWhenKilled) {
    folder_.Write("KESTRL.DIR", Sample());
    Start("KESTRL.DIR");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    EXPECT_EQ(Format("#{mouse_any_flag}"), "1");
    const std::string pid = session_->ProgramPid();
    ASSERT_FALSE(pid.empty());
    ASSERT_EQ(std::system(("kill -TERM " + pid).c_str()), 0);
    EXPECT_EQ(ExitStatus(), "143");
    EXPECT_EQ(Format("#{mouse_any_flag}#{mouse_button_flag}#{mouse_sgr_flag}"), "000");
}

// With KESTREL_MOUSE=0 the mouse stays the terminal's own.
class OdxWithoutMouseInTmux : public OdxInTmux {
  protected:
    std::vector<std::string> Environment() const override { return {"KESTREL_MOUSE=0"}; }
};

TEST_F(OdxWithoutMouseInTmux, LeavesTheMouseToTheTerminal) {
    folder_.Write("KESTRL.DIR", Sample());
    Start("KESTRL.DIR");
    ASSERT_TRUE(WaitFor("DIALING DIRECTORY: KESTRL.DIR")) << Screen();
    EXPECT_EQ(Format("#{mouse_any_flag}"), "0");
    ASSERT_TRUE(AnswerExitWithYes()) << Screen();
    EXPECT_EQ(ExitStatus(), "0");
}

}  // namespace
}  // namespace odx
