#include "platform/pc/line_drawing.h"

#include <string_view>

namespace pc {
namespace {

// Code page 437 from B0 to DF hex: shades, lines and junctions, blocks.
constexpr std::string_view kB0ToDF =
    "aaaxuuukkuxkjjjk"  // B0 to BF
    "mvwtqntt"          // C0 to C7
    "mlvwtqnv"          // C8 to CF
    "vwwmmllnnjl"       // D0 to DA
    "00000";            // DB to DF

}  // namespace

char Cp437ToLineDrawing(uint8_t character) {
    if (character < 0xB0 || character > 0xDF) {
        return 0;
    }
    return kB0ToDF[character - 0xB0];
}

}  // namespace pc
