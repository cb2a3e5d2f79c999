/*
 * Splits CSV text into rows that remember the line they start on. The cell readers stop in front
 * of a comma or line end, and ReadRow then takes the comma or ends the line, all of them moving
 * the same position and line count. A faulty row is dropped and the rest of its line skipped, so
 * reading can go on and gather further faults.
 */
#include "dircsv/csv_read.h"

namespace dircsv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Walks the text one row at a time.
class RowReader {
  public:
    explicit RowReader(std::string_view text) : text_(text) {
        if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
            at_ = kByteOrderMark.size();
        }
    }

    bool Done() const { return at_ >= text_.size(); }

    // Reads the row that starts here, up to and past its line end.
    void ReadRow(CsvTable& table) {
        CsvRow row{line_, {}};
        bool more = true;
        while (more) {
            std::string cell;
            // ReadPlain returns nothing and cannot fail, so the comma expression supplies true for
            // it.
            const bool ok = IsQuote() ? ReadQuoted(cell, table) : (ReadPlain(cell), true);
            row.cells.push_back(std::move(cell));
            if (!ok) {
                SkipLine();
                return;
            }
            // A comma always leads to another cell, so a line ending in a comma gets an empty last
            // cell.
            more = Take(',');
        }
        EndLine();
        // With a single cell, quoted_ speaks of that very cell: a line holding just "" is a row, a
        // bare line end is not.
        const bool empty = row.cells.size() == 1 && row.cells[0].empty() && !quoted_;
        if (!empty) {
            table.rows.push_back(std::move(row));
        }
    }

  private:
    bool IsQuote() const { return !Done() && text_[at_] == '"'; }

    bool AtLineEnd() const {
        // CR ends a line only together with LF; a lone CR is ordinary text in an unquoted cell.
        return Done() || text_[at_] == '\n' || text_.substr(at_, 2) == "\r\n";
    }

    bool Take(char c) {
        if (!Done() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void ReadPlain(std::string& cell) {
        quoted_ = false;
        while (!AtLineEnd() && text_[at_] != ',') {
            cell += text_[at_++];
        }
    }

    // False, with the fault recorded, when the quote is not closed or is followed by text.
    bool ReadQuoted(std::string& cell, CsvTable& table) {
        quoted_ = true;
        const std::size_t start = line_;
        ++at_;
        while (true) {
            if (Done()) {
                // By now line_ has counted to the end of the text, so the fault names the line
                // where the quote opened.
                table.faults.push_back({start, "unclosed quote"});
                return false;
            }
            const char c = text_[at_++];
            // Take swallows the second quote of a doubled pair, and one quote is kept; a quote
            // without a partner closes the cell.
            if (c == '"' && !Take('"')) {
                break;
            }
            // Line breaks inside quotes count too, or later rows would report wrong lines.
            line_ += c == '\n' ? 1 : 0;
            cell += c;
        }
        if (!AtLineEnd() && text_[at_] != ',') {
            table.faults.push_back({line_, "text after a closing quote"});
            return false;
        }
        return true;
    }

    void EndLine() {
        Take('\r');
        if (Take('\n')) {
            ++line_;
        }
    }

    void SkipLine() {
        while (!Done() && text_[at_] != '\n') {
            ++at_;
        }
        EndLine();
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    bool quoted_ = false;
};

}  // namespace

CsvTable ReadCsv(std::string_view text) {
    CsvTable table;
    RowReader reader(text);
    while (!reader.Done()) {
        reader.ReadRow(table);
    }
    return table;
}

}  // namespace dircsv
