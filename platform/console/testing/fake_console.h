#pragma once
// A console for tests: output is kept in teletype form (moves as blanks and "\r", clears as a
// form feed), lines and keys come from queues, and the error output is kept apart.

#include <deque>
#include <string>

#include "platform/console/console.h"
#include "platform/console/line_position.h"

namespace console::testing {

class FakeConsole final : public Console {
  public:
    explicit FakeConsole(bool terminal = false) : terminal_(terminal) {}

    void QueueLine(std::string line) { lines_.push_back(std::move(line)); }
    void QueueKey(int key) { keys_.push_back(key); }

    const std::string& output() const { return output_; }
    const std::string& errors() const { return errors_; }
    int keysRead() const { return keysRead_; }

    void Write(std::string_view text) override;
    void MoveToColumn(int column) override;
    int Column() const override { return position_.Column(); }
    void ClearScreen() override;
    void Flush() override {}
    bool IsTerminal() const override { return terminal_; }
    std::optional<std::string> ReadLine() override;
    int ReadKey() override;
    void WriteError(std::string_view text) override { errors_.append(text); }

  private:
    bool terminal_;
    LinePosition position_;
    std::string output_;
    std::string errors_;
    std::deque<std::string> lines_;
    std::deque<int> keys_;
    int keysRead_ = 0;
};

}  // namespace console::testing
