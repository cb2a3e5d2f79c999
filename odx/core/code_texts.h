#pragma once
// The texts that the editor shows for the codes of an entry. A code out of its range (which
// loading repairs, so it is not met in practice) gives an empty text or a space.

#include <array>
#include <string_view>

namespace odx {

// The baud rates as the list shows them, six characters each.
inline constexpr std::array<std::string_view, 9> kBaudTexts = {
    "   300", "  1200", "  2400", "  4800", "  9600", " 19200", " 38400", " 57600", "115200"};

// The editor's own protocol names by code; code 0 is "NONE", the directory format's name.
inline constexpr std::array<std::string_view, 19> kProtocolTexts = {
    "NONE",  "MODEM 7",       "1K-XMODEM", "TELINK",      "XMODEM",   "YMODEM", "KERMIT",
    "ASCII", "COMPUSERVE B+", "WXMODEM",   "1K-XMODEM-G", "YMODEM-G", "IMODEM", "SEALINK",
    "EXT 1", "EXT 2",         "EXT 3",     "ZMODEM",      "RAW ASCII"};

// A text without its leading blanks.
constexpr std::string_view WithoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return text;
}

// "   300" to "115200", six characters.
std::string_view BaudText(int code);
// "300" to "115200", as the baud menu and the form show it.
std::string_view BaudMenuText(int code);
std::string_view ParityName(int code);    // "NONE" ... "SPACE"
char ParityLetter(int code);              // N, O, E, M, S
char DigitOf(int value);                  // the digit of 0 to 9
std::string_view DuplexName(int code);    // "FULL", "HALF"
char DuplexLetter(int code);              // F, H
std::string_view PortName(int code);      // "DEFAULT", "COM1" ... "COM8"
char PortCharacter(int code);             // D, 1 ... 8
std::string_view ModeName(int code);      // "MODEM", "DIRECT"
std::string_view TerminalName(int code);  // "TTY" ... "WYSE 100"
// "MODEM 7" for 1 ... "RAW ASCII" for 18, and "NONE" for 0.
std::string_view ProtocolName(int code);

}  // namespace odx
