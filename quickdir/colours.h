#pragma once
// The colours of quickdir's screens (PC attributes: background high, foreground low).

#include <cstdint>

namespace quickdir {

constexpr uint8_t kShade = 0x1F;                // the light-shade backdrop, white on blue
constexpr uint8_t kWindow = 0x1F;               // message windows and lists, white on blue
constexpr uint8_t kBar = 0x2F;                  // selection bars, bright white on green
constexpr uint8_t kStatusBar = 0x2B;            // light cyan on green
constexpr uint8_t kStatusText = 0x1B;           // light cyan on blue
constexpr uint8_t kTitleBox = 0x5F;             // white on magenta
constexpr uint8_t kHeading = 0x4F;              // bright white on red
constexpr uint8_t kAnswer = 0x3E;               // yellow on cyan
constexpr uint8_t kErrorBox = 0x4F;             // bright white on red
constexpr uint8_t kErrorLabelAttribute = 0x4E;  // yellow on red
constexpr uint8_t kFormWindow = 0x2B;           // light cyan on green
constexpr uint8_t kFormKeys = 0x1B;             // light cyan on blue
constexpr uint8_t kField = 0x1F;                // form fields, white on blue
constexpr uint8_t kActiveField = 0x3E;          // the field being edited, yellow on cyan
constexpr uint8_t kQuestion = 0x1B;             // the "Is This Correct" box, light cyan on blue

// The light-shade character of the backdrop.
constexpr uint8_t kShadeCharacter = 176;

}  // namespace quickdir
