#pragma once
// The moving selection bar over a column of lines that menus, pick lists and the file list
// share: which line is selected, which line is at the top when there are more lines than
// rows, the movement keys, and the drawing.

#include <cstdint>
#include <functional>
#include <string>

#include <vector>

#include "platform/kit/rect.h"
#include "platform/pc/mouse.h"
#include "platform/pc/screen.h"

namespace kit {

class BarList {
  public:
    struct Look {
        int indent = 0;     // blanks before each line's text
        int bar_width = 0;  // columns of the bar from the left; 0: the area's width
        uint8_t text_attribute = 0x07;
        uint8_t bar_attribute = 0x70;
    };

    // `area` is where the lines stand (a window's inside), one line per row.
    BarList(const Rect& area, int count, Look look);

    int selected() const { return selected_; }
    int top() const { return top_; }
    // Selects a line and scrolls it into view.
    void Select(int index);
    // Up, Down (both going round), PgUp, PgDn, Home and End; false for any other key.
    bool Move(uint16_t key);

    // The mouse as keys: the wheel is Up and Down; a left press on a line moves the bar there
    // with Up and Down, and then gives Enter when `click_chooses` or when it completes a
    // double-click; a left press outside the area is Esc when `outside_is_esc`.
    struct MouseRules {
        bool click_chooses = false;
        bool outside_is_esc = false;
    };
    std::vector<uint16_t> KeysFor(const pc::MouseEvent& event, pc::DoubleClick& clicks,
                                  int64_t tick, MouseRules rules) const;

    // Draws the visible lines; `line` gives the text of line i.
    void Draw(pc::Screen& screen, const std::function<std::string(int)>& line) const;

  private:
    Rect area_;
    int count_;
    Look look_;
    int selected_ = 0;
    int top_ = 0;
};

}  // namespace kit
