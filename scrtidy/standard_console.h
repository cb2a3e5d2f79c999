#pragma once
// The console on the process's standard output: buffered, code page 437 shown as UTF-8 and
// colours as escape sequences on a terminal only; to a file or a pipe the bytes go as they
// are, with CR LF line ends. Fault messages go to standard error.

#include <string>

#include "scrtidy/console.h"

namespace scrtidy {

class StandardConsole final : public Console {
  public:
    StandardConsole();
    ~StandardConsole() override;

    void Write(std::string_view text) override;
    void EndLine() override;
    void SetForeground(int colour) override;
    void DefaultColours() override;
    void Fault(std::string_view message) override;
    void Flush() override;

  private:
    void Put(std::string_view bytes);

    bool terminal_;
    std::string buffer_;
};

}  // namespace scrtidy
