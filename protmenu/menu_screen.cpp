#include "protmenu/menu_screen.h"

#include <string>

#include "protmenu/text_writer.h"

namespace protmenu {
namespace {

constexpr int kRowsPerColumn = 19;

void DrawHeadingAndCommands(TextWriter& out, const MenuView& view) {
    out.GoTo(34, 1);
    out.Write("PROTOCOL MENU");
    out.GoTo(37, 2);
    out.Write("Page:  " + std::to_string(view.page + 1) + " ");
    out.GoTo(10, 23);
    out.Write("1 - Shell to DOS");
    out.GoTo(37, 23);
    out.Write(view.beep ? "Beep ON " : "Beep OFF");
    out.GoTo(56, 23);
    out.Write("q - Quit");
}

void DrawEntries(TextWriter& out, const std::vector<MenuRecord>& entries) {
    for (int position = 0; position < static_cast<int>(entries.size()); ++position) {
        if (position < kRowsPerColumn) {
            out.GoTo(15, position + 3);
        } else {
            out.GoTo(45, position - 16);
        }
        const MenuRecord& entry = entries[static_cast<std::size_t>(position)];
        out.Write(std::string(1, static_cast<char>(entry.key)) + " - " + entry.name);
    }
}

}  // namespace

void DrawMenu(pc::Screen& screen, const Colours& colours, const MenuView& view) {
    TextWriter out(screen, colours.cyan);
    out.Clear();
    DrawHeadingAndCommands(out, view);
    out.SetAttribute(colours.brightCyan);
    out.GoTo(15, 25);
    out.Write("SPACE - Toggle BEEP               ESC - Swap pages");
    out.SetAttribute(colours.normal);
    DrawEntries(out, view.entries);
    out.GoTo(30, 24);
    out.Write("Enter your choice:  ");
}

}  // namespace protmenu
