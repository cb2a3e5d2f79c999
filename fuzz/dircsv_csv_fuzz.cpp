// dircsv's CSV reader from any bytes, and its writer from any directory. Whatever the CSV, the
// reader ends with rows or errors on lines that exist; a CSV that imports without errors
// exports and imports again to the same entries and codes; the rows of any CSV written back
// read back the same; and the entries and codes of any directory whose texts end in NULs come
// back byte for byte.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dircsv/codes_csv.h"
#include "dircsv/columns.h"
#include "dircsv/csv_read.h"
#include "dircsv/csv_write.h"
#include "dircsv/entries_csv.h"
#include "dircsv/tests/random_directory.h"
#include "dirfile/directory.h"
#include "fuzz/check.h"

namespace {

using fuzz::Check;

void CheckLines(std::string_view csv, const std::vector<dircsv::CellError>& errors) {
    const std::size_t lines = 1 + std::count(csv.begin(), csv.end(), '\n');
    for (const dircsv::CellError& error : errors) {
        Check(error.line >= 1 && error.line <= lines, "an error names a line of the file");
        Check(!error.reason.empty(), "an error gives its reason");
    }
}

void CheckRowsWrittenBack(std::string_view csv) {
    const dircsv::CsvTable table = dircsv::ReadCsv(csv);
    if (!table.faults.empty()) {
        return;
    }
    std::string again =
        "\xEF\xBB\xBF";  // spreadsheets' mark, so that a first cell may begin with one
    for (const dircsv::CsvRow& row : table.rows) {
        dircsv::AppendRow(again, row.cells);
    }
    const dircsv::CsvTable reread = dircsv::ReadCsv(again);
    Check(reread.faults.empty(), "written rows are CSV");
    Check(reread.rows.size() == table.rows.size(), "written rows read back as many");
    for (std::size_t n = 0; n < reread.rows.size(); ++n) {
        Check(reread.rows[n].cells == table.rows[n].cells, "written rows read back the same");
    }
}

// The entries as an export without --all and an import give them back: blank entries as the
// blank entry. (Exports of all 200 entries cost every run hundreds of rows; the tests make them.)
dircsv::Entries BlanksCleared(dircsv::Entries entries) {
    for (dirfile::DirectoryEntry& entry : entries) {
        if (dirfile::IsBlank(entry)) {
            entry = dircsv::BlankEntry();
        }
    }
    return entries;
}

void CheckEntriesComeBack(const dircsv::Entries& entries) {
    dircsv::Entries again;
    Check(dircsv::ImportEntries(dircsv::ExportEntries(entries, false), again).empty(),
          "exported entries import");
    Check(again == BlanksCleared(entries), "exported entries import to the same");
}

void CheckEntriesImport(std::string_view csv) {
    dircsv::Entries entries;
    const auto errors = dircsv::ImportEntries(csv, entries);
    CheckLines(csv, errors);
    if (errors.empty()) {
        CheckEntriesComeBack(entries);
    }
}

void CheckCodesImport(std::string_view csv) {
    dirfile::DialingCodes codes;
    const auto errors = dircsv::ImportCodes(csv, codes);
    CheckLines(csv, errors);
    if (errors.empty()) {
        dirfile::DialingCodes again;
        Check(dircsv::ImportCodes(dircsv::ExportCodes(codes), again).empty(),
              "exported codes import");
        Check(again == codes, "imported codes export and import to the same");
    }
}

// The entries of a directory are written and read one by one, so a few of them from each input
// try the round trip as well as all 200 would, and far faster.
constexpr std::size_t kRoundTripEntries = 8;

// The first entries that the input covers, and the codes, of any directory whose texts end in
// NULs come back byte for byte.
void CheckRoundTrip(std::string_view input) {
    const dirfile::DialingDirectory directory = dircsv::testing::DirectoryFrom(input);
    const std::size_t covered =
        input.size() <= dirfile::kHeaderSize
            ? 1
            : std::min(kRoundTripEntries,
                       (input.size() - dirfile::kHeaderSize + dirfile::kEntrySize - 1) /
                           dirfile::kEntrySize);
    dircsv::Entries entries;
    entries.fill(dircsv::BlankEntry());
    std::copy_n(directory.entries.begin(), covered, entries.begin());
    CheckEntriesComeBack(entries);
    dirfile::DialingCodes codes;
    Check(dircsv::ImportCodes(dircsv::ExportCodes(directory.codes), codes).empty(),
          "every directory's codes import");
    Check(codes == directory.codes, "a directory's codes come back byte for byte");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Both tables stand on one reader: an input of odd length is read as dialing codes.
    if (size % 2 == 1) {
        CheckCodesImport(input);
    } else {
        CheckEntriesImport(input);
    }
    CheckRowsWrittenBack(input);
    CheckRoundTrip(input);
    return 0;
}
