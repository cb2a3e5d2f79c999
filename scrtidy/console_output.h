#pragma once
// The formatter's output on the suite's line-mode console. Short texts are gathered and handed on
// in large pieces; a large piece goes on as it is.

#include <string>

#include "platform/console/console.h"
#include "scrtidy/console.h"

namespace scrtidy {

class ConsoleOutput final : public Console {
  public:
    explicit ConsoleOutput(console::Console& console) : console_(console) {}
    ~ConsoleOutput() override { Pass(); }
    ConsoleOutput(const ConsoleOutput&) = delete;
    ConsoleOutput& operator=(const ConsoleOutput&) = delete;

    void Write(std::string_view text) override;
    void EndLine() override { Write("\n"); }
    void SetForeground(int colour) override;
    void DefaultColours() override;
    void Fault(std::string_view message) override;
    void ClearScreen() override;
    void Flush() override;

  private:
    void Pass();

    console::Console& console_;
    std::string pending_;
};

}  // namespace scrtidy
