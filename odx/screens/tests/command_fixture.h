#pragma once
// Running single commands of the list on an editor of its own, on the headless PC: the list
// screen drawn, the directory set up by the test, the keys of the command's windows queued
// beforehand. The state, the order of the entries and the screen are read afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "odx/screens/editor.h"
#include "platform/kit/window.h"
#include "platform/pc/headless.h"

namespace odx::testing {

class CommandTest : public ::testing::Test {
  public:
    // A box seen by ExpectBox.
    struct Box {
        std::string text;  // row 14 from column 2, without trailing blanks
        std::uint8_t attribute;
        friend bool operator==(const Box&, const Box&) = default;
    };

  protected:
    CommandTest();

    // Record `entry` - 1 (entries counted from 1) gets the name and number.
    void Name(int entry, const std::string& name, const std::string& number = "555-0100");
    // Records 1 to `count` named "E1", "E2", ...
    void NameFirst(int count);
    // The block and the cursor, entries counted from 1; the indicator brought up to date.
    void SetState(MarkState mark, int blockStart, int blockEnd, int cursor);

    // Runs the command of the key as the command loop does, and redraws the list.
    void Press(std::uint16_t key);
    void Key(std::uint16_t key) { pc_.keyboard.Push(key); }
    void Type(std::string_view characters) { pc_.keyboard.Type(characters); }
    void Check(std::function<void()> check) { pc_.keyboard.Then(std::move(check)); }
    // The next box that opens is recorded (its row 14 and colour) in boxes() and left to
    // close by itself; the keys queued after this call come after that box.
    void ExpectBox();

    // The names shown at entries first to last, "-" for a blank entry, comma-separated.
    std::string Names(int first, int last) const;
    // Which part of "ON/OFF" is lit: "ON", "OFF", or "" for neither.
    std::string Indicator() const;
    // The cursor's entry number, from 1; BlockStart and BlockEnd likewise.
    int Cursor() const { return editor_.state.CursorIndex + 1; }
    int BlockStart() const { return editor_.state.BlockStart + 1; }
    int BlockEnd() const { return editor_.state.BlockEnd + 1; }
    MarkState Mark() const { return editor_.state.MarkState; }
    int Changes() const { return editor_.state.ChangeCount.value(); }
    int Beeps() const { return static_cast<int>(pc_.speaker.tones().size()); }

    std::string Text(int row, int column, int count) const {
        return pc_.screen.Text(row, column, count);
    }
    std::uint8_t Attribute(int row, int column) const { return pc_.Attribute(row, column); }

    const std::vector<Box>& boxes() const { return boxes_; }

    pc::Headless pc_;
    kit::Kit kit_{pc_.devices()};
    Editor editor_{kit_};
    kit::Window main_;
    std::vector<Box> boxes_;
};

std::ostream& operator<<(std::ostream& out, const CommandTest::Box& box);

}  // namespace odx::testing
