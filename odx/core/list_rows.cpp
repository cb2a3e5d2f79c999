/*
 * Builds each row as a string of spaces and writes the fields over it at fixed columns. ListRow
 * puts in the block mark, number and name, then hands the row to the column writer of the chosen
 * view. Those writers place text through Put, which cuts what would run past the right edge.
 * ColumnHeader's texts are spaced by hand to match these columns, so a column that moves needs its
 * header moved too.
 */
#include "odx/core/list_rows.h"

#include <cstdio>

#include "odx/core/code_texts.h"

namespace odx {
namespace {

// Positions within the row.
constexpr int kNumberEnd = 3;
constexpr int kName = 5;
// A name ending in End is the last column of right-aligned text; the others are where a text
// starts or a single character stands.
constexpr int kPhoneEnd = 50;
constexpr int kBaudEnd = 57;
constexpr int kParity = 59;
constexpr int kDataBits = 60;
constexpr int kStopBits = 61;
constexpr int kDuplex = 63;
constexpr int kPort = 65;
constexpr int kScript = 68;
// The positions of the other two views reuse the columns above, as a row holds one view at a time.
constexpr int kTotalCallsEnd = 35;
constexpr int kLastCall = 39;
constexpr int kTerminal = 50;
constexpr int kProtocol = 61;
constexpr int kModeEnd = 40;
constexpr int kMacroFile = 44;
constexpr int kKeyboardFile = 55;
constexpr int kNoteFile = 66;

void Put(std::string& row, int at, std::string_view text) {
    // Cut first, so that the replacement is as long as what it covers and the row keeps its width:
    // a script at 68 gets at most 76 - 68 = 8 characters. `at` must lie within the row.
    text = text.substr(0, row.size() - static_cast<std::size_t>(at));
    row.replace(static_cast<std::size_t>(at), text.size(), text);
}

void PutRight(std::string& row, int end, std::string_view text) {
    // `end` is inclusive: "2400" ending at 57 starts at 57 + 1 - 4 = 54. The text may have at most
    // end + 1 characters.
    Put(row, end + 1 - static_cast<int>(text.size()), text);
}

void PutNumber(std::string& row, int end, int number) {
    // Room for the longest int, "-2147483648", and its NUL.
    char digits[12];
    std::snprintf(digits, sizeof digits, "%d", number);
    PutRight(row, end, digits);
}

void PutLineColumns(std::string& row, const dirfile::DirectoryEntry& entry) {
    PutRight(row, kPhoneEnd, entry.PhoneNumber.Text());
    PutRight(row, kBaudEnd, BaudText(entry.BaudRate));
    row[kParity] = ParityLetter(entry.Parity);
    row[kDataBits] = DigitOf(entry.DataBits);
    row[kStopBits] = DigitOf(entry.StopBits);
    row[kDuplex] = DuplexLetter(entry.Duplex);
    row[kPort] = PortCharacter(entry.Port);
    Put(row, kScript, entry.Script.Text());
}

void PutCallsColumns(std::string& row, const dirfile::DirectoryEntry& entry) {
    PutNumber(row, kTotalCallsEnd, entry.TotalCalls);
    Put(row, kLastCall, entry.LastCallDate.Text());
    Put(row, kTerminal, TerminalName(entry.Emulation));
    Put(row, kProtocol, ProtocolName(entry.Protocol));
}

void PutFilesColumns(std::string& row, const dirfile::DirectoryEntry& entry) {
    PutRight(row, kModeEnd, ModeName(entry.Mode));
    Put(row, kMacroFile, entry.MacroFile.Text());
    Put(row, kKeyboardFile, entry.KeyboardFile.Text());
    Put(row, kNoteFile, entry.NoteFile.Text());
}

}  // namespace

std::string_view ColumnHeader(ListView view) {
    switch (view) {
        case ListView::ViewCalls:
            return "TOTAL   LAST CALL  TERMINAL   PROTOCOL      ";
        case ListView::ViewFiles:
            return "      MODE   META FILE  KBD FILE   NOTE FILE";
        case ListView::ViewLine:
            break;
    }
    return "              NUMBER   BAUD PDS D P  SCRIPT   ";
}

ListView NextView(ListView view) {
    switch (view) {
        case ListView::ViewLine:
            return ListView::ViewCalls;
        case ListView::ViewCalls:
            return ListView::ViewFiles;
        case ListView::ViewFiles:
            break;
    }
    return ListView::ViewLine;
}

bool ShowsBlockMark(const EditorState& state, int index) {
    // The state has to be tested as well: without a block both ends rest on the cursor, whose
    // entry would otherwise show the mark.
    return state.MarkState != MarkState::NoBlock && index >= state.BlockStart &&
           index <= state.BlockEnd;
}

std::string ListRow(const dirfile::DirectoryEntry& entry, int index, bool marked, ListView view) {
    std::string row(kRowWidth, ' ');
    if (marked) {
        row[0] = kBlockMark;
    }
    PutNumber(row, kNumberEnd, index + 1);
    Put(row, kName, entry.Name.Text());
    switch (view) {
        case ListView::ViewLine:
            PutLineColumns(row, entry);
            break;
        case ListView::ViewCalls:
            PutCallsColumns(row, entry);
            break;
        case ListView::ViewFiles:
            PutFilesColumns(row, entry);
            break;
    }
    return row;
}

}  // namespace odx
