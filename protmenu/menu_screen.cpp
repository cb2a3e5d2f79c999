/*
 * Draws the menu and turns a click back into a key. Both go through the same spots, built from the
 * view by CommandSpots and EntrySpot, so the clickable cells are those of the drawn text. For
 * that, MenuKeyAt needs the view that DrawMenu was last given.
 */
#include "protmenu/menu_screen.h"

#include <string>

#include "protmenu/menu_keys.h"
#include "protmenu/text_writer.h"

namespace protmenu {
namespace {

constexpr int kRowsPerColumn = 19;

// A text at a column and row counted from 1, and the key that a click on it stands for.
struct Spot {
    int column;
    int row;
    std::string text;
    std::uint8_t key;
};

// Positions 0 to 18 fill rows 3 to 21 of the left column and 19 to 37 the same rows of the right
// one: 19 - 16 = 3. `position` must be below the number of entries.
Spot EntrySpot(const std::vector<MenuRecord>& entries, int position) {
    const MenuRecord& entry = entries[static_cast<std::size_t>(position)];
    const std::string text = std::string(1, static_cast<char>(entry.key)) + " - " + entry.name;
    if (position < kRowsPerColumn) {
        return {15, position + 3, text, entry.key};
    }
    return {45, position - 16, text, entry.key};
}

// The commands at the foot, "SPACE - Toggle BEEP" and "ESC - Swap pages" last.
std::vector<Spot> CommandSpots(const MenuView& view) {
    // The order matters: the first three are drawn with the heading, and DrawMenu takes the last
    // two by index 3 and 4.
    return {{10, 23, "1 - Shell to DOS", kShellKey},
            {37, 23, view.beep ? "Beep ON " : "Beep OFF", kBeepKey},
            {56, 23, "q - Quit", kQuitKey},
            {15, 25, "SPACE - Toggle BEEP", kBeepKey},
            {49, 25, "ESC - Swap pages", kPageKey}};
}

void Draw(TextWriter& out, const Spot& spot) {
    out.GoTo(spot.column, spot.row);
    out.Write(spot.text);
}

void DrawHeadingAndCommands(TextWriter& out, const MenuView& view) {
    out.GoTo(34, 1);
    out.Write("PROTOCOL MENU");
    out.GoTo(37, 2);
    out.Write("Page:  " + std::to_string(view.page + 1) + " ");
    const std::vector<Spot> commands = CommandSpots(view);
    for (int i = 0; i < 3; ++i) {
        Draw(out, commands[static_cast<std::size_t>(i)]);
    }
}

void DrawEntries(TextWriter& out, const std::vector<MenuRecord>& entries) {
    for (int position = 0; position < static_cast<int>(entries.size()); ++position) {
        Draw(out, EntrySpot(entries, position));
    }
}

// Cells count from 0 and spots from 1: a click at row 2, column 14 has offset 0 and hits the first
// entry's key.
bool Hits(const Spot& spot, int row, int column) {
    const int offset = column + 1 - spot.column;
    return row + 1 == spot.row && offset >= 0 && offset < static_cast<int>(spot.text.size());
}

}  // namespace

void DrawMenu(pc::Screen& screen, const Colours& colours, const MenuView& view) {
    TextWriter out(screen, colours.cyan);
    out.Clear();
    DrawHeadingAndCommands(out, view);
    out.SetAttribute(colours.brightCyan);
    const std::vector<Spot> commands = CommandSpots(view);
    Draw(out, commands[3]);
    // The blanks run on from the text before, columns 34 to 48, up to where the ESC text starts.
    out.Write(std::string(15, ' '));
    Draw(out, commands[4]);
    out.SetAttribute(colours.normal);
    DrawEntries(out, view.entries);
    // Written last, so that the cursor is left after the question.
    out.GoTo(30, 24);
    out.Write("Enter your choice:  ");
}

std::uint8_t MenuKeyAt(const MenuView& view, int row, int column) {
    for (const Spot& spot : CommandSpots(view)) {
        if (Hits(spot, row, column)) {
            return spot.key;
        }
    }
    for (int position = 0; position < static_cast<int>(view.entries.size()); ++position) {
        const Spot spot = EntrySpot(view.entries, position);
        if (Hits(spot, row, column)) {
            return spot.key;
        }
    }
    return 0;
}

}  // namespace protmenu
