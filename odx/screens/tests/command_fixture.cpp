/*
 * Prepares an editor with a blank directory and a drawn list, runs one command at a time on it and
 * reads the outcome from the state and the screen. Tests count entries from 1 and the state counts
 * from 0, so the helpers convert. A command's windows read the keyboard inside Press, so keys and
 * checks have to be queued before it.
 */
#include "odx/screens/tests/command_fixture.h"

#include <ostream>

#include "odx/screens/boxes.h"
#include "odx/screens/command_loop.h"
#include "odx/screens/commands.h"
#include "odx/screens/list_screen.h"

namespace odx::testing {

// The window needs the kit and the editor, so main_ must stay declared after them.
CommandTest::CommandTest() : main_(kit_, kMainWindowFrame, MainWindowStyle(editor_)) {
    for (dirfile::DirectoryEntry& record : editor_.image.directory.entries) {
        dirfile::ClearEntry(record);
    }
    pc_.screen.ShowCursor(false);
    DrawFixedScreen(editor_, main_);
    DrawList(editor_);
}

void CommandTest::Name(int entry, const std::string& name, const std::string& number) {
    // Chosen by record number, not by place in the list; the two can differ once a command has
    // changed the order.
    dirfile::DirectoryEntry& record = editor_.image.directory.entries[entry - 1];
    record.Name.Set(name);
    record.PhoneNumber.Set(number);
}

void CommandTest::NameFirst(int count) {
    for (int entry = 1; entry <= count; ++entry) {
        Name(entry, "E" + std::to_string(entry));
    }
}

void CommandTest::SetState(MarkState mark, int blockStart, int blockEnd, int cursor) {
    editor_.state.MarkState = mark;
    editor_.state.BlockStart = blockStart - 1;
    editor_.state.BlockEnd = blockEnd - 1;
    editor_.state.CursorIndex = cursor - 1;
    ShowMarkIndicator(editor_);
    DrawList(editor_);
}

void CommandTest::Press(std::uint16_t key) {
    // A key without a command fails the test and leaves this function before RunKey.
    ASSERT_NE(CommandForKey(key), nullptr) << std::hex << key;
    RunKey(editor_, key);
    DrawList(editor_);
}

void CommandTest::ExpectBox() {
    pc_.keyboard.Then([this] {
        std::string text = Text(14, 2, 76);
        // If the row is all blank the search gives npos, and adding 1 wraps to 0, so the whole
        // text is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        boxes_.push_back({text, Attribute(14, 2)});
    });
    // One tick longer than the box stays up, so it closes by itself and takes none of the keys
    // queued later.
    pc_.keyboard.Pause(kMessageBoxTicks + 1);
}

std::string CommandTest::Names(int first, int last) const {
    std::string names;
    for (int entry = first; entry <= last; ++entry) {
        const dirfile::DirectoryEntry& record = editor_.image.Entry(entry - 1);
        names += dirfile::IsBlank(record) ? "-" : record.Name.Text();
        names += entry < last ? "," : "";
    }
    return names;
}

std::string CommandTest::Indicator() const {
    const std::uint8_t accent = editor_.colours.AccentAttr;
    std::string lit;
    for (int column = 50; column <= 55; ++column) {
        lit += Attribute(15, column) == accent ? Text(15, column, 1) : "";
    }
    return lit;
}

std::ostream& operator<<(std::ostream& out, const CommandTest::Box& box) {
    // Without the cast the byte would print as a character.
    return out << "\"" << box.text << "\" in " << std::hex << int(box.attribute);
}

}  // namespace odx::testing
