#pragma once
// Line-mode output of the formatter: the sign-on line, messages and the echo of each line.
// Texts are code page 437 bytes; the back end (console_output.h) converts them where the
// terminal needs it. Colours show only on a terminal.

#include <string_view>

namespace scrtidy {

// Colours are the PC's 16 text colours; light red is 12.
constexpr int kLightRed = 12;

class Console {
  public:
    virtual ~Console() = default;
    virtual void Write(std::string_view text) = 0;
    virtual void EndLine() = 0;
    virtual void SetForeground(int colour) = 0;
    // Back to the colours the terminal had at start.
    virtual void DefaultColours() = 0;
    // A fault message that ends the program, on a line of its own.
    virtual void Fault(std::string_view message) = 0;
    virtual void ClearScreen() = 0;
    virtual void Flush() = 0;

    void Line(std::string_view text) {
        Write(text);
        EndLine();
    }
};

}  // namespace scrtidy
