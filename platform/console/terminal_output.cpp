#include "platform/console/terminal_output.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "platform/console/cp437.h"

namespace console {
namespace {

// An iostream buffer that passes its text on to `target` as a terminal shows it.
class TerminalBuffer final : public std::streambuf {
  public:
    explicit TerminalBuffer(std::streambuf* target) : target_(target) {}

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        const std::string shown =
            Cp437ForTerminal(std::string_view(text, static_cast<std::size_t>(count)));
        const auto size = static_cast<std::streamsize>(shown.size());
        return target_->sputn(shown.data(), size) == size ? count : 0;
    }
    int sync() override { return target_->pubsync(); }

  private:
    std::streambuf* target_;
};

// The C stream that stdout or stderr was, for a converting stream in its place to write to.
ssize_t WriteShown(void* cookie, const char* text, std::size_t count) {
    auto* target = static_cast<FILE*>(cookie);
    const std::string shown = Cp437ForTerminal(std::string_view(text, count));
    if (std::fwrite(shown.data(), 1, shown.size(), target) != shown.size()) {
        return -1;
    }
    std::fflush(target);
    return static_cast<ssize_t>(count);
}

// A stream in place of `stream` that writes through to it as a terminal shows the text. It is
// unbuffered, so that its text and that of the matching iostream keep their order.
FILE* ShownThrough(FILE* stream) {
    cookie_io_functions_t functions{};
    functions.write = WriteShown;
    FILE* shown = fopencookie(stream, "w", functions);
    if (shown == nullptr) {
        return stream;
    }
    std::setvbuf(shown, nullptr, _IONBF, 0);
    return shown;
}

void ShowOnTerminal(int fd, std::ostream& out, FILE*& stream) {
    if (isatty(fd) != 1) {
        return;
    }
    out.flush();
    std::fflush(stream);
    // Both live for the whole run: the streams write through them up to the end.
    out.rdbuf(new TerminalBuffer(out.rdbuf()));
    stream = ShownThrough(stream);
}

}  // namespace

void ShowCp437OnTerminals() {
    ShowOnTerminal(STDOUT_FILENO, std::cout, stdout);
    ShowOnTerminal(STDERR_FILENO, std::cerr, stderr);
}

}  // namespace console
