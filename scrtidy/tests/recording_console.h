/*
 * Builds lines out of text that may arrive in pieces: each piece goes on to the last line until a
 * line break or EndLine closes it, and the next piece then opens a new one. A line keeps the
 * colour in force when it was opened, so a later change of colour shows only from the next line
 * on. Faults are kept apart from the lines and survive ClearScreen.
 */
#pragma once
// A console for tests: keeps every line written, with the colour it was written in.

#include <string>
#include <vector>

#include "scrtidy/console.h"

namespace scrtidy::testing {

constexpr int kDefaultColour = -1;

class RecordingConsole final : public Console {
  public:
    struct Line {
        std::string text;
        int colour = kDefaultColour;
    };

    // A "\n" in the text ends a line.
    void Write(std::string_view text) override {
        for (std::size_t end = text.find('\n'); end != std::string_view::npos;
             end = text.find('\n')) {
            // Even an empty piece opens a line, so "a\n\nb" gives three lines with an empty one in
            // the middle.
            Append(text.substr(0, end));
            EndLine();
            text.remove_prefix(end + 1);
        }
        if (!text.empty()) {
            Append(text);
        }
    }
    void EndLine() override {
        // A line still open is only closed; a further EndLine, or one on an empty screen, adds an
        // empty line.
        if (lines.empty() || ended_) {
            lines.push_back({"", colour_});
        }
        ended_ = true;
    }
    void SetForeground(int colour) override { colour_ = colour; }
    void DefaultColours() override { colour_ = kDefaultColour; }
    void Fault(std::string_view message) override { faults.emplace_back(message); }
    void Flush() override {}
    // What was on the screen is gone.
    void ClearScreen() override {
        lines.clear();
        ended_ = false;
        ++clears;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Line& line : lines) {
            texts.push_back(line.text);
        }
        return texts;
    }

    std::vector<Line> lines;
    std::vector<std::string> faults;
    int clears = 0;

  private:
    void Append(std::string_view text) {
        if (lines.empty() || ended_) {
            lines.push_back({"", colour_});
            ended_ = false;
        }
        lines.back().text.append(text);
    }

    int colour_ = kDefaultColour;
    bool ended_ = false;
};

}  // namespace scrtidy::testing
