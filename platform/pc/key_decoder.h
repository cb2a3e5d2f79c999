#pragma once
// Terminal input to BIOS key codes. A pure function over the bytes received so far: the
// terminal back end feeds it, and tests check it as a table.
//
// Printable ASCII comes with the scan code of its US key; control bytes are Ctrl+letter (Tab,
// Enter, Backspace and Esc as themselves, LF as Ctrl+Enter); escape sequences of xterm, the
// Linux console, rxvt and their kin are looked up in EscapeSequences(); Esc followed by a
// character is Alt with that key; UTF-8 characters of code page 437 become their CP437 byte
// with scan code 0. Unknown escape sequences and characters outside the code page are
// skipped whole. The terminal's mouse reports come as mouse events.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/pc/mouse.h"

namespace pc {

struct KeySequence {
    std::string_view bytes;
    uint16_t key;
};

// Every escape sequence that the decoder knows, with its key.
std::span<const KeySequence> EscapeSequences();

struct DecodedKey {
    enum class Kind {
        Key,      // `key` was read from the first `length` bytes
        Partial,  // the bytes begin a longer sequence: wait for more
        Skipped,  // the first `length` bytes give no key
        Mouse,    // `mouse` was read from the first `length` bytes (mouse_report.h)
    };
    Kind kind = Kind::Partial;
    uint16_t key = 0;
    size_t length = 0;
    MouseEvent mouse{};
};

// Decodes the first key of `input`. With `complete` false the bytes may be the beginning of a
// longer sequence still arriving; with `complete` true nothing more is coming (the short wait
// after an Esc has passed), so a lone Esc is the Esc key and Esc with one more byte is Alt
// with that key. Empty input is Partial.
DecodedKey DecodeKey(std::string_view input, bool complete);

}  // namespace pc
