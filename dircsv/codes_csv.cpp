/*
 * Writes the dialing codes as CSV rows in code order and reads them back. On import, PlaceRows
 * uses ReadLetter to settle which code a row belongs to, and the loop then converts the CODE
 * cells. Errors from the sheet, the placing and the cells end up in one list.
 */
#include "dircsv/codes_csv.h"

#include "dircsv/code_cell.h"
#include "dircsv/csv_write.h"
#include "dircsv/text_cell.h"
#include "platform/dos/names.h"

namespace dircsv {
namespace {

constexpr std::string_view kLetterColumn = "LETTER";
constexpr std::string_view kCodeColumn = "CODE";

bool ReadLetter(std::string_view cell, std::size_t& position, std::string& reason) {
    // A cell that is not exactly one character long becomes NUL, which lies below 'A' and fails
    // the same test. A lower-case c becomes C, position 2.
    const char letter = cell.size() == 1 ? dos::UpperChar(cell[0]) : '\0';
    if (letter < 'A' || letter >= 'A' + static_cast<int>(dirfile::kDialingCodeCount)) {
        reason = "not a letter A to J: \"" + std::string(cell) + "\"";
        return false;
    }
    position = static_cast<std::size_t>(letter - 'A');
    return true;
}

}  // namespace

std::string ExportCodes(const dirfile::DialingCodes& codes) {
    std::string csv;
    AppendRow(csv, {std::string(kLetterColumn), std::string(kCodeColumn)});
    for (std::size_t n = 0; n < codes.codes.size(); ++n) {
        AppendRow(csv,
                  {std::string(1, static_cast<char>('A' + n)), TextToCell(codes.codes[n].Text())});
    }
    return csv;
}

std::vector<CellError> ImportCodes(std::string_view csv, dirfile::DialingCodes& codes) {
    Sheet sheet = ReadSheet(csv, {kLetterColumn, kCodeColumn});
    // Only the errors are moved out; the rows must stay in the sheet for PlaceRows and the loop.
    std::vector<CellError> errors = std::move(sheet.errors);
    const auto placed = PlaceRows(sheet, kLetterColumn, ReadLetter, dirfile::kDialingCodeCount,
                                  "more than 10 dialing codes", errors);
    codes = dirfile::DialingCodes{};
    for (std::size_t n = 0; n < sheet.rows.size(); ++n) {
        const SheetRow& row = sheet.rows[n];
        std::string bytes;
        std::string reason;
        // A missing CODE cell skips the conversion and leaves bytes empty, so its code is set to
        // an empty text. A bad cell is reported even when its row got no place.
        if (row.cells[1] &&
            !CellToText(*row.cells[1], dirfile::DialingCode::kCapacity, bytes, reason)) {
            errors.push_back({row.line, std::string(kCodeColumn), reason});
        } else if (placed[n]) {
            codes.codes[*placed[n]].Set(bytes);
        }
    }
    return errors;
}

}  // namespace dircsv
