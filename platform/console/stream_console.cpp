/*
 * Carries text, cursor moves, colours, lines and keys over three descriptors. Output gathers in
 * output_ and leaves when that reaches kBufferSize, before a read or an error message, on Flush
 * and at destruction. A terminal gets converted text and escape sequences, a file or pipe the
 * plain teletype form. Lines and keys share input_, with inputAt_ at the first unread byte; a
 * terminal key is read straight from the descriptor once that buffer is used up.
 */
#include "platform/console/stream_console.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/console/cp437.h"
#include "platform/console/key_sequence.h"
#include "platform/console/terminal_mode.h"

namespace console {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
// How long the rest of an escape sequence may take to arrive after its Esc.
constexpr int kSequenceWaitMs = 30;

// One write may take just part of the bytes, so the loop goes on with the rest; EINTR means
// nothing was written yet.
void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// One byte from `fd`; false at the end of input, or when `waitMs` (if not negative) passes first.
bool ReadByte(int fd, int waitMs, char& byte) {
    if (waitMs >= 0) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, waitMs) <= 0) {
            return false;
        }
    }
    for (;;) {
        const ssize_t n = ::read(fd, &byte, 1);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        return n == 1;
    }
}

}  // namespace

Streams StandardStreams() {
    const char* noColour = std::getenv("NO_COLOR");
    const bool colours = noColour == nullptr || *noColour == '\0';
    return {0, 1, 2, isatty(0) == 1, isatty(1) == 1, colours};
}

StreamConsole::StreamConsole(Streams streams) : streams_(streams) {}

StreamConsole::~StreamConsole() {
    Flush();
}

void StreamConsole::Write(std::string_view text) {
    // Counted on the CP437 bytes, where a glyph is one byte and one column; its UTF-8 form may
    // take three bytes.
    position_.Advance(text);
    if (streams_.outputIsTerminal) {
        output_ += Cp437ForTerminal(text);
    } else if (text.size() >= kBufferSize) {
        // A large piece for a file or a pipe goes out as it is, not through the buffer.
        Flush();
        WriteAll(streams_.output, text);
        return;
    } else {
        output_.append(text);
    }
    if (output_.size() >= kBufferSize) {
        Flush();
    }
}

// Adds terminal controls without conversion or column counting, so a caller that moves the cursor
// must update position_ itself.
void StreamConsole::Emit(std::string_view bytes) {
    output_.append(bytes);
    if (output_.size() >= kBufferSize) {
        Flush();
    }
}

void StreamConsole::MoveToColumn(int column) {
    if (!streams_.outputIsTerminal) {
        Write(position_.MoveText(column));
        return;
    }
    position_.Set(column);
    Emit("\r");
    // Column 13 gives a return and a move of 12 to the right. Column 1 needs the return alone,
    // since terminals take a count of 0 as 1.
    if (position_.Column() > 1) {
        Emit("\x1b[" + std::to_string(position_.Column() - 1) + "C");
    }
}

void StreamConsole::SetForeground(int colour) {
    // The PC's colour order (blue before red) against the terminal's.
    static constexpr int kTerminalColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    if (streams_.outputIsTerminal && streams_.colours) {
        // Bit 8 picks the bright range: 12 is 8 + 4, so 90 + 1 = 91, bright red; 1 gives 30 + 4 =
        // 34, blue.
        const int code = (colour & 8 ? 90 : 30) + kTerminalColour[colour & 7];
        Emit("\x1b[" + std::to_string(code) + "m");
    }
}

void StreamConsole::DefaultColours() {
    if (streams_.outputIsTerminal && streams_.colours) {
        Emit("\x1b[39m");
    }
}

void StreamConsole::ClearScreen() {
    if (streams_.outputIsTerminal) {
        Emit("\x1b[H\x1b[2J");
    } else {
        Emit(position_.Column() == 1 ? "\f" : "\n\f");
    }
    position_.Reset();
}

void StreamConsole::Flush() {
    WriteAll(streams_.output, output_);
    output_.clear();
}

bool StreamConsole::FillInput() {
    if (inputEnded_) {
        return false;
    }
    // Unread bytes move to the front, so an index into input_ taken before this call no longer
    // holds; TakeLine searches again after each fill.
    input_.erase(0, inputAt_);
    inputAt_ = 0;
    const std::size_t had = input_.size();
    input_.resize(had + kBufferSize);
    ssize_t n = 0;
    do {
        n = ::read(streams_.input, input_.data() + had, kBufferSize);
    } while (n < 0 && errno == EINTR);
    input_.resize(had + static_cast<std::size_t>(n > 0 ? n : 0));
    // A read error counts as the end too, and later calls do not read again.
    inputEnded_ = n <= 0;
    return n > 0;
}

std::optional<std::string> StreamConsole::TakeLine() {
    for (;;) {
        const std::size_t end = input_.find('\n', inputAt_);
        if (end != std::string::npos) {
            std::string line = input_.substr(inputAt_, end - inputAt_);
            inputAt_ = end + 1;
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            return line;
        }
        if (!FillInput()) {
            break;
        }
    }
    // A last line without a newline is still given, once; the next call finds nothing unread and
    // returns no value.
    if (inputAt_ >= input_.size()) {
        return std::nullopt;
    }
    std::string rest = input_.substr(inputAt_);
    inputAt_ = input_.size();
    return rest;
}

std::optional<std::string> StreamConsole::ReadLine() {
    Flush();
    std::optional<std::string> line;
    if (streams_.inputIsTerminal) {
        TerminalMode mode(streams_.input, TerminalMode::Kind::Lines);
        line = TakeLine();
        if (line) {
            *line = Utf8ToCp437(*line);
        }
    } else {
        line = TakeLine();
    }
    // The terminal has already echoed the typed line and its Enter, so just the column is reset.
    // Otherwise the reply is not yet in the output and is written there.
    if (streams_.inputIsTerminal && streams_.outputIsTerminal) {
        position_.Reset();
    } else if (line) {
        WriteLine(*this, *line);
        Flush();
    }
    return line;
}

int StreamConsole::ReadTerminalKey() {
    TerminalMode mode(streams_.input, TerminalMode::Kind::Keys);
    std::string sequence;
    char byte = 0;
    if (!ReadByte(streams_.input, -1, byte)) {
        return kEndOfInput;
    }
    sequence += byte;
    // The first byte was awaited without limit; each further one gets 30 ms. A lone Esc stays
    // incomplete, times out and becomes 27.
    while (!SequenceComplete(sequence) && ReadByte(streams_.input, kSequenceWaitMs, byte)) {
        sequence += byte;
    }
    return KeyFromSequence(sequence);
}

int StreamConsole::ReadKey() {
    Flush();
    if (inputAt_ >= input_.size()) {
        if (streams_.inputIsTerminal) {
            return ReadTerminalKey();
        }
        if (!FillInput()) {
            return kEndOfInput;
        }
    }
    // Buffered bytes are taken as keys of one byte each, including those an earlier ReadLine left
    // unread.
    return KeyFromSequence(std::string_view(input_).substr(inputAt_++, 1));
}

void StreamConsole::WriteError(std::string_view text) {
    Flush();
    WriteAll(streams_.error, text);
}

}  // namespace console
