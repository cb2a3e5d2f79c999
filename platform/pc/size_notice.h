#pragma once
// The size notice: a terminal smaller than the screen (80 x 25) shows only a notice of its
// size, fitted to its width, until it is resized. While the notice is up no key reaches the
// program: each key typed is dropped with a short beep (none while the program is quiet, as
// odx in its quiet mode), and keys typed ahead are dropped when it goes up. Once the terminal
// is large enough the screen comes back as it was. Both back ends follow these rules.

#include <chrono>
#include <string>
#include <vector>

#include "platform/pc/speaker.h"

namespace pc {

class SizeNotice {
  public:
    // The terminal's size in rows and columns; true when the notice has just gone up.
    bool Resize(int rows, int columns);
    bool up() const { return up_; }

    // The program makes no sound: dropped keys give no beep.
    void SetQuiet(bool quiet) { quiet_ = quiet; }
    // A key that came while the notice is up is dropped: this beeps unless quiet.
    void DropKey(Speaker& speaker) const;

    // The notice's lines, each at most the terminal's width, no more than its rows.
    std::vector<std::string> Lines() const;

    static constexpr int kBeepHz = 440;
    static constexpr std::chrono::milliseconds kBeepLength{0};

  private:
    int rows_ = 0;
    int columns_ = 0;
    bool up_ = false;
    bool quiet_ = false;
};

}  // namespace pc
