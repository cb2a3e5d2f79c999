#pragma once
// Context help: a help file of numbered categories and the window that shows one.
//
// Help file format (plain text, CP437, CR LF or LF line ends):
//
//   Anything before the first category line is a comment.
//   [1] List screen
//   The text of category 1, shown line by line as it stands.
//
//   [20] Saving
//   Text of category 20 ...
//
// A line that starts with "[" followed by a number and "]" begins the category of that
// number (1 to 65535); the rest of that line, without its leading blanks, is the category's
// title, shown on the help window's top border (it may be empty). The lines up to the next
// category line are its text; blank lines at its end are dropped. A text line that must
// itself begin with "[" followed by a digit is written with a doubled "[[".

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/frame.h"
#include "platform/kit/rect.h"

namespace kit {

struct HelpTopic {
    std::string title;
    std::vector<std::string> lines;
};

class HelpFile {
  public:
    HelpFile() = default;
    // Reads the format above; it cannot fail (text before the first category is a comment).
    static HelpFile Parse(std::string_view text);
    // Reads a file by its Linux path; false when it cannot be read.
    static bool Load(const std::string& path, HelpFile* file);

    // The topic of a category; nullptr when the file has none.
    const HelpTopic* Find(int category) const;

  private:
    std::map<int, HelpTopic> topics_;
};

struct HelpStyle {
    Rect frame{3, 8, 21, 71};
    Border border = Border::Double;
    uint8_t frame_attribute = 0x1E;
    uint8_t text_attribute = 0x1F;
    uint8_t title_attribute = 0x1E;
    bool shadow = false;
};

class Kit;

// Shows the topic (or a short notice when there is none) in a window of the style, scrolled
// with Up, Down, PgUp, PgDn, Home and End, until Esc, Enter or the help key closes it.
void ShowHelpWindow(Kit& kit, const HelpTopic* topic, const HelpStyle& style, uint16_t help_key);

}  // namespace kit
