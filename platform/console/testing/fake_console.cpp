/*
 * Records output as a string and answers reads from queues, with position_ following the text
 * through Write.
 */
#include "platform/console/testing/fake_console.h"

namespace console::testing {

void FakeConsole::Write(std::string_view text) {
    position_.Advance(text);
    output_.append(text);
}

void FakeConsole::MoveToColumn(int column) {
    Write(position_.MoveText(column));
}

void FakeConsole::ClearScreen() {
    Write(position_.Column() == 1 ? "\f" : "\n\f");
}

std::optional<std::string> FakeConsole::ReadLine() {
    if (lines_.empty()) {
        return std::nullopt;
    }
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    // Echoed as StreamConsole does for input from a file, so expected output includes the replies.
    WriteLine(*this, line);
    return line;
}

int FakeConsole::ReadKey() {
    if (keys_.empty()) {
        return kEndOfInput;
    }
    // Counts keys handed out; an empty queue does not add to it.
    ++keysRead_;
    const int key = keys_.front();
    keys_.pop_front();
    return key;
}

}  // namespace console::testing
