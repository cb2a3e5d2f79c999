/*
 * Turns coded fields and plain numbers into cell texts and back, driven by one CodeTable per
 * field. The tables are built on first use and live until the program ends, so the references
 * handed out stay valid. CodeToCell indexes the names by code; CellToCode searches the names, then
 * the aliases, and hands what follows a question mark to CellToNumber for the range check. The
 * readers set their result only on success and the reason only on failure.
 */
#include "dircsv/code_cell.h"

#include <charconv>

#include "dirfile/codes.h"
#include "platform/dos/names.h"

namespace dircsv {
namespace {

template <typename Names>
std::vector<std::string> NameList(const Names& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

std::vector<std::string> BaudNames() {
    std::vector<std::string> names;
    for (const std::int32_t rate : dirfile::kBaudRates) {
        names.push_back(std::to_string(rate));
    }
    return names;
}

std::string RangeText(int lowest, int highest) {
    return std::to_string(lowest) + " to " + std::to_string(highest);
}

}  // namespace

const CodeTable& BaudCodes() {
    // Baud names are digits themselves, so a cell of 9600 is looked up as a rate, and a raw code
    // needs the question mark. The range is a signed 16-bit one: code -1 is written as ?-1 and
    // reads back.
    static const CodeTable table{BaudNames(), {}, -32768, 32767};
    return table;
}

const CodeTable& ParityCodes() {
    static const CodeTable table{NameList(dirfile::kParityNames), {}, 0, 255};
    return table;
}

const CodeTable& DuplexCodes() {
    static const CodeTable table{NameList(dirfile::kDuplexNames), {}, 0, 255};
    return table;
}

const CodeTable& PortCodes() {
    static const CodeTable table{NameList(dirfile::kPortNames), {}, 0, 255};
    return table;
}

// The protocol list's texts where they differ from the names.
const CodeTable& ProtocolCodes() {
    // No range is given here, so the defaults of CodeTable apply, 0 to 255.
    static const CodeTable table{NameList(dirfile::kProtocolNames),
                                 {{"MODEM 7", 1}, {"EXT 1", 14}, {"EXT 2", 15}, {"EXT 3", 16}}};
    return table;
}

// The terminal menu's items where they differ from the names; "ADD 31" is the ADM 31.
const CodeTable& TerminalCodes() {
    static const CodeTable table{
        NameList(dirfile::kEmulationNames),
        {{"VT 52", 1}, {"VT 100", 2}, {"VT 102", 3}, {"VT 220", 4}, {"VT 320", 5}, {"ADD 31", 22}}};
    return table;
}

const CodeTable& ModeCodes() {
    static const CodeTable table{NameList(dirfile::kModeNames), {}, 0, 255};
    return table;
}

std::string CodeToCell(const CodeTable& table, int code) {
    // Negative codes must be caught before the index is used. With three names, codes 0 to 2 give
    // a name and code 3 gives ?3.
    if (code >= 0 && code < static_cast<int>(table.names.size())) {
        return table.names[code];
    }
    std::string cell(1, '?');
    return cell += std::to_string(code);
}

bool CellToCode(const CodeTable& table, std::string_view cell, int& code, std::string& reason) {
    const std::string_view text = Trimmed(cell);
    for (std::size_t n = 0; n < table.names.size(); ++n) {
        if (dos::EqualNoCase(text, table.names[n])) {
            code = static_cast<int>(n);
            return true;
        }
    }
    for (const auto& [alias, aliasCode] : table.aliases) {
        if (dos::EqualNoCase(text, alias)) {
            code = aliasCode;
            return true;
        }
    }
    // The empty test has to come first, because text[0] may not be read from an empty view.
    if (text.empty() || text[0] != '?') {
        reason = "unknown name \"" + std::string(text) + "\"";
        return false;
    }
    return CellToNumber(text.substr(1), table.lowest, table.highest, code, reason);
}

bool CellToNumber(std::string_view cell, int lowest, int highest, int& number,
                  std::string& reason) {
    const std::string_view text = Trimmed(cell);
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is no digit, so 12x leaves end short of the text's
    // end and is refused. Digits too many for a long are still all consumed, so they pass this
    // test and are reported as out of range below.
    if (text.empty() || error == std::errc::invalid_argument || end != text.data() + text.size()) {
        reason = "not a number: \"" + std::string(text) + "\"";
        return false;
    }
    if (error == std::errc::result_out_of_range || value < lowest || value > highest) {
        reason = "out of range: " + std::string(text) + " (" + RangeText(lowest, highest) + ")";
        return false;
    }
    number = static_cast<int>(value);
    return true;
}

std::string_view Trimmed(std::string_view cell) {
    const std::size_t first = cell.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    // A non-blank exists by now, so the second search succeeds. For two blanks, AB and one blank,
    // first is 2 and last is 3, which gives length 2. Tabs are not trimmed.
    return cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

}  // namespace dircsv
