#pragma once
// A console for tests that keeps the bytes written, a line end as "\n", and nothing else.

#include <string>
#include <string_view>

#include "scrtidy/console.h"

namespace scrtidy::testing {

class ByteConsole final : public Console {
  public:
    void Write(std::string_view text) override { bytes.append(text); }
    void EndLine() override { bytes += '\n'; }
    void SetForeground(int) override {}
    void DefaultColours() override {}
    void Fault(std::string_view) override {}
    void ClearScreen() override {}
    void Flush() override {}

    std::string bytes;
};

}  // namespace scrtidy::testing
