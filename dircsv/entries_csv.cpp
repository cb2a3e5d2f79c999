/*
 * Turns the array of directory entries into CSV text and back, both directions driven by the same
 * table of field columns. Import first settles the position of each row, then reads its fields,
 * and gathers the errors of the parsing, the placing and the fields in one list. The entry number
 * is cell 0 of a row, so field column n stands in cell n + 1.
 */
#include "dircsv/entries_csv.h"

#include "dircsv/code_cell.h"
#include "dircsv/columns.h"
#include "dircsv/csv_write.h"

namespace dircsv {
namespace {

std::vector<std::string_view> ColumnNames() {
    std::vector<std::string_view> names = {kEntryColumn};
    for (const FieldColumn& column : FieldColumns()) {
        names.push_back(column.name);
    }
    return names;
}

std::vector<std::string> Row(std::size_t position, const dirfile::DirectoryEntry& entry) {
    std::vector<std::string> cells = {std::to_string(position + 1)};
    for (const FieldColumn& column : FieldColumns()) {
        cells.push_back(column.write(entry));
    }
    return cells;
}

// The range is checked first, so the subtraction stays within the array: cell "200" gives position
// 199.
bool ReadEntryNumber(std::string_view cell, std::size_t& position, std::string& reason) {
    int number = 0;
    if (!CellToNumber(cell, 1, dirfile::kEntryCount, number, reason)) {
        return false;
    }
    position = static_cast<std::size_t>(number - 1);
    return true;
}

// A column that the row does not give keeps its blank value. A bad cell is noted and the columns
// after it are still read.
dirfile::DirectoryEntry ReadEntry(const SheetRow& row, std::vector<CellError>& errors) {
    dirfile::DirectoryEntry entry = BlankEntry();
    for (std::size_t n = 0; n < kFieldColumnCount; ++n) {
        const FieldColumn& column = FieldColumns()[n];
        std::string reason;
        if (row.cells[n + 1] && !column.read(*row.cells[n + 1], entry, reason)) {
            errors.push_back({row.line, std::string(column.name), reason});
        }
    }
    return entry;
}

}  // namespace

std::string ExportEntries(const Entries& entries, bool all) {
    std::string csv;
    const std::vector<std::string_view> names = ColumnNames();
    AppendRow(csv, std::vector<std::string>(names.begin(), names.end()));
    for (std::size_t n = 0; n < entries.size(); ++n) {
        if (all || !dirfile::IsBlank(entries[n])) {
            // The number is the entry's own position, so blanks that are left out show as gaps in
            // the numbering.
            AppendRow(csv, Row(n, entries[n]));
        }
    }
    return csv;
}

std::vector<CellError> ImportEntries(std::string_view csv, Entries& entries) {
    Sheet sheet = ReadSheet(csv, ColumnNames());
    std::vector<CellError> errors = std::move(sheet.errors);
    const auto placed = PlaceRows(sheet, kEntryColumn, ReadEntryNumber, dirfile::kEntryCount,
                                  "more than 200 entries", errors);
    entries.fill(BlankEntry());
    for (std::size_t n = 0; n < sheet.rows.size(); ++n) {
        // Read even when the row got no position, so that its bad cells are reported too.
        const dirfile::DirectoryEntry entry = ReadEntry(sheet.rows[n], errors);
        if (placed[n]) {
            entries[*placed[n]] = entry;
        }
    }
    return errors;
}

}  // namespace dircsv
