#include "platform/pc/mouse_report.h"

#include <optional>

namespace pc {
namespace {

using Kind = MouseReport::Kind;
using Button = MouseEvent::Button;
using Action = MouseEvent::Action;

constexpr int kNumberLimit = 1 << 20;  // larger numbers are kept at this

// The button code's bits: 0-1 the button (3: released, in X10), 4 Shift, 8 Alt, 16 Ctrl,
// 32 moved while held, 64 the wheel. Empty for buttons the programs do not use.
std::optional<MouseEvent> FromCode(int code, int column, int row, bool release) {
    MouseEvent event;
    const int low = code & 3;
    if ((code & 128) || ((code & 96) == 32 && low == 3)) {
        return std::nullopt;  // buttons 8 to 11, or moved with no button held
    }
    if (code & 64) {
        if (low > 1) {
            return std::nullopt;  // the wheel's left and right
        }
        event.button = low == 0 ? Button::WheelUp : Button::WheelDown;
    } else {
        event.button = low == 3 ? Button::None : static_cast<Button>(low);
    }
    event.action = release || low == 3 ? Action::Release
                   : (code & 32)       ? Action::Drag
                                       : Action::Press;
    event.shift = code & 4;
    event.alt = code & 8;
    event.ctrl = code & 16;
    event.column = column - 1;
    event.row = row - 1;
    return event;
}

MouseReport Finish(std::optional<MouseEvent> event, size_t length) {
    if (!event) {
        return {Kind::Skipped, {}, length};
    }
    return {Kind::Event, *event, length};
}

// A control sequence that is no report, still going at `i`: skipped after its parameter bytes
// and its final byte, once they have come.
MouseReport NotAReport(std::string_view input, size_t i, bool complete) {
    while (i < input.size() && input[i] >= 0x20 && input[i] <= 0x3F) {
        ++i;
    }
    if (i == input.size()) {
        return complete ? MouseReport{Kind::Skipped, {}, i} : MouseReport{Kind::Partial, {}, 0};
    }
    return {Kind::Skipped, {}, input[i] >= 0x40 && input[i] <= 0x7E ? i + 1 : i};
}

MouseReport ReadSgr(std::string_view input, bool complete) {
    int numbers[3] = {0, 0, 0};
    int count = 0;
    bool digits = false;
    for (size_t i = 3; i < input.size(); ++i) {
        const char c = input[i];
        if (c >= '0' && c <= '9') {
            int& n = numbers[count];
            n = n >= kNumberLimit ? kNumberLimit : n * 10 + (c - '0');
            digits = true;
        } else if (c == ';' && count < 2 && digits) {
            ++count;
            digits = false;
        } else if ((c == 'M' || c == 'm') && count == 2 && digits) {
            return Finish(FromCode(numbers[0], numbers[1], numbers[2], c == 'm'), i + 1);
        } else {
            return NotAReport(input, i, complete);
        }
    }
    return complete ? MouseReport{Kind::Skipped, {}, input.size()}
                    : MouseReport{Kind::Partial, {}, 0};
}

MouseReport ReadX10(std::string_view input, bool complete) {
    if (input.size() < 6) {
        return complete ? MouseReport{Kind::Skipped, {}, input.size()}
                        : MouseReport{Kind::Partial, {}, 0};
    }
    auto value = [&](size_t i) { return static_cast<unsigned char>(input[i]) - 32; };
    if (value(3) < 0) {
        return {Kind::Skipped, {}, 6};
    }
    return Finish(FromCode(value(3), value(4), value(5), false), 6);
}

}  // namespace

MouseReport ReadMouseReport(std::string_view input, bool complete) {
    if (input.size() < 3 || !input.starts_with("\x1b[")) {
        return {};
    }
    if (input[2] == '<') {
        return ReadSgr(input, complete);
    }
    if (input[2] == 'M') {
        return ReadX10(input, complete);
    }
    return {};
}

}  // namespace pc
