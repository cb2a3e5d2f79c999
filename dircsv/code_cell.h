#pragma once
// Coded fields and numbers as CSV cells. A code is written as its name in the directory's code
// tables ("9600", "NONE", "VT100"), one without a name as "?N" with its number. Reading takes
// the names, the entry form's menu texts where they differ ("VT 100", "EXT 1") and "?N", in
// any letter case and with blanks around them.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dircsv {

struct CodeTable {
    std::vector<std::string> names;                         // by code, from 0
    std::vector<std::pair<std::string_view, int>> aliases;  // further texts read for a code
    int lowest = 0;                                         // the stored range
    int highest = 255;
};

const CodeTable& BaudCodes();
const CodeTable& ParityCodes();
const CodeTable& DuplexCodes();
const CodeTable& PortCodes();
const CodeTable& ProtocolCodes();
const CodeTable& TerminalCodes();
const CodeTable& ModeCodes();

std::string CodeToCell(const CodeTable& table, int code);
// False, with the reason, for an unknown name or a number out of the stored range.
bool CellToCode(const CodeTable& table, std::string_view cell, int& code, std::string& reason);

// A whole number from `lowest` to `highest`; false, with the reason, otherwise.
bool CellToNumber(std::string_view cell, int lowest, int highest, int& number, std::string& reason);

// The cell without the blanks around it.
std::string_view Trimmed(std::string_view cell);

}  // namespace dircsv
