#include "scrtidy/token_pass.h"

#include <cstring>

#include "scrtidy/characters.h"
#include "scrtidy/letter_case.h"
#include "scrtidy/reserved_words.h"

namespace scrtidy {
namespace {

// Put after the text, it ends a word, a number and a filler run alike: a double quote is a
// separator and a word starter.
constexpr char kSentinel = '"';

std::size_t UpToSeparator(const char* text, std::size_t at) {
    while (!Is(text[at], kSeparator)) {
        ++at;
    }
    return at;
}

std::size_t UpToTokenStart(const char* text, std::size_t at) {
    while (!Is(text[at], kWordStarter | kNumberStarter)) {
        ++at;
    }
    return at;
}

std::size_t PastString(const char* text, std::size_t at, std::size_t length) {
    const void* quote = std::memchr(text + at + 1, '"', length - at - 1);
    return quote != nullptr ? static_cast<std::size_t>(static_cast<const char*>(quote) - text) + 1
                            : length;
}

// Gives the word its case: reserved words the reserved-word case, names the variable case, or
// the label case once `labelMode` is on; a GOTO or GOSUB turns it on.
void RecaseWord(char* word, std::size_t size, const WordCases& cases, bool& labelMode) {
    if (size > kLongestKey) {
        const bool reserved = KindOfWord(word, size) != WordKind::Name;
        ApplyCase(word, size, reserved ? cases.reserved : labelMode ? cases.label : cases.variable);
        return;
    }
    const WordLanes lanes = LoadWord(word, size);
    const WordKind kind = KindOfWord(lanes);
    StoreCased(lanes,
               kind != WordKind::Name ? cases.reserved
               : labelMode            ? cases.label
                                      : cases.variable,
               word);
    labelMode = labelMode || kind == WordKind::Jump;
}

}  // namespace

void RecaseWords(char* text, std::size_t length, const WordCases& cases) {
    text[length] = kSentinel;
    bool labelMode = false;
    std::size_t at = 0;
    while (at < length) {
        const char c = text[at];
        if (c == ';') {
            return;
        }
        if (c == '"') {
            at = PastString(text, at, length);
        } else if (Is(c, kWordStarter)) {
            const std::size_t end = UpToSeparator(text, at + 1);
            RecaseWord(text + at, end - at, cases, labelMode);
            at = end;
        } else if (Is(c, kNumberStarter)) {
            at = UpToSeparator(text, at + 1);
        } else {
            at = UpToTokenStart(text, at + 1);
        }
    }
}

}  // namespace scrtidy
