/*
 * Draws the list screen at fixed rows and columns, and maps clicked cells back to what is drawn
 * there. DrawFixedScreen puts up the rules, titles, legend and indicators; DrawList and the Show
 * functions redraw the parts that change. LegendKeyAt searches the table that DrawLegend draws
 * from, and ListRowAt uses the same row constants and PageStart as DrawList, so a layout change
 * must keep each pair in step. The mark indicator recolours cells of the legend's own text, so the
 * legend has to be drawn before it.
 */
#include "odx/screens/list_screen.h"

#include <array>
#include <optional>
#include <string_view>

#include "odx/core/fit_text.h"
#include "odx/core/list_rows.h"
#include "odx/core/movement.h"
#include "odx/screens/quiet_mode.h"

namespace odx {
namespace {

constexpr int kTitleRow = 1;
constexpr int kFileNameColumn = 21;
constexpr int kFileNameThreshold = 56;
constexpr int kHeaderRow = 3;
constexpr int kHeaderColumn = 33;
constexpr int kFirstListRow = 4;
constexpr int kListColumn = 2;
constexpr int kMarkIndicatorRow = 15;
// These follow from the legend item "F3 Mark ON/OFF" at column 42: "ON" is at offset 8, so 42 + 8
// = 50, and "OFF" at offset 11, so 53. If that item moves, both must move with it.
constexpr int kMarkOnColumn = 50;   // "ON" of "ON/OFF"
constexpr int kMarkOffColumn = 53;  // "OFF"

struct LegendItem {
    int row;
    int column;
    std::string_view text;
    int keyLength;      // the key name at the start of the text
    std::uint16_t key;  // the key that a click on the item stands for; 0: none
};

// Each nonzero key here is also bound in kBindings of key_table.cpp, so a command that gets
// another key there needs its item changed too.
constexpr std::array<LegendItem, 24> kLegend = {{
    {15, 3, "PgUp Scroll Up", 4, 0x4900},    {15, 21, "Enter Edit Entry", 5, 0x1C0D},
    {15, 42, "F3 Mark ON/OFF", 2, 0x3D00},   {15, 60, "L Print Directory", 1, 0x264C},
    {16, 3, "PgDn Scroll Down", 4, 0x5100},  {16, 21, "A Add Entry", 1, 0x1E41},
    {16, 42, "C Clear Marks", 1, 0x2E43},    {16, 60, "D Dialing Codes", 1, 0x2044},
    {17, 3, "Home First Page", 4, 0x4700},   {17, 21, "E Erase Entry(s)", 1, 0x1245},
    {17, 42, "M Move Entry(s)", 1, 0x324D},  {17, 60, "X Exchange Dir", 1, 0x2D58},
    {18, 3, "End Last Page", 3, 0x4F00},     {18, 21, "Del Delete Entry(s)", 3, 0x5300},
    {18, 42, "P Pack Block", 1, 0x1950},     {18, 60, "T Toggle Display", 1, 0x1454},
    {19, 3, "\x18/\x19 Select Entry", 3, 0}, {19, 21, "Ins Insert Entry", 3, 0x5200},
    {19, 42, "F/N Find/Next", 3, 0x2146},    {19, 60, "S Sort Directory", 1, 0x1F53},
    {20, 3, "Esc Exit", 3, 0x011B},          {20, 21, "G Goto Entry", 1, 0x2247},
    {20, 42, "Q Quiet Mode", 1, 0x1051},     {20, 60, "J Jump to DOS", 1, 0x244A},
}};

// "F/N Find/Next": the N and "Next" stand for N.
constexpr std::uint16_t kFindNextKey = 0x314E;

void DrawLegend(Editor& editor) {
    pc::Screen& screen = editor.kit.screen();
    for (const LegendItem& item : kLegend) {
        screen.Write(item.row, item.column, item.text, editor.colours.TextAttr);
        screen.Paint(item.row, item.column, item.keyLength, editor.colours.AccentAttr);
    }
}

}  // namespace

kit::WindowStyle MainWindowStyle(const Editor& editor) {
    return {kit::Border::Double, editor.colours.TextAttr, editor.colours.TextAttr};
}

void DrawFixedScreen(Editor& editor, kit::Window& main) {
    const Colours& colours = editor.colours;
    // Rule takes a row counted from inside the frame, so the frame's top and its border line are
    // taken off: screen row 2 becomes 2 - 0 - 1 = 1.
    for (int row : {2, 14, 21}) {
        main.Rule(row - kMainWindowFrame.top - 1, kit::Border::Single, colours.TextAttr);
    }
    pc::Screen& screen = editor.kit.screen();
    screen.Write(kTitleRow, 2, "DIALING DIRECTORY:", colours.TextAttr);
    screen.Write(kHeaderRow, 7, "NAME", colours.AccentAttr);
    DrawColumnHeader(editor);
    DrawLegend(editor);
    ShowMarkIndicator(editor);
    ShowQuietIndicator(editor);
}

void DrawColumnHeader(Editor& editor) {
    editor.kit.screen().Write(kHeaderRow, kHeaderColumn, ColumnHeader(editor.state.view),
                              editor.colours.AccentAttr);
}

std::uint16_t LegendKeyAt(int row, int column) {
    for (const LegendItem& item : kLegend) {
        const int offset = column - item.column;
        if (row == item.row && offset >= 0 && offset < static_cast<int>(item.text.size())) {
            // In "F/N Find/Next" the N is at offset 2 and "Next" starts at offset 9, so those
            // cells give N; the rest of the item, slashes included, gives F.
            const bool next = item.key == 0x2146 && (offset == 2 || offset >= 9);
            return next ? kFindNextKey : item.key;
        }
    }
    return 0;
}

std::optional<int> ListRowAt(const Editor& editor, int row, int column) {
    if (row < kFirstListRow || row >= kFirstListRow + kPageSize || column < kListColumn ||
        column >= kListColumn + kRowWidth) {
        return std::nullopt;
    }
    // A click on screen row 6 is the third row of the page, so it gives PageStart + 6 - 4, the
    // page's first index plus 2.
    return PageStart(editor.state.CursorIndex) + row - kFirstListRow;
}

void DrawList(Editor& editor) {
    const EditorState& state = editor.state;
    // The page shown follows from CursorIndex alone, so there is no scroll position to keep in
    // step with the cursor.
    const int first = PageStart(state.CursorIndex);
    for (int row = 0; row < kPageSize; ++row) {
        const int index = first + row;
        const std::uint8_t attribute =
            index == state.CursorIndex ? editor.colours.CursorAttr : editor.colours.TextAttr;
        editor.kit.screen().Write(
            kFirstListRow + row, kListColumn,
            ListRow(editor.image.Entry(index), index, ShowsBlockMark(state, index), state.view),
            attribute);
    }
}

void ShowFileName(Editor& editor) {
    // The name may fill columns 21 to 78, just short of the frame's right edge: 79 - 21 = 58
    // cells.
    const int room = kMainWindowFrame.right - kFileNameColumn;
    pc::Screen& screen = editor.kit.screen();
    // Blanks the whole field first, or a shorter name would leave the tail of the previous one
    // behind.
    screen.Write(kTitleRow, kFileNameColumn, std::string(room, ' '), editor.colours.TextAttr);
    screen.Write(kTitleRow, kFileNameColumn,
                 AbbreviatePath(editor.state.currentFileName, kFileNameThreshold, room),
                 editor.colours.AccentAttr);
}

void ShowMarkIndicator(Editor& editor) {
    pc::Screen& screen = editor.kit.screen();
    const Colours& colours = editor.colours;
    // Puts all six cells of "ON/OFF" back to TextAttr first, which removes the highlight of the
    // previous state; with no block marked, nothing more is lit.
    screen.Paint(kMarkIndicatorRow, kMarkOnColumn, 6, colours.TextAttr);
    if (editor.state.MarkState == MarkState::Marking) {
        screen.Paint(kMarkIndicatorRow, kMarkOnColumn, 2, colours.AccentAttr);
    } else if (editor.state.MarkState == MarkState::Marked) {
        screen.Paint(kMarkIndicatorRow, kMarkOffColumn, 3, colours.AccentAttr);
    }
}

}  // namespace odx
