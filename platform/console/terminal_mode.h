#pragma once
// Terminal input modes for the time of one read; the old mode comes back when the object goes,
// and also when a signal ends the program meanwhile. A stop (Ctrl-Z) gives the shell the old
// mode, and the mode is set again when the program is continued.

#include <termios.h>

namespace console {

class TerminalMode {
  public:
    enum class Kind {
        Keys,   // one key at a time, not echoed
        Lines,  // whole lines, echoed, with the terminal's line editing
    };
    TerminalMode(int fd, Kind kind);
    ~TerminalMode();
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;

  private:
    int fd_;
    bool changed_ = false;
    termios saved_{};
};

}  // namespace console
