#include "platform/dos/command_tail.h"

namespace dos {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Takes the backslashes at `at` and, when a quote follows them, the quote too; adds what they
// stand for to `word`. True when the quote acts (opens or closes a quoted stretch).
bool TakeBackslashes(std::string_view tail, std::size_t& at, std::string& word) {
    std::size_t count = 0;
    while (at < tail.size() && tail[at] == '\\') {
        ++count;
        ++at;
    }
    if (at >= tail.size() || tail[at] != '"') {
        word.append(count, '\\');
        return false;
    }
    word.append(count / 2, '\\');
    ++at;
    if (count % 2 == 1) {
        word += '"';
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> SplitCommandTail(std::string_view tail) {
    std::vector<std::string> words;
    std::size_t at = 0;
    for (;;) {
        while (at < tail.size() && IsBlank(tail[at])) {
            ++at;
        }
        if (at >= tail.size()) {
            return words;
        }
        std::string word;
        bool quoted = false;
        while (at < tail.size() && (quoted || !IsBlank(tail[at]))) {
            if (tail[at] == '\\' || tail[at] == '"') {
                quoted ^= TakeBackslashes(tail, at, word);
            } else {
                word += tail[at++];
            }
        }
        words.push_back(std::move(word));
    }
}

std::string QuoteForInterpreter(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

}  // namespace dos
