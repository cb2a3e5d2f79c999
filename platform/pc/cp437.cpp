/*
 * Converts between code page 437 bytes, Unicode and plain ASCII, taking the Unicode side from the
 * dos module and the ASCII side from a table indexed by the byte itself.
 */
#include "platform/pc/cp437.h"

#include <string_view>

#include "platform/dos/cp437.h"

namespace pc {
namespace {

// The eight rows of 32 must make 256 entries, since Cp437ToAscii indexes without a check. Writing
// \? keeps pairs of question marks from forming trigraphs.
constexpr std::string_view kAscii =
    " \?\?\?\?\?\?*\?\?\?\?\?\?\?\?><\?\?\?\?\?\?^v><\?\?^v"
    " !\"#$%&'()*+,-./0123456789:;<=>\?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmnopqrstuvwxyz{|}~\?"
    "CueaaaaceeeiiiAAE\?\?ooouuyOUc\?\?\?\?"
    "aiounN\?\?\?\?\?\?\?\?<>###|++++++|+++++"
    "++++-++++++++-+++++++++++++#####"
    "\?B\?\?\?\?\?\?\?\?\?\?\?\?\?\?\?+\?\?\?\?/\?o..\?\?\?# ";

}  // namespace

char32_t Cp437ToUnicode(uint8_t character) {
    return dos::Cp437ToUnicode(character);
}

std::optional<uint8_t> UnicodeToCp437(char32_t character) {
    const std::optional<uint8_t> byte = dos::Cp437FromUnicode(character);
    if (byte && (*byte < 0x20 || *byte == 0x7F)) {
        return std::nullopt;  // the symbols of the control bytes are not typed
    }
    return byte;
}

char Cp437ToAscii(uint8_t character) {
    return kAscii[character];
}

}  // namespace pc
