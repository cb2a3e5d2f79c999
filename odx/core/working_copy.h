#pragma once
// The entry form's working copy: every field as the form shows it and, for the fields filled
// from menus, the code chosen. The entry is changed only when the copy is stored.

#include <cstdint>
#include <string>

#include "dirfile/entry.h"

namespace odx {

// A text shown in a field and the code it stands for.
struct CodedText {
    std::string text;
    int code = 0;
};

struct WorkingCopy {
    std::string name;
    std::string number;
    CodedText baud;
    CodedText parity;
    std::string dataBits;  // one digit
    std::string stopBits;  // one digit
    CodedText duplex;
    CodedText port;
    std::string script;
    CodedText protocol;  // the code itself (0 to 18)
    CodedText terminal;
    CodedText mode;
    std::string password;
    std::string macroFile;
    std::string keyboardFile;
    std::string noteFile;
    std::string lastCallDate;
    std::int16_t totalCalls = 0;
};

WorkingCopy FillWorkingCopy(const dirfile::DirectoryEntry& entry);

// The texts that the fields take for a code chosen in their menus.
CodedText BaudChoice(int code);
CodedText ParityChoice(int code);
CodedText DuplexChoice(int code);
CodedText PortChoice(int code);
CodedText ProtocolChoice(int code);
CodedText TerminalChoice(int code);
CodedText ModeChoice(int code);

// The answer yes to "CLEAR LAST DATE AND TOTAL? (Y/N)".
void ClearCallHistory(WorkingCopy& copy);

// Puts the copy into the entry. The number loses its leading and trailing blanks and its
// letters are upper-cased; a digit field that holds no valid digit keeps the entry's value.
void StoreWorkingCopy(const WorkingCopy& copy, dirfile::DirectoryEntry& entry);

}  // namespace odx
