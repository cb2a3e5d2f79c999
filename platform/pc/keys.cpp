/*
 * Finds BIOS key codes from characters by way of the US keyboard layout. ScanOf looks a character
 * up in the rows of the typewriter block, and the public functions join its scan code with the low
 * byte that the plain, Ctrl or Alt form carries.
 */
#include "platform/pc/keys.h"

#include <string_view>

namespace pc::key {
namespace {

// One row of the US typewriter block: the scan code of its first key, the plain and the
// shifted characters.
struct KeyRow {
    uint8_t first_scan;
    std::string_view plain;
    std::string_view shifted;
};

// Scan codes run on without a gap within a row, so position gives the code: c is at index 3 of the
// last row, 2B + 3 = 2E. Both strings of a row must have equal length, as ScanOf uses one index
// for both.
constexpr KeyRow kRows[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};

uint8_t ScanOf(uint8_t character) {
    if (character == ' ') {
        return 0x39;
    }
    for (const KeyRow& row : kRows) {
        for (size_t i = 0; i < row.plain.size(); ++i) {
            if (row.plain[i] == character || row.shifted[i] == character) {
                return static_cast<uint8_t>(row.first_scan + i);
            }
        }
    }
    return 0;
}

}  // namespace

uint16_t ForCharacter(uint8_t character) {
    switch (character) {
        case 0x08:
            return kBackspace;
        case 0x09:
            return kTab;
        case 0x0A:
            return kCtrlEnter;
        case 0x0D:
            return kEnter;
        case 0x1B:
            return kEsc;
        case 0x1C:
            return 0x2B1C;
        case 0x1D:
            return 0x1B1D;
        case 0x1E:
            return 0x071E;
        // The + 0x60 rule below would turn 1E into ~ and find the wrong key. This is Ctrl+6, scan
        // code 07.
        case 0x1F:
            return 0x0C1F;
        case 0x00:
            return 0x0300;
        default:
            break;
    }
    if (character < 0x20) {
        return static_cast<uint16_t>(ScanOf(character + 0x60) << 8 | character);
    }
    if (character >= 0x80) {
        return character;
    }
    return static_cast<uint16_t>(ScanOf(character) << 8 | character);
}

uint16_t Alt(uint8_t character) {
    uint8_t scan = ScanOf(character);
    if (scan >= 0x02 && scan <= 0x0D) {
        return static_cast<uint16_t>((scan + 0x76) << 8);  // Alt+1 7800 to Alt+= 8300
    }
    return static_cast<uint16_t>(scan << 8);
}

uint16_t Ctrl(char letter) {
    // Folds capitals to small letters, so C and c both give 2E03. The argument must be a letter: a
    // digit would take the subtraction below zero and spoil the scan byte.
    uint8_t lower = static_cast<uint8_t>(letter | 0x20);
    return static_cast<uint16_t>(ScanOf(lower) << 8 | (lower - 0x60));
}

}  // namespace pc::key
