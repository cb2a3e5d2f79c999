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
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

}  // namespace

void AppendRow(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t n = 0; n < cells.size(); ++n) {
        if (n > 0) {
            out += ',';
        }
        AppendCell(out, cells[n]);
    }
    out += "\r\n";
}

}  // namespace dircsv
