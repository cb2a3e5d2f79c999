/*
 * Tells when the bytes of a key are all there and turns them into a ReadKey result. The first byte
 * picks the rule: ESC opens an escape sequence, anything else gives its UTF-8 length.
 */
#include "platform/console/key_sequence.h"

#include "platform/console/console.h"
#include "platform/console/cp437.h"

namespace console {
namespace {

constexpr char kEsc = '\x1b';

// Stray continuation bytes and invalid leads count as one byte, so no further bytes are awaited
// for them.
std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) {
        return 4;
    }
    if (lead >= 0xE0) {
        return lead < 0xF0 ? 3 : 1;
    }
    return lead >= 0xC0 ? 2 : 1;
}

bool EscapeComplete(std::string_view bytes) {
    if (bytes.size() < 2) {
        return false;
    }
    if (bytes[1] == 'O') {
        return bytes.size() >= 3;
    }
    if (bytes[1] != '[') {
        return true;
    }
    const auto last = static_cast<unsigned char>(bytes.back());
    // The size test keeps "[" (0x5B) from passing as its own final byte: ESC [ is incomplete, ESC
    // [ A complete.
    return bytes.size() >= 3 && last >= 0x40 && last <= 0x7E;
}

}  // namespace

bool SequenceComplete(std::string_view bytes) {
    if (bytes.empty()) {
        return false;
    }
    if (bytes[0] == kEsc) {
        return EscapeComplete(bytes);
    }
    return bytes.size() >= Utf8Length(static_cast<unsigned char>(bytes[0]));
}

int KeyFromSequence(std::string_view bytes) {
    if (bytes.empty()) {
        return kEndOfInput;
    }
    if (bytes[0] == kEsc) {
        // A lone ESC, which SequenceComplete leaves open, is the Escape key here.
        return bytes.size() == 1 ? 27 : kNoCharacter;
    }
    if (bytes.size() == 1) {
        const auto byte = static_cast<unsigned char>(bytes[0]);
        return byte == 0x7F ? 8 : byte == '\n' ? 13 : byte;
    }
    return static_cast<unsigned char>(Utf8ToCp437(bytes)[0]);
}

}  // namespace console
