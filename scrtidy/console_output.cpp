/*
 * Gathers text in pending_ and passes it on once it reaches 65,536 bytes; the colour, fault, clear
 * and flush calls empty pending_ first, so that text and actions keep their order.
 */
#include "scrtidy/console_output.h"

namespace scrtidy {
namespace {

constexpr std::size_t kPieceSize = 1 << 16;

}  // namespace

void ConsoleOutput::Pass() {
    if (!pending_.empty()) {
        console_.Write(pending_);
        pending_.clear();
    }
}

void ConsoleOutput::Write(std::string_view text) {
    // A large text skips the copy, but what was gathered before it must go out first.
    if (text.size() >= kPieceSize) {
        Pass();
        console_.Write(text);
        return;
    }
    pending_.append(text);
    if (pending_.size() >= kPieceSize) {
        Pass();
    }
}

void ConsoleOutput::SetForeground(int colour) {
    // Text gathered so far belongs to the old colour.
    Pass();
    console_.SetForeground(colour);
}

void ConsoleOutput::DefaultColours() {
    Pass();
    console_.DefaultColours();
}

void ConsoleOutput::Fault(std::string_view message) {
    Pass();
    std::string line(message);
    line += '\n';
    console_.WriteError(line);
}

void ConsoleOutput::ClearScreen() {
    Pass();
    console_.ClearScreen();
}

void ConsoleOutput::Flush() {
    Pass();
    console_.Flush();
}

}  // namespace scrtidy
