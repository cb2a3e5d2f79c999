/*
 * Turns help text into numbered topics and shows one of them in a scrolling window. Parse splits
 * the text into lines and CategoryLine decides which of them open a topic; the lines after it
 * collect there until the next one. ShowHelpWindow then loops over drawing the visible lines and
 * reading a key, with top as the first line shown.
 */
#include "platform/kit/help.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/kit/kit.h"
#include "platform/kit/window.h"
#include "platform/pc/keys.h"

namespace kit {
namespace {

// The category number of a line "[N] title", with the title; -1 for any other line.
int CategoryLine(std::string_view line, std::string* title) {
    // The digit test also turns away "[[", so an escaped line counts as text.
    if (line.size() < 3 || line[0] != '[' || line[1] < '0' || line[1] > '9') {
        return -1;
    }
    size_t close = line.find(']');
    // At most five digits fit before a "]" at index 6, as in "[65535]", so the number below cannot
    // overflow an int; "[65536]" gets this far and fails the range check.
    if (close == std::string_view::npos || close > 6) {
        return -1;
    }
    int number = 0;
    for (size_t i = 1; i < close; ++i) {
        if (line[i] < '0' || line[i] > '9') {
            return -1;
        }
        number = number * 10 + (line[i] - '0');
    }
    if (number < 1 || number > 65535) {
        return -1;
    }
    std::string_view rest = line.substr(close + 1);
    // When only blanks follow the bracket the search gives npos, and the min cuts that to the
    // whole rest, leaving an empty title.
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    *title = std::string(rest);
    return number;
}

// Lines that are empty or hold only spaces go from the end; blank lines between text stay.
void DropTrailingBlankLines(HelpTopic& topic) {
    while (!topic.lines.empty() && topic.lines.back().find_first_not_of(' ') == std::string::npos) {
        topic.lines.pop_back();
    }
}

}  // namespace

HelpFile HelpFile::Parse(std::string_view text) {
    HelpFile file;
    // Points into the map, whose elements stay in place as others are added. While it is null,
    // lines are dropped as the leading comment.
    HelpTopic* current = nullptr;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a final line feed the last line takes all that remains; with one, no extra empty
        // line follows.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        std::string title;
        int category = CategoryLine(line, &title);
        if (category > 0) {
            // A number that occurs twice starts afresh, so the later topic replaces the earlier
            // one.
            current = &file.topics_[category];
            *current = HelpTopic{title, {}};
        } else if (current != nullptr) {
            // Just one bracket is removed: "[[1] Disk" becomes the text line "[1] Disk".
            if (line.starts_with("[[")) {
                line.remove_prefix(1);
            }
            current->lines.emplace_back(line);
        }
    }
    for (auto& [number, topic] : file.topics_) {
        DropTrailingBlankLines(topic);
    }
    return file;
}

bool HelpFile::Load(const std::string& path, HelpFile* file) {
    // Binary mode leaves the bytes as they are; Parse takes off the carriage returns. On failure
    // *file is left unchanged.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    *file = Parse(text.str());
    return true;
}

const HelpTopic* HelpFile::Find(int category) const {
    auto it = topics_.find(category);
    return it == topics_.end() ? nullptr : &it->second;
}

void ShowHelpWindow(Kit& kit, const HelpTopic* topic, const HelpStyle& style, uint16_t help_key) {
    static const HelpTopic kNone{"", {"No help is available here."}};
    const HelpTopic& shown = topic != nullptr ? *topic : kNone;
    Window window(kit, style.frame,
                  {style.border, style.frame_attribute, style.text_attribute, style.shadow});
    if (!shown.title.empty()) {
        window.Title(" " + shown.title + " ", style.title_attribute);
    }
    kit.screen().ShowCursor(false);
    int height = window.inside().height();
    // The largest value of top: 30 lines in a window 17 high give 13, and a text that fits gives
    // 0, so it never scrolls.
    int last_top = std::max(0, static_cast<int>(shown.lines.size()) - height);
    int top = 0;
    // A click closes the window (as Enter); the wheel scrolls it a line per notch.
    const pc::MouseScope mouse(kit.keyboard(), [](const pc::MouseEvent& event) {
        // Other actions give no key, so letting go of the button does not count as a second click.
        if (event.action != pc::MouseEvent::Action::Press) {
            return std::vector<uint16_t>{};
        }
        // The wheel is tested first, or a notch could be taken for the click that closes the
        // window.
        if (event.Wheel()) {
            return std::vector<uint16_t>{
                event.button == pc::MouseEvent::Button::WheelUp ? pc::key::kUp : pc::key::kDown};
        }
        return pc::ClickIsKey(pc::key::kEnter)(event);
    });
    for (;;) {
        // Each pass redraws from scratch, because a shorter line would leave the end of the old
        // one behind.
        window.Clear();
        for (int row = 0; row < height && top + row < static_cast<int>(shown.lines.size()); ++row) {
            window.Write(row, 1, shown.lines[top + row]);
        }
        uint16_t key = kit.ReadKey();  // hot keys still work; the help key closes
        if (key == pc::key::kEsc || key == pc::key::kEnter || key == help_key) {
            return;
        }
        switch (key) {
            case pc::key::kUp:
                top = std::max(0, top - 1);
                break;
            case pc::key::kDown:
                top = std::min(last_top, top + 1);
                break;
            case pc::key::kPgUp:
                top = std::max(0, top - height);
                break;
            case pc::key::kPgDn:
                // Clamping keeps the last page full: from top 10 with height 17 and last_top 13,
                // PgDn stops at 13.
                top = std::min(last_top, top + height);
                break;
            case pc::key::kHome:
                top = 0;
                break;
            case pc::key::kEnd:
                top = last_top;
                break;
            default:
                break;
        }
    }
}

}  // namespace kit
