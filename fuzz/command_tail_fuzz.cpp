// Command tails from any bytes, as an entry's parameters and a typed answer give them: the
// first byte splits the input into a tail and a program name. The words a tail splits into,
// written back as a DOS C program's tail, split into the same words again; no word holds more
// characters than the tail; and the program name quoted for the interpreter reads back, by a
// shell's rules for single quotes, as the name itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "platform/dos/command_tail.h"

namespace {

using fuzz::Check;

// One word as a DOS C program's start-up code reads it back: in quotes, with the backslashes
// before a quote (or before the closing quote) doubled and each quote escaped.
std::string TailWord(std::string_view word) {
    std::string written = "\"";
    std::size_t backslashes = 0;
    for (const char c : word) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        written.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        written += c;
    }
    written.append(2 * backslashes, '\\');
    return written + "\"";
}

std::string TailOf(const std::vector<std::string>& words) {
    std::string tail;
    for (const std::string& word : words) {
        tail += (tail.empty() ? "" : " ") + TailWord(word);
    }
    return tail;
}

// A word in a POSIX shell made only of single-quoted stretches and \' between them.
std::string ShellWord(std::string_view quoted) {
    std::string word;
    std::size_t at = 0;
    while (at < quoted.size()) {
        if (quoted.substr(at, 2) == "\\'") {
            word += '\'';
            at += 2;
            continue;
        }
        Check(quoted[at] == '\'', "the quoted name is quoted stretches and escaped quotes");
        const std::size_t end = quoted.find('\'', at + 1);
        Check(end != std::string_view::npos, "every quoted stretch is closed");
        word.append(quoted.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return word;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t cut = data[0] % (input.size() + 1);
    const std::string_view tail = input.substr(0, cut);
    const std::string_view program = input.substr(cut);

    const std::vector<std::string> words = dos::SplitCommandTail(tail);
    std::size_t characters = 0;
    for (const std::string& word : words) {
        characters += word.size();
    }
    Check(characters <= tail.size(), "no word holds more than the tail");
    Check(dos::SplitCommandTail(TailOf(words)) == words, "the words written back split the same");
    Check(ShellWord(dos::QuoteForInterpreter(program)) == program,
          "the quoted name is the name to the shell");
    return 0;
}
