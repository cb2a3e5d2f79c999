/*
 * Converts text fields between CP437 bytes and UTF-8 cells. TextToCell puts an apostrophe before a
 * text that starts with a guarded character, and CellToText takes one off, so that such a text
 * comes back as it was.
 */
#include "dircsv/text_cell.h"

#include <cstdio>
#include <optional>

#include "platform/dos/cp437.h"

namespace dircsv {
namespace {

constexpr char kApostrophe = '\'';
constexpr std::string_view kGuarded = "=+-@'";

// "U+0009", and the character itself in quotes when it is no control character.
std::string Describe(char32_t code) {
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(code));
    // U+0080 to U+009F are control characters too, hence 0xA0 and not 0x20. U+20AC is shown as its
    // sign in quotes and then (U+20AC).
    if (code < 0xA0) {
        return number;
    }
    std::string text = "\"";
    dos::AppendUtf8(text, code);
    return text + "\" (" + number + ")";
}

}  // namespace

std::string TextToCell(std::string_view bytes) {
    std::string cell;
    // The apostrophe is itself guarded: 'x must become ''x, or reading would take off the text's
    // own.
    if (!bytes.empty() && kGuarded.find(bytes[0]) != std::string_view::npos) {
        cell += kApostrophe;
    }
    for (const char byte : bytes) {
        dos::AppendUtf8(cell, dos::Cp437ToUnicode(static_cast<std::uint8_t>(byte)));
    }
    return cell;
}

bool CellToText(std::string_view cell, std::size_t capacity, std::string& bytes,
                std::string& reason) {
    if (!cell.empty() && cell[0] == kApostrophe) {
        cell.remove_prefix(1);
    }
    bytes.clear();
    for (std::size_t at = 0; at < cell.size();) {
        const char32_t code = dos::NextCodePoint(cell, at);
        const auto byte = dos::Cp437FromUnicode(code);
        // Tested before byte, so that malformed input is reported as such and not as a character
        // without a CP437 form.
        if (code == U'\uFFFD') {
            reason = "not UTF-8 text";
            return false;
        }
        if (!byte) {
            reason = "the character " + Describe(code) + " has no CP437 form";
            return false;
        }
        bytes += static_cast<char>(*byte);
    }
    // Counts CP437 bytes, not UTF-8 ones: é takes two in the cell and one in the field.
    if (bytes.size() > capacity) {
        reason = "too long: the field holds " + std::to_string(capacity) + " characters";
        return false;
    }
    return true;
}

}  // namespace dircsv
