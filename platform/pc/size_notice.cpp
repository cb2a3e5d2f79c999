/*
 * Decides from the terminal's size whether the notice is up, and composes its lines afresh from
 * the size last given to Resize.
 */
#include "platform/pc/size_notice.h"

#include <sstream>

#include "platform/pc/screen.h"

namespace pc {
namespace {

// Below this width the notice has its short wording.
constexpr int kShortBelow = 40;

std::string Wording(int rows, int columns) {
    const std::string size = std::to_string(columns) + " x " + std::to_string(rows);
    if (columns < kShortBelow) {
        return "Needs 80 x 25, not " + size + ".";
    }
    return "This program needs an 80 x 25 terminal; this one is " + size + ".";
}

// Words onto lines of `width`; a word longer than a line is cut.
std::vector<std::string> Wrap(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    std::string line;
    const auto limit = static_cast<size_t>(width);
    while (words >> word) {
        // The 1 is the joining space: at width 10, "Needs 80 x" just fits and "25," starts the
        // next line.
        if (!line.empty() && line.size() + 1 + word.size() > limit) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word.substr(0, limit);
    }
    lines.push_back(line);
    return lines;
}

}  // namespace

bool SizeNotice::Resize(int rows, int columns) {
    const bool was_up = up_;
    rows_ = rows;
    columns_ = columns;
    up_ = rows < kRows || columns < kColumns;
    // True only on the change from down to up, so a resize from one small size to another returns
    // false.
    return up_ && !was_up;
}

void SizeNotice::DropKey(Speaker& speaker) const {
    if (!quiet_) {
        speaker.Tone(kBeepHz, kBeepLength);
    }
}

std::vector<std::string> SizeNotice::Lines() const {
    // Before the first Resize both are 0; returning here also keeps a width below 1 out of Wrap.
    if (rows_ < 1 || columns_ < 1) {
        return {};
    }
    std::vector<std::string> lines = Wrap(Wording(rows_, columns_), columns_);
    if (static_cast<int>(lines.size()) > rows_) {
        // Lines that do not fit the height are dropped from the end.
        lines.resize(static_cast<size_t>(rows_));
    }
    return lines;
}

}  // namespace pc
