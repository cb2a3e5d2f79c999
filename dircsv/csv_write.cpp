/*
 * Builds CSV rows by appending to the caller's string, quoting just the cells whose content would
 * otherwise be taken for a separator, a quote or a line end.
 */
#include "dircsv/csv_write.h"

namespace dircsv {
namespace {

void AppendCell(std::string& out, const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (const char c : cell) {
        out += c;
        // The second quote marks the first as content: a"b is written as "a""b".
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

}  // namespace

void AppendRow(std::string& out, const std::vector<std::string>& cells) {
    if (cells.size() == 1 && cells[0].empty()) {
        out += "\"\"\r\n";  // a row of one empty cell, not an empty line
        return;
    }
    for (std::size_t n = 0; n < cells.size(); ++n) {
        if (n > 0) {
            out += ',';
        }
        AppendCell(out, cells[n]);
    }
    out += "\r\n";
}

}  // namespace dircsv
