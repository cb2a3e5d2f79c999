/*
 * Turns the first bytes of terminal input into one key, one mouse event, a request for more bytes
 * or a stretch to skip. DecodeKey chooses by the first byte: Esc goes to DecodeEscape, bytes from
 * 80 hex to DecodeUtf8, and the rest map directly. DecodeEscape tries mouse reports, then the
 * table of known sequences, then the general shape of an unknown sequence, and last Alt with a
 * key. No state is kept between calls apart from the table, built on first use, so the caller must
 * drop `length` bytes and pass the rest again.
 */
#include "platform/pc/key_decoder.h"

#include <string>
#include <vector>

#include "platform/pc/cp437.h"
#include "platform/pc/keys.h"
#include "platform/pc/mouse_report.h"

namespace pc {
namespace {

using Kind = DecodedKey::Kind;

// A key in its plain form and with Shift, Alt and Ctrl (0 where the BIOS has no code).
struct Modified {
    uint16_t plain, shift, alt, ctrl;
};

// xterm's modifier parameter: 2 Shift, 3 Alt, 5 Ctrl.
void AddModified(std::vector<std::pair<std::string, uint16_t>>& table, const std::string& prefix,
                 const std::string& final_part, const Modified& key) {
    // With prefix CSI 1 and final part C, the Ctrl entry becomes CSI 1 ; 5 C, which gives 7400 for
    // Right. Other parameters, such as 4 for Shift and Alt together, get no entry, so
    // UnknownSequence skips those sequences whole.
    const std::pair<const char*, uint16_t> modifiers[] = {
        {"2", key.shift}, {"3", key.alt}, {"5", key.ctrl}};
    for (const auto& [parameter, code] : modifiers) {
        if (code != 0) {
            table.emplace_back(prefix + ";" + parameter + final_part, code);
        }
    }
}

std::vector<std::pair<std::string, uint16_t>> BuildTable() {
    using namespace key;
    std::vector<std::pair<std::string, uint16_t>> table;
    auto add = [&](std::string bytes, uint16_t code) {
        table.emplace_back(std::move(bytes), code);
    };

    // Cursor keys: CSI and SS3 forms, xterm modifiers as CSI 1 ; m X.
    const std::pair<char, Modified> cursor[] = {
        {'A', {kUp, kUp, 0x9800, 0x8D00}},           {'B', {kDown, kDown, 0xA000, 0x9100}},
        {'C', {kRight, kRight, 0x9D00, kCtrlRight}}, {'D', {kLeft, kLeft, 0x9B00, kCtrlLeft}},
        {'H', {kHome, kHome, 0x9700, kCtrlHome}},    {'F', {kEnd, kEnd, 0x9F00, kCtrlEnd}},
    };
    for (const auto& [final_char, codes] : cursor) {
        add(std::string("\x1b[") + final_char, codes.plain);
        add(std::string("\x1bO") + final_char, codes.plain);
        AddModified(table, "\x1b[1", std::string(1, final_char), codes);
    }

    // Editing keys: CSI n ~ with xterm modifiers as CSI n ; m ~.
    const std::pair<const char*, Modified> editing[] = {
        {"1", {kHome, kHome, 0x9700, kCtrlHome}}, {"2", {kIns, kIns, 0xA200, 0x9200}},
        {"3", {kDel, kDel, 0xA300, 0x9300}},      {"4", {kEnd, kEnd, 0x9F00, kCtrlEnd}},
        {"5", {kPgUp, kPgUp, 0x9900, kCtrlPgUp}}, {"6", {kPgDn, kPgDn, 0xA100, kCtrlPgDn}},
        {"7", {kHome, kHome, 0x9700, kCtrlHome}}, {"8", {kEnd, kEnd, 0x9F00, kCtrlEnd}},
    };
    for (const auto& [number, codes] : editing) {
        add(std::string("\x1b[") + number + "~", codes.plain);
        AddModified(table, std::string("\x1b[") + number, "~", codes);
    }
    // rxvt's Ctrl forms.
    add("\x1b[7^", kCtrlHome);
    add("\x1b[8^", kCtrlEnd);
    add("\x1b[5^", kCtrlPgUp);
    add("\x1b[6^", kCtrlPgDn);
    add("\x1b[2^", 0x9200);
    add("\x1b[3^", 0x9300);
    add("\x1bOd", kCtrlLeft);
    add("\x1bOc", kCtrlRight);

    // Function keys. F1 to F4 are SS3 P to S (CSI 1 ; m P to S with modifiers), and CSI 11 ~
    // to 14 ~ on rxvt and PuTTY; the Linux console sends CSI [ A to E for F1 to F5.
    const char* f1_to_f4 = "PQRS";
    for (int n = 1; n <= 4; ++n) {
        Modified codes{F(n), ShiftF(n), AltF(n), CtrlF(n)};
        add(std::string("\x1bO") + f1_to_f4[n - 1], codes.plain);
        AddModified(table, "\x1b[1", std::string(1, f1_to_f4[n - 1]), codes);
        add("\x1b[" + std::to_string(10 + n) + "~", codes.plain);
    }
    for (int n = 1; n <= 5; ++n) {
        add(std::string("\x1b[[") + static_cast<char>('A' + n - 1), F(n));
    }
    // The numbers leave out 16 and 22, so they cannot be computed from n: F6 is CSI 17 ~ and F11
    // is CSI 23 ~.
    const int f5_to_f12[] = {15, 17, 18, 19, 20, 21, 23, 24};
    for (int n = 5; n <= 12; ++n) {
        Modified codes{F(n), ShiftF(n), AltF(n), CtrlF(n)};
        std::string number = std::to_string(f5_to_f12[n - 5]);
        add("\x1b[" + number + "~", codes.plain);
        AddModified(table, "\x1b[" + number, "~", codes);
    }

    add("\x1b[Z", kShiftTab);

    // The keypad in application mode, and its centre key (5 without Num Lock). Its Enter is
    // Enter: a terminal user does not tell the two apart.
    const std::pair<char, uint16_t> keypad[] = {
        {'p', 0x5230}, {'q', 0x4F31}, {'r', 0x5032}, {'s', 0x5133}, {'t', 0x4B34}, {'u', 0x4C35},
        {'v', 0x4D36}, {'w', 0x4737}, {'x', 0x4838}, {'y', 0x4939}, {'n', 0x532E}, {'M', kEnter},
        {'k', 0x4E2B}, {'m', 0x4A2D}, {'j', 0x372A}, {'o', 0xE02F}, {'E', 0x4C00},
    };
    for (const auto& [final_char, code] : keypad) {
        add(std::string("\x1bO") + final_char, code);
    }
    add("\x1b[E", 0x4C00);
    add("\x1b[G", 0x4C00);
    return table;
}

const std::vector<KeySequence>& Table() {
    // The views in `table` point into these strings, so this vector must be built first, outlive
    // them and never change afterwards.
    static const std::vector<std::pair<std::string, uint16_t>> owned = BuildTable();
    static const std::vector<KeySequence> table = [] {
        std::vector<KeySequence> views;
        for (const auto& [bytes, code] : owned) {
            views.push_back({bytes, code});
        }
        return views;
    }();
    return table;
}

DecodedKey FromTable(std::string_view input, bool complete) {
    const KeySequence* match = nullptr;
    bool longer_possible = false;
    for (const KeySequence& entry : Table()) {
        // A match is returned without waiting for more input, which works because no sequence in
        // the table is the beginning of another. A new entry has to keep to that, or the shorter
        // one would win while the longer was still arriving.
        if (input.starts_with(entry.bytes)) {
            if (match == nullptr || entry.bytes.size() > match->bytes.size()) {
                match = &entry;
            }
        } else if (entry.bytes.starts_with(input)) {
            longer_possible = true;
        }
    }
    if (match != nullptr) {
        return {Kind::Key, match->key, match->bytes.size()};
    }
    // CSI 1 alone, for example, may still become CSI 1 ~ or CSI 1 ; 5 C.
    if (longer_possible && !complete) {
        return {Kind::Partial, 0, 0};
    }
    return {Kind::Skipped, 0, 0};  // length 0: not in the table
}

// An escape sequence that is not in the table: CSI parameters, intermediates and a final byte,
// or SS3 and one byte. Skipped whole once its end has arrived.
DecodedKey UnknownSequence(std::string_view input, bool complete) {
    // The caller has made sure that there are at least two bytes. When nothing follows ESC O, it
    // was Alt+O, 1800 hex.
    if (input[1] == 'O') {
        if (input.size() >= 3) {
            return {Kind::Skipped, 0, 3};
        }
        return complete ? DecodedKey{Kind::Key, key::Alt('O'), 2} : DecodedKey{};
    }
    size_t i = 2;
    while (i < input.size() && static_cast<uint8_t>(input[i]) >= 0x20 &&
           static_cast<uint8_t>(input[i]) <= 0x3F) {
        ++i;
    }
    if (i < input.size()) {
        uint8_t final_byte = static_cast<uint8_t>(input[i]);
        // A byte that cannot end the sequence is left for the next call. After CSI 9 ; 9 a new Esc
        // sits at index 5, so 5 bytes are skipped and the Esc starts a sequence of its own.
        return {Kind::Skipped, 0, final_byte >= 0x40 && final_byte <= 0x7E ? i + 1 : i};
    }
    if (!complete) {
        return {};
    }
    if (input.size() == 2) {
        return {Kind::Key, key::Alt('['), 2};
    }
    return {Kind::Skipped, 0, input.size()};
}

// The BIOS code for Alt with the key that sent this byte, or 0 when there is none, which sends
// DecodeEscape on to a plain Esc. Space has its own case because key::Alt would give 3900, without
// the character.
uint16_t AltCode(uint8_t character) {
    switch (character) {
        case 0x0D:
            return 0x1C00;
        case 0x7F:
        case 0x08:
            return 0x0E00;
        case 0x09:
            return 0xA500;
        case ' ':
            return 0x3920;
        default:
            return character > 0x20 && character < 0x7F ? key::Alt(character) : 0;
    }
}

DecodedKey DecodeEscape(std::string_view input, bool complete) {
    if (input.size() == 1) {
        return complete ? DecodedKey{Kind::Key, key::kEsc, 1} : DecodedKey{};
    }
    // This comes before the table and UnknownSequence because xterm's mouse reports are CSI
    // sequences too, and would be skipped there as unknown.
    if (MouseReport report = ReadMouseReport(input, complete);
        report.kind != MouseReport::Kind::None) {
        switch (report.kind) {
            case MouseReport::Kind::Event:
                return {Kind::Mouse, 0, report.length, report.event};
            case MouseReport::Kind::Partial:
                return {};
            default:
                return {Kind::Skipped, 0, report.length};
        }
    }
    DecodedKey known = FromTable(input, complete);
    // Skipped with length 0 means only that the table has no such sequence, so the search goes on.
    // Returning it would consume nothing, and the caller would see the same bytes again.
    if (known.kind != Kind::Skipped) {
        return known;
    }
    if (input[1] == '[' || input[1] == 'O') {
        return UnknownSequence(input, complete);
    }
    uint16_t alt = AltCode(static_cast<uint8_t>(input[1]));
    if (alt != 0) {
        return {Kind::Key, alt, 2};
    }
    // Only the Esc is consumed, and the next byte is decoded afresh: ESC ESC [ A gives Esc, then
    // Up.
    return {Kind::Key, key::kEsc, 1};
}

DecodedKey DecodeUtf8(std::string_view input, bool complete) {
    uint8_t lead = static_cast<uint8_t>(input[0]);
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A stray continuation byte (80 to BF) or a lead that UTF-8 does not have (F8 and up) is
    // dropped alone, so decoding picks up again at the next byte.
    if (length == 1 || lead >= 0xF8) {
        return {Kind::Skipped, 0, 1};
    }
    // The mask keeps the payload bits of the lead: 1F for two bytes, 0F for three, 07 for four.
    // For C3 A9 that leaves 3, and 3 << 6 | 29 hex is E9, the letter é, which is 82 in the code
    // page.
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if (i >= input.size()) {
            return complete ? DecodedKey{Kind::Skipped, 0, i} : DecodedKey{};
        }
        uint8_t next = static_cast<uint8_t>(input[i]);
        if ((next & 0xC0) != 0x80) {
            // The byte that breaks the character is not consumed: C3 41 skips one byte, and the A
            // is then read as a key.
            return {Kind::Skipped, 0, i};
        }
        code = code << 6 | (next & 0x3F);
    }
    std::optional<uint8_t> byte = UnicodeToCp437(code);
    // ASCII counts only as a single byte, so an overlong form such as C1 81, which works out to 41
    // hex, gives no key.
    if (!byte || *byte < 0x80) {
        return {Kind::Skipped, 0, length};
    }
    return {Kind::Key, *byte, length};
}

}  // namespace

std::span<const KeySequence> EscapeSequences() {
    return Table();
}

DecodedKey DecodeKey(std::string_view input, bool complete) {
    if (input.empty()) {
        return {};
    }
    uint8_t first = static_cast<uint8_t>(input[0]);
    if (first == 0x1B) {
        return DecodeEscape(input, complete);
    }
    // Many terminals send 7F for Backspace. ForCharacter knows no key for it and would return
    // 007F.
    if (first == 0x7F) {
        return {Kind::Key, key::kBackspace, 1};
    }
    if (first >= 0x80) {
        return DecodeUtf8(input, complete);
    }
    return {Kind::Key, key::ForCharacter(first), 1};
}

}  // namespace pc
