#include "platform/console/cp437.h"

#include "platform/dos/cp437.h"

namespace console {

char32_t Cp437Glyph(unsigned char byte) {
    return dos::Cp437ToUnicode(byte);
}

void AppendUtf8(std::string& out, char32_t code) {
    dos::AppendUtf8(out, code);
}

std::string Utf8ToCp437(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        const char32_t code = dos::NextCodePoint(utf8, at);
        bytes += static_cast<char>(code < 0x20 ? static_cast<std::uint8_t>(code)
                                               : dos::Cp437FromUnicode(code).value_or('?'));
    }
    return bytes;
}

}  // namespace console
