/*
 * Loads the terminfo entry for a type just long enough to read two capabilities, then turns the
 * answer into a refusal or an empty string.
 */
#include "platform/pc/terminal_type.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

namespace pc {

std::string TerminalTypeRefusal(const std::string& type, int fd) {
    int status = 0;
    if (setupterm(type.c_str(), fd, &status) != OK) {
        return "TERM=" + type + " is an unknown terminal type";
    }
    const char* move = tigetstr("cup");
    // tigetstr returns null for an absent capability, -1 for a non-string one.
    const bool places_cursor = move != nullptr && move != reinterpret_cast<char*>(-1);
    const bool hardcopy = tigetflag("hc") > 0;
    del_curterm(cur_term);
    if (!places_cursor || hardcopy) {
        return "TERM=" + type + " cannot place the cursor; a full-screen terminal is needed";
    }
    return {};
}

}  // namespace pc
