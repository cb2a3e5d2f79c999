#pragma once
// Reading CSV as RFC 4180 writes it and as spreadsheets save it: a UTF-8 byte-order mark at
// the start is skipped, rows end in CR LF or a lone LF, cells may be quoted or not, and empty
// lines (a trailing one above all) hold no row.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dircsv {

struct CsvRow {
    std::size_t line = 0;  // where the row begins, from 1
    std::vector<std::string> cells;
};

// A line that is no CSV: an unclosed quote, or text after a closing quote.
struct CsvFault {
    std::size_t line = 0;
    std::string reason;
};

struct CsvTable {
    std::vector<CsvRow> rows;
    std::vector<CsvFault> faults;
};

CsvTable ReadCsv(std::string_view text);

}  // namespace dircsv
