/*
 * Fits a parsed CSV table to a list of known columns and gives its rows positions. ReadSheet
 * matches the header cells to the columns and rearranges each data row into the known order, so
 * that callers find a cell by column number whatever order the text had. PlaceRows then works on
 * those rows, with column 0 as the key. Both note an error and go on, so that one run can report
 * many.
 */
#include "dircsv/sheet.h"

#include "dircsv/code_cell.h"
#include "dircsv/csv_read.h"
#include "platform/dos/names.h"

namespace dircsv {
namespace {

constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);

// The known column of each header cell, kUnknown for the others.
std::vector<std::size_t> MapHeader(const CsvRow& header,
                                   const std::vector<std::string_view>& columns,
                                   std::vector<CellError>& errors) {
    // One element per header cell: cell n of a row belongs to column known[n].
    std::vector<std::size_t> known;
    std::vector<bool> seen(columns.size(), false);
    for (const std::string& cell : header.cells) {
        std::size_t column = 0;
        while (column < columns.size() && !dos::EqualNoCase(Trimmed(cell), columns[column])) {
            ++column;
        }
        // An unknown or repeated column still takes its place in `known`, which keeps the cells to
        // its right lined up. Of a repeated column the first one counts.
        if (column == columns.size()) {
            errors.push_back({header.line, std::string(Trimmed(cell)), "unknown column"});
            column = kUnknown;
        } else if (seen[column]) {
            errors.push_back({header.line, std::string(columns[column]), "column given twice"});
            column = kUnknown;
        } else {
            seen[column] = true;
        }
        known.push_back(column);
    }
    return known;
}

std::optional<SheetRow> TakeRow(const CsvRow& row, const std::vector<std::size_t>& known,
                                std::size_t columnCount, std::vector<CellError>& errors) {
    // The loop below reads known[n] for each cell, so a longer row must stop here. A shorter row
    // is no error: its missing cells stay std::nullopt.
    if (row.cells.size() > known.size()) {
        errors.push_back({row.line, "",
                          "too many cells: " + std::to_string(row.cells.size()) +
                              ", the header has " + std::to_string(known.size())});
        return std::nullopt;
    }
    SheetRow taken{row.line, std::vector<std::optional<std::string>>(columnCount)};
    for (std::size_t n = 0; n < row.cells.size(); ++n) {
        if (known[n] != kUnknown) {
            taken.cells[known[n]] = row.cells[n];
        }
    }
    return taken;
}

}  // namespace

std::string FormatError(std::string_view file, const CellError& error) {
    std::string text = std::string(file) + ":" + std::to_string(error.line) + ": ";
    if (!error.column.empty()) {
        text += error.column + ": ";
    }
    return text + error.reason;
}

Sheet ReadSheet(std::string_view csv, const std::vector<std::string_view>& columns) {
    const CsvTable table = ReadCsv(csv);
    Sheet sheet;
    // The errors are not in line order: faults of the parsing come first, then those of the
    // header, then those of the rows.
    for (const CsvFault& fault : table.faults) {
        sheet.errors.push_back({fault.line, "", fault.reason});
    }
    if (table.rows.empty()) {
        // When faults explain the lack of rows, no second message is added.
        if (table.faults.empty()) {
            sheet.errors.push_back({1, "", "no header row"});
        }
        return sheet;
    }
    const std::vector<std::size_t> known = MapHeader(table.rows[0], columns, sheet.errors);
    for (std::size_t n = 1; n < table.rows.size(); ++n) {
        if (auto row = TakeRow(table.rows[n], known, columns.size(), sheet.errors)) {
            sheet.rows.push_back(std::move(*row));
        }
    }
    return sheet;
}

std::vector<std::optional<std::size_t>> PlaceRows(const Sheet& sheet, std::string_view keyColumn,
                                                  KeyReader key, std::size_t count,
                                                  std::string_view tooMany,
                                                  std::vector<CellError>& errors) {
    std::vector<std::optional<std::size_t>> placed(sheet.rows.size());
    // 0 marks a free position, which works because lines count from 1.
    std::vector<std::size_t> takenBy(count, 0);  // the line of the row in each position
    // Rows without a key wait until the keyed ones are placed, or they could take a position that
    // a later row names. With the keys 3, none, 1, none, the two waiting rows get positions 1 and
    // 3, counted from 0.
    std::vector<std::size_t> unkeyed;
    for (std::size_t n = 0; n < sheet.rows.size(); ++n) {
        const SheetRow& row = sheet.rows[n];
        const std::string_view cell = row.cells[0] ? Trimmed(*row.cells[0]) : "";
        std::size_t position = 0;
        std::string reason;
        if (cell.empty()) {
            unkeyed.push_back(n);
        } else if (!key(cell, position, reason)) {
            errors.push_back({row.line, std::string(keyColumn), reason});
        } else if (takenBy[position] != 0) {
            errors.push_back({row.line, std::string(keyColumn),
                              std::string(cell) + " is given twice (first on line " +
                                  std::to_string(takenBy[position]) + ")"});
        } else {
            takenBy[position] = row.line;
            placed[n] = position;
        }
    }
    std::size_t free = 0;
    for (const std::size_t n : unkeyed) {
        // Positions are not given back, so the search can go on from where the last one stopped.
        while (free < count && takenBy[free] != 0) {
            ++free;
        }
        if (free == count) {
            errors.push_back({sheet.rows[n].line, std::string(keyColumn), std::string(tooMany)});
            continue;
        }
        takenBy[free] = sheet.rows[n].line;
        placed[n] = free;
    }
    return placed;
}

}  // namespace dircsv
