#pragma once
// The line-mode console: the screen and keyboard of the programs that print and prompt line by
// line (logtot, fldcopy, and the line-mode parts of scrtidy and protmenu).
//
// Text is code page 437 bytes. "\n" ends a line, "\r" goes back to column 1, "\a" rings the bell.
// When the output is a terminal, text is shown as UTF-8 and cursor moves and clears are terminal
// controls. When it is a file or a pipe, the bytes go out as written and the console behaves like
// a teletype: moving forward writes blanks, moving back writes "\r" and blanks, and clearing the
// screen ends the current line and writes a form feed.
//
// Programs take a Console& so that tests drive them with testing::FakeConsole.

#include <optional>
#include <string>
#include <string_view>

namespace console {

// ReadKey results besides a character code (1 to 255).
constexpr int kEndOfInput = -1;
constexpr int kNoCharacter = 0;  // a key without a character: an arrow, a function key

class Console {
  public:
    virtual ~Console() = default;

    // Writes CP437 text at the cursor.
    virtual void Write(std::string_view text) = 0;
    // Moves the cursor to `column` (from 1) of the current line without writing over it.
    virtual void MoveToColumn(int column) = 0;
    // The column (from 1) where the next character goes.
    virtual int Column() const = 0;
    // Clears the screen; the cursor goes to the top left.
    virtual void ClearScreen() = 0;
    // Sends what has been written so far. Reading input does this first by itself.
    virtual void Flush() = 0;
    // True when the output is a terminal (progress shown in place is worth updating).
    virtual bool IsTerminal() const = 0;

    // Reads one whole line, without its line end, as CP437. On a terminal the line is echoed
    // and can be edited; otherwise it comes from standard input and is echoed to the output, so
    // that the output shows what a screen would. Either way the cursor ends at column 1 of the
    // next line. No value at the end of the input.
    virtual std::optional<std::string> ReadLine() = 0;
    // Waits for one key and takes it without showing it: its CP437 character, kNoCharacter, or
    // kEndOfInput.
    virtual int ReadKey() = 0;

    // Writes `text` as it is to the error output, after sending the screen output.
    virtual void WriteError(std::string_view text) = 0;

    // Text written from here on is shown in PC text colour `colour` (0 to 15) where the output
    // is a terminal; a file or a pipe gets the text alone.
    virtual void SetForeground(int /*colour*/) {}
    // The terminal's own colours again.
    virtual void DefaultColours() {}
};

// Writes `text` and ends the line.
void WriteLine(Console& console, std::string_view text = {});
// Ends the current line unless the cursor is already at its start.
void EndLine(Console& console);

}  // namespace console
