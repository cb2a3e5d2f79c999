#pragma once
// The editor's colour roles, in its two schemes. Attributes are PC text attributes: the
// background in the high four bits, the foreground in the low four.

#include <cstdint>

namespace odx {

struct Colours {
    std::uint8_t TextAttr;    // window text, the main frame, input text
    std::uint8_t AccentAttr;  // key names, labels, the file name, dialogue frames and defaults
    std::uint8_t CursorAttr;  // the list row under the cursor
    std::uint8_t BarAttr;     // menu bars and the active form field
    std::uint8_t ErrorAttr;   // the error box
    std::uint8_t PromptAttr;  // prompt boxes
    std::uint8_t NoticeAttr;  // the notice box
};

constexpr Colours kColourScheme{0x1F, 0x1E, 0x71, 0x71, 0x4F, 0x1E, 0x1E};
constexpr Colours kMonochromeScheme{0x07, 0x0F, 0x70, 0x71, 0x0F, 0x0F, 0x07};

}  // namespace odx
