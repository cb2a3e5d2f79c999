#pragma once
// The console over the process's standard input, output and error (or any three descriptors).

#include <string>

#include "platform/console/console.h"
#include "platform/console/line_position.h"

namespace console {

struct Streams {
    int input = 0;
    int output = 1;
    int error = 2;
    bool inputIsTerminal = false;   // keys are read raw, lines with the terminal's own editing
    bool outputIsTerminal = false;  // text is converted to UTF-8, moves are terminal controls
};

// Standard input, output and error, with the terminal flags as they are.
Streams StandardStreams();

class StreamConsole final : public Console {
  public:
    explicit StreamConsole(Streams streams = StandardStreams());
    ~StreamConsole() override;
    StreamConsole(const StreamConsole&) = delete;
    StreamConsole& operator=(const StreamConsole&) = delete;

    void Write(std::string_view text) override;
    void MoveToColumn(int column) override;
    int Column() const override { return position_.Column(); }
    void ClearScreen() override;
    void Flush() override;
    bool IsTerminal() const override { return streams_.outputIsTerminal; }
    std::optional<std::string> ReadLine() override;
    int ReadKey() override;
    void WriteError(std::string_view text) override;
    void SetForeground(int colour) override;
    void DefaultColours() override;

  private:
    void Emit(std::string_view bytes);
    bool FillInput();
    std::optional<std::string> TakeLine();
    int ReadTerminalKey();

    Streams streams_;
    LinePosition position_;
    std::string output_;
    std::string input_;
    std::size_t inputAt_ = 0;
    bool inputEnded_ = false;
};

}  // namespace console
