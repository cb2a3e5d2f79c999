#include "odx/screens/list_screen.h"

#include <array>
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
constexpr int kMarkOnColumn = 50;   // "ON" of "ON/OFF"
constexpr int kMarkOffColumn = 53;  // "OFF"

struct LegendItem {
    int row;
    int column;
    std::string_view text;
    int keyLength;  // the key name at the start of the text
};

constexpr std::array<LegendItem, 24> kLegend = {{
    {15, 3, "PgUp Scroll Up", 4},
    {15, 21, "Enter Edit Entry", 5},
    {15, 42, "F3 Mark ON/OFF", 2},
    {15, 60, "L Print Directory", 1},
    {16, 3, "PgDn Scroll Down", 4},
    {16, 21, "A Add Entry", 1},
    {16, 42, "C Clear Marks", 1},
    {16, 60, "D Dialing Codes", 1},
    {17, 3, "Home First Page", 4},
    {17, 21, "E Erase Entry(s)", 1},
    {17, 42, "M Move Entry(s)", 1},
    {17, 60, "X Exchange Dir", 1},
    {18, 3, "End Last Page", 3},
    {18, 21, "Del Delete Entry(s)", 3},
    {18, 42, "P Pack Block", 1},
    {18, 60, "T Toggle Display", 1},
    {19, 3, "\x18/\x19 Select Entry", 3},
    {19, 21, "Ins Insert Entry", 3},
    {19, 42, "F/N Find/Next", 3},
    {19, 60, "S Sort Directory", 1},
    {20, 3, "Esc Exit", 3},
    {20, 21, "G Goto Entry", 1},
    {20, 42, "Q Quiet Mode", 1},
    {20, 60, "J Jump to DOS", 1},
}};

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

void DrawList(Editor& editor) {
    const EditorState& state = editor.state;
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
    const int room = kMainWindowFrame.right - kFileNameColumn;
    pc::Screen& screen = editor.kit.screen();
    screen.Write(kTitleRow, kFileNameColumn, std::string(room, ' '), editor.colours.TextAttr);
    screen.Write(kTitleRow, kFileNameColumn,
                 AbbreviatePath(editor.state.currentFileName, kFileNameThreshold, room),
                 editor.colours.AccentAttr);
}

void ShowMarkIndicator(Editor& editor) {
    pc::Screen& screen = editor.kit.screen();
    const Colours& colours = editor.colours;
    screen.Paint(kMarkIndicatorRow, kMarkOnColumn, 6, colours.TextAttr);
    if (editor.state.MarkState == MarkState::Marking) {
        screen.Paint(kMarkIndicatorRow, kMarkOnColumn, 2, colours.AccentAttr);
    } else if (editor.state.MarkState == MarkState::Marked) {
        screen.Paint(kMarkIndicatorRow, kMarkOffColumn, 3, colours.AccentAttr);
    }
}

}  // namespace odx
