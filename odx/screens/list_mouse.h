#pragma once
// The mouse on the list screen, as the keys it stands for: a click on an entry's row moves the
// cursor there with the cursor keys (so marking stretches the block as they do), a double-click
// is then Enter, the wheel is Up and Down, and a click on a command of the legend is its key.

#include <cstdint>
#include <vector>

#include "odx/screens/editor.h"
#include "platform/pc/mouse.h"

namespace odx {

class ListMouse {
  public:
    explicit ListMouse(Editor& editor) : editor_(editor) {}

    // The keys for `event` while the list screen waits for a command (`at_list`); none
    // elsewhere.
    std::vector<std::uint16_t> KeysFor(const pc::MouseEvent& event);

    bool at_list = false;

  private:
    Editor& editor_;
    pc::DoubleClick clicks_;
};

}  // namespace odx
