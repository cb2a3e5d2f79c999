#pragma once
// Running the whole editor on the headless PC, in a fresh folder, for the screen tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dirfile/directory.h"
#include "platform/dos/environment.h"
#include "platform/dos/testing/temp_folder.h"
#include "platform/pc/headless.h"

namespace odx::testing {

// Equal byte strings; a difference is reported by its first offset only.
::testing::AssertionResult SameBytes(const std::string& found, const std::string& expected);

// A small directory: named entries at 1 to 3, 5 to 9 and 12, the rest blank, dialing codes
// A and B set.
dirfile::DialingDirectory SampleDirectory();

class OdxTest : public ::testing::Test {
  protected:
    OdxTest();

    // Writes a directory into the test's folder.
    void WriteDirectory(const std::string& name, const dirfile::DialingDirectory& directory);
    std::string ReadFile(const std::string& name) const { return folder_.Read(name); }

    // Runs the editor to its end and gives its exit status. The keys and checks queued before
    // are its input; the queue starts with a pause, so that the keys are not taken for keys
    // typed ahead while the editor starts.
    int Run(const std::vector<std::string>& arguments);

    void Key(std::uint16_t key) { pc_.keyboard.Push(key); }
    void Type(std::string_view characters) { pc_.keyboard.Type(characters); }
    // The keys that follow come after the start-up (or after a box has discarded keys).
    void Later() { pc_.keyboard.Pause(1); }
    void Check(std::function<void()> check) { pc_.keyboard.Then(std::move(check)); }
    // Esc, then Y at "EXIT TO DOS? (Y/N)" (and N to the save question when `changed`).
    void Leave(bool changed = false);

    std::string Text(int row, int column, int count) const {
        return pc_.screen.Text(row, column, count);
    }
    std::uint8_t Attribute(int row, int column) const { return pc_.Attribute(row, column); }
    // Every cell of `text` from row, column in `attribute`.
    ::testing::AssertionResult Cells(int row, int column, std::string_view text,
                                     std::uint8_t attribute) const;
    // The whole screen as text, for failure messages.
    std::string Dump() const { return pc_.Dump(); }
    int Beeps() const { return static_cast<int>(pc_.speaker.tones().size()); }

    pc::Headless pc_;
    // The editor's environment (empty until a test sets something) and what the shell's
    // terminal received.
    dos::MapEnvironment environment_;
    std::ostringstream terminal_;
    dos::testing::TempFolder folder_;
    dos::testing::InFolder inFolder_{folder_.path()};
};

}  // namespace odx::testing
