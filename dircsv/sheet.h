#pragma once
// A CSV table read under a header of known column names (any order, any letter case), and the
// errors found on the way, each with its line and, where it has one, its column.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dircsv {

struct CellError {
    std::size_t line = 0;
    std::string column;  // empty for a fault of the whole line
    std::string reason;
};

// "FILE:LINE: COLUMN: reason", or "FILE:LINE: reason" for a fault of the whole line.
std::string FormatError(std::string_view file, const CellError& error);

struct SheetRow {
    std::size_t line = 0;
    std::vector<std::optional<std::string>> cells;  // by known column; none when not given
};

struct Sheet {
    std::vector<SheetRow> rows;
    std::vector<CellError> errors;
};

// Reads `csv`, whose first row names some of `columns`. Unknown and repeated columns, lines
// that are no CSV and rows of more cells than the header are errors; such rows are left out.
Sheet ReadSheet(std::string_view csv, const std::vector<std::string_view>& columns);

// Where each row goes among `count` positions: the one its key cell (column 0) names, through
// `key`, or else the first position left after the keyed rows are placed. Rows that cannot be
// placed get std::nullopt and an error in `errors`.
using KeyReader = bool (*)(std::string_view cell, std::size_t& position, std::string& reason);
std::vector<std::optional<std::size_t>> PlaceRows(const Sheet& sheet, std::string_view keyColumn,
                                                  KeyReader key, std::size_t count,
                                                  std::string_view tooMany,
                                                  std::vector<CellError>& errors);

}  // namespace dircsv
