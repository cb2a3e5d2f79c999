#pragma once
// The terminal's mouse reports: the SGR form, CSI < b ; x ; y M (press, drag) or m (release),
// with numbers of any length, and the older X10 form, CSI M and three bytes of 32 plus the
// button, column and row. Used by key_decoder.h.

#include <cstddef>
#include <string_view>

#include "platform/pc/mouse.h"

namespace pc {

struct MouseReport {
    enum class Kind {
        Event,    // `event` was read from the first `length` bytes
        Partial,  // a report has begun: wait for more
        Skipped,  // the first `length` bytes are a report of nothing the programs use
        None,     // the input does not begin with a mouse report
    };
    Kind kind = Kind::None;
    MouseEvent event;
    size_t length = 0;
};

// Reads the mouse report at the start of `input` (which begins with Esc).
MouseReport ReadMouseReport(std::string_view input, bool complete);

}  // namespace pc
