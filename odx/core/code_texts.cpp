/*
 * Turns entry codes into texts and single characters: one range-checked lookup serves the name
 * functions, and the parity and duplex letters are the first characters of those names.
 */
#include "odx/core/code_texts.h"

#include <array>

#include "dirfile/codes.h"

namespace odx {
namespace {

// The range is tested before the indexing, so a bad code never reaches the array; with N = 9, code
// 8 is the last one accepted.
template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& texts, int code) {
    return code >= 0 && code < static_cast<int>(N) ? texts[code] : std::string_view();
}

char FirstOf(std::string_view text) {
    return text.empty() ? ' ' : text.front();
}

}  // namespace

std::string_view BaudText(int code) {
    return Pick(kBaudTexts, code);
}

std::string_view BaudMenuText(int code) {
    return WithoutLeadingBlanks(BaudText(code));
}

std::string_view ParityName(int code) {
    return Pick(dirfile::kParityNames, code);
}

char ParityLetter(int code) {
    return FirstOf(ParityName(code));
}

char DigitOf(int value) {
    return value >= 0 && value <= 9 ? static_cast<char>('0' + value) : ' ';
}

std::string_view DuplexName(int code) {
    return Pick(dirfile::kDuplexNames, code);
}

char DuplexLetter(int code) {
    return FirstOf(DuplexName(code));
}

std::string_view PortName(int code) {
    return Pick(dirfile::kPortNames, code);
}

char PortCharacter(int code) {
    // Digits are limited to 1 to 8: code 9 gives a blank here, though DigitOf alone would give
    // '9'.
    return code == 0 ? 'D' : (code >= 1 && code <= 8 ? DigitOf(code) : ' ');
}

std::string_view ModeName(int code) {
    return Pick(dirfile::kModeNames, code);
}

std::string_view TerminalName(int code) {
    return Pick(dirfile::kEmulationNames, code);
}

std::string_view ProtocolName(int code) {
    return Pick(kProtocolTexts, code);
}

}  // namespace odx
