/*
 * Turns a mask text into a list of positions once, then checks typed characters against that list
 * one at a time. Parse settles the switches as it reads, so each position carries its own
 * upper-case flag and Accept needs nothing but the index. The character tested is the converted
 * one, the same that is handed back for storing.
 */
#include "platform/kit/mask.h"

namespace kit {
namespace {

bool IsPrintable(uint8_t c) {
    return c >= 0x20 && c != 0x7F;
}

bool IsLetter(uint8_t c) {
    bool ascii = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    bool national = (c >= 0x80 && c <= 0x9A) || (c >= 0xA0 && c <= 0xA5) || c == 0xE1;
    return ascii || national;
}

bool IsFileNameCharacter(uint8_t c) {
    constexpr std::string_view kRefused = "*?;,=+<>|/[]\"";
    return IsPrintable(c) && c != ' ' && kRefused.find(static_cast<char>(c)) == kRefused.npos;
}

}  // namespace

uint8_t UpperAscii(uint8_t character) {
    return character >= 'a' && character <= 'z' ? static_cast<uint8_t>(character - 0x20)
                                                : character;
}

Mask Mask::Parse(std::string_view text) {
    Mask mask;
    bool upper = false;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        // A switch adds no position: "!U!FF" moves i from 0 to 3 with upper on. A letter other
        // than U is skipped without effect, and a "!" with no partner two places on becomes a
        // literal.
        if (c == '!' && i + 2 < text.size() && text[i + 2] == '!') {
            upper = text[i + 1] == 'U' ? !upper : upper;
            i += 3;
            continue;
        }
        if (c == '<') {
            size_t close = text.find('>', i + 1);
            // For "<78>" close is 3, the list is "78" and i becomes 4. Without a ">" end is the
            // text's size, and i = end + 1 still ends the loop.
            size_t end = close == std::string_view::npos ? text.size() : close;
            mask.positions_.push_back(
                {Kind::List, std::string(text.substr(i + 1, end - i - 1)), upper});
            i = end + 1;
            continue;
        }
        switch (c) {
            case '*':
            case '?':
                mask.positions_.push_back({Kind::Printable, "", upper});
                break;
            case '#':
                mask.positions_.push_back({Kind::Digit, "", upper});
                break;
            case 'A':
                mask.positions_.push_back({Kind::Letter, "", upper});
                break;
            case 'F':
                // File names are upper-cased whatever the switch says.
                mask.positions_.push_back({Kind::FileName, "", true});
                break;
            default:
                mask.positions_.push_back({Kind::List, std::string(1, c), upper});
                break;
        }
        ++i;
    }
    return mask;
}

bool Mask::Takes(const Position& position, uint8_t c) {
    switch (position.kind) {
        case Kind::Printable:
            return IsPrintable(c);
        case Kind::Digit:
            return c >= '0' && c <= '9';
        case Kind::Letter:
            return IsLetter(c) || c == ' ';
        case Kind::FileName:
            return IsFileNameCharacter(c);
        case Kind::List:
            return position.list.find(static_cast<char>(c)) != std::string::npos;
    }
    return false;
}

std::optional<uint8_t> Mask::Accept(int position, uint8_t character) const {
    if (position < 0 || position >= width()) {
        return std::nullopt;
    }
    const Position& p = positions_[position];
    uint8_t stored = p.upper ? UpperAscii(character) : character;
    // Because conversion comes first, a list under !U! has to hold capitals: in "!U!<AB>" a typed
    // a is stored as A.
    if (!Takes(p, stored)) {
        return std::nullopt;
    }
    return stored;
}

}  // namespace kit
