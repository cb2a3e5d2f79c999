#pragma once
// The list screen: the main window with its rules, the title row, the column header, the ten
// list rows and the legend of the command keys.

#include <cstdint>
#include <optional>

#include "odx/screens/editor.h"
#include "platform/kit/window.h"

namespace odx {

// The main window: the whole screen, framed with double lines, in TextAttr.
kit::WindowStyle MainWindowStyle(const Editor& editor);
constexpr kit::Rect kMainWindowFrame{0, 0, 24, 79};

// The rules across rows 2, 14 and 21, "DIALING DIRECTORY:", "NAME", the column header and
// the legend with its indicators.
void DrawFixedScreen(Editor& editor, kit::Window& main);

// The column header of the current view at row 3, column 33.
void DrawColumnHeader(Editor& editor);

// The ten rows of the page that holds the cursor, the cursor's row in CursorAttr.
void DrawList(Editor& editor);

// The key of the legend's command shown at the cell; 0 when none is.
std::uint16_t LegendKeyAt(int row, int column);

// The list position of the entry whose row is shown at the cell, if one is.
std::optional<int> ListRowAt(const Editor& editor, int row, int column);

// The current file name at row 1 from column 21, in AccentAttr; a name longer than 56
// characters is shown as its drive, "\...\" and its last component.
void ShowFileName(Editor& editor);

// The "ON/OFF" of "F3 Mark ON/OFF": "ON" lit while marking, "OFF" lit with a marked block.
void ShowMarkIndicator(Editor& editor);

}  // namespace odx
