/*
 * Converts between CP437 bytes and a terminal's UTF-8, leaving the character tables to the dos
 * functions. Text that reads the same in both is copied without conversion.
 */
#include "platform/console/cp437.h"

#include "platform/dos/cp437.h"

namespace console {

char32_t Cp437Glyph(unsigned char byte) {
    return dos::Cp437ToUnicode(byte);
}

void AppendUtf8(std::string& out, char32_t code) {
    dos::AppendUtf8(out, code);
}

namespace {

bool IsLineControl(unsigned char byte) {
    return byte == '\a' || byte == '\b' || byte == '\t' || byte == '\n' || byte == '\r';
}

bool IsPlainAscii(std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // 0x7F and the control bytes other than the line controls have CP437 glyphs of their own,
        // so they need converting although they are ASCII.
        if ((byte < 0x20 && !IsLineControl(byte)) || byte >= 0x7F) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string Cp437ForTerminal(std::string_view text) {
    if (IsPlainAscii(text)) {
        return std::string(text);
    }
    std::string shown;
    // No CP437 glyph takes more than three bytes in UTF-8.
    shown.reserve(text.size() * 3);
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsLineControl(byte)) {
            shown += c;
        } else {
            AppendUtf8(shown, Cp437Glyph(byte));
        }
    }
    return shown;
}

std::string Utf8ToCp437(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        // The loop ends only because this call moves `at` forward.
        const char32_t code = dos::NextCodePoint(utf8, at);
        // Control codes skip the glyph lookup, so a tab stays byte 9.
        bytes += static_cast<char>(code < 0x20 ? static_cast<std::uint8_t>(code)
                                               : dos::Cp437FromUnicode(code).value_or('?'));
    }
    return bytes;
}

}  // namespace console
