/*
 * Translates a directory entry into the texts of the form and back. Filling pairs each coded
 * field's text with its code; storing takes the code alone, so the wording never has to be parsed.
 * The plain texts go back as they stand, except the number, and the two digit fields are checked
 * against the digits allowed.
 */
#include "odx/core/working_copy.h"

#include "odx/core/code_texts.h"
#include "platform/dos/names.h"

namespace odx {
namespace {

// Strips spaces only, not tabs. For two spaces, AB and one space, first is 2 and the last letter
// is at 3, so 3 + 1 - 2 = 2 characters are kept. Text without a letter returns early, because
// substr would throw on npos.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// The digit's value when it is one of the two allowed, else `kept`.
std::uint8_t DigitValue(const std::string& field, char first, char second, std::uint8_t kept) {
    // The length test comes first, so field[0] is read only when there is exactly one character.
    if (field.size() == 1 && (field[0] == first || field[0] == second)) {
        return static_cast<std::uint8_t>(field[0] - '0');
    }
    return kept;
}

// Copies the text, so the result does not depend on the storage behind the view.
CodedText Coded(std::string_view text, int code) {
    return {std::string(text), code};
}

}  // namespace

// Filling the copy and choosing from a menu both go through these functions, so a code reads the
// same either way.
CodedText BaudChoice(int code) {
    return Coded(BaudMenuText(code), code);
}
CodedText ParityChoice(int code) {
    return Coded(ParityName(code), code);
}
CodedText DuplexChoice(int code) {
    return Coded(DuplexName(code), code);
}
CodedText PortChoice(int code) {
    return Coded(PortName(code), code);
}
CodedText ProtocolChoice(int code) {
    return Coded(ProtocolName(code), code);
}
CodedText TerminalChoice(int code) {
    return Coded(TerminalName(code), code);
}
CodedText ModeChoice(int code) {
    return Coded(ModeName(code), code);
}

WorkingCopy FillWorkingCopy(const dirfile::DirectoryEntry& entry) {
    WorkingCopy copy;
    copy.name = entry.Name.Text();
    copy.number = entry.PhoneNumber.Text();
    copy.baud = BaudChoice(entry.BaudRate);
    copy.parity = ParityChoice(entry.Parity);
    copy.dataBits = std::string(1, DigitOf(entry.DataBits));
    copy.stopBits = std::string(1, DigitOf(entry.StopBits));
    copy.duplex = DuplexChoice(entry.Duplex);
    copy.port = PortChoice(entry.Port);
    copy.script = entry.Script.Text();
    copy.protocol = ProtocolChoice(entry.Protocol);
    copy.terminal = TerminalChoice(entry.Emulation);
    copy.mode = ModeChoice(entry.Mode);
    copy.password = entry.Password.Text();
    copy.macroFile = entry.MacroFile.Text();
    copy.keyboardFile = entry.KeyboardFile.Text();
    copy.noteFile = entry.NoteFile.Text();
    copy.lastCallDate = entry.LastCallDate.Text();
    copy.totalCalls = entry.TotalCalls;
    return copy;
}

// Touches the copy alone; the entry keeps its date and total until the copy is stored.
void ClearCallHistory(WorkingCopy& copy) {
    copy.lastCallDate = dirfile::kNoCallDate;
    copy.totalCalls = 0;
}

void StoreWorkingCopy(const WorkingCopy& copy, dirfile::DirectoryEntry& entry) {
    entry.Name.Set(copy.name);
    // Trimmed before Set, so leading blanks do not take up room in the field.
    entry.PhoneNumber.Set(dos::UpperCase(Trimmed(copy.number)));
    // The codes are narrowed to the width of the entry's fields without a range check, so a caller
    // must supply codes that fit.
    entry.BaudRate = static_cast<std::int16_t>(copy.baud.code);
    entry.Parity = static_cast<std::uint8_t>(copy.parity.code);
    // The entry's present digit is passed as the fallback, so it must be read before it is
    // overwritten.
    entry.DataBits = DigitValue(copy.dataBits, '7', '8', entry.DataBits);
    entry.StopBits = DigitValue(copy.stopBits, '0', '1', entry.StopBits);
    entry.Duplex = static_cast<std::uint8_t>(copy.duplex.code);
    entry.Port = static_cast<std::uint8_t>(copy.port.code);
    entry.Script.Set(copy.script);
    entry.Protocol = static_cast<std::uint8_t>(copy.protocol.code);
    entry.Emulation = static_cast<std::uint8_t>(copy.terminal.code);
    entry.Mode = static_cast<std::uint8_t>(copy.mode.code);
    entry.Password.Set(copy.password);
    entry.MacroFile.Set(copy.macroFile);
    entry.KeyboardFile.Set(copy.keyboardFile);
    entry.NoteFile.Set(copy.noteFile);
    entry.LastCallDate.Set(copy.lastCallDate);
    entry.TotalCalls = copy.totalCalls;
}

}  // namespace odx
