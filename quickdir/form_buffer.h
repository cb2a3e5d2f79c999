#pragma once
// The entry being edited: the form's 18 texts, one per form row, and the codes chosen for the
// seven list fields. The list fields' texts are for show; their codes are what is written.

#include <array>
#include <string>

namespace quickdir {

enum FormField : int {
    kNameField,
    kPhoneField,
    kBaudField,
    kParityField,
    kDataBitsField,
    kStopBitsField,
    kDuplexField,
    kScriptField,
    kLastOnField,
    kTotalCallsField,
    kProtocolField,
    kTerminalField,
    kModeField,
    kPasswordField,
    kMacroField,
    kKeyboardField,
    kPortField,
    kNoteField,
    kFieldCount
};

using FormBuffer = std::array<std::string, kFieldCount>;

// A code that lies outside its table is kept as it was read.
struct SelectedCodes {
    int baud = 0;
    int parity = 0;
    int duplex = 0;
    int protocol = 0;
    int emulation = 0;
    int mode = 0;
    int port = 0;
    friend bool operator==(const SelectedCodes&, const SelectedCodes&) = default;
};

}  // namespace quickdir
