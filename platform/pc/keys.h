#pragma once
// 16-bit BIOS key codes: the scan code in the high byte, the character in the low byte (0 for
// keys without one, such as the arrows and the function keys). Programs compare full codes.

#include <cstdint>

namespace pc::key {

constexpr uint16_t kEsc = 0x011B;
constexpr uint16_t kBackspace = 0x0E08;
constexpr uint16_t kTab = 0x0F09;
constexpr uint16_t kShiftTab = 0x0F00;
constexpr uint16_t kEnter = 0x1C0D;
constexpr uint16_t kCtrlEnter = 0x1C0A;
constexpr uint16_t kSpace = 0x3920;

constexpr uint16_t kHome = 0x4700;
constexpr uint16_t kUp = 0x4800;
constexpr uint16_t kPgUp = 0x4900;
constexpr uint16_t kLeft = 0x4B00;
constexpr uint16_t kRight = 0x4D00;
constexpr uint16_t kEnd = 0x4F00;
constexpr uint16_t kDown = 0x5000;
constexpr uint16_t kPgDn = 0x5100;
constexpr uint16_t kIns = 0x5200;
constexpr uint16_t kDel = 0x5300;

constexpr uint16_t kCtrlLeft = 0x7300;
constexpr uint16_t kCtrlRight = 0x7400;
constexpr uint16_t kCtrlEnd = 0x7500;
constexpr uint16_t kCtrlPgDn = 0x7600;
constexpr uint16_t kCtrlHome = 0x7700;
constexpr uint16_t kCtrlPgUp = 0x8400;

// F1 to F10 (3B00 to 4400), F11 8500, F12 8600.
constexpr uint16_t F(int n) {
    return n <= 10 ? (0x3A + n) << 8 : (0x85 + n - 11) << 8;
}
constexpr uint16_t ShiftF(int n) {
    return n <= 10 ? (0x53 + n) << 8 : (0x87 + n - 11) << 8;
}
constexpr uint16_t CtrlF(int n) {
    return n <= 10 ? (0x5D + n) << 8 : (0x89 + n - 11) << 8;
}
constexpr uint16_t AltF(int n) {
    return n <= 10 ? (0x67 + n) << 8 : (0x8B + n - 11) << 8;
}

constexpr uint8_t Character(uint16_t code) {
    return code & 0xFF;
}
constexpr uint8_t Scan(uint16_t code) {
    return code >> 8;
}

// The key that types `character` on a US keyboard ('a' 1E61, 'A' 1E41, '7' 0837, space 3920).
// Control characters give their Ctrl+key code (Ctrl+C 2E03; Enter 1C0D, Tab 0F09, Esc 011B);
// bytes 80 hex and above, which no key types, come with scan code 0, as Alt+keypad entry does.
uint16_t ForCharacter(uint8_t character);

// Alt with a letter, digit or other key of the typewriter block (Alt+X 2D00, Alt+1 7800).
// 0 when the character has no Alt code.
uint16_t Alt(uint8_t character);

// Ctrl with a letter (Ctrl+C 2E03).
uint16_t Ctrl(char letter);

}  // namespace pc::key
