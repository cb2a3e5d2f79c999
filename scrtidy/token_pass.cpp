#include "scrtidy/token_pass.h"

#include <cstring>
#include <string_view>

#include "scrtidy/characters.h"
#include "scrtidy/letter_case.h"
#include "scrtidy/reserved_words.h"

namespace scrtidy {
namespace {

std::size_t UpToSeparator(const char* text, std::size_t at, std::size_t length) {
    while (at < length && !Is(text[at], kSeparator)) {
        ++at;
    }
    return at;
}

std::size_t UpToTokenStart(const char* text, std::size_t at, std::size_t length) {
    while (at < length && !Is(text[at], kWordStarter | kNumberStarter)) {
        ++at;
    }
    return at;
}

std::size_t PastString(const char* text, std::size_t at, std::size_t length) {
    const void* quote = std::memchr(text + at + 1, '"', length - at - 1);
    return quote != nullptr ? static_cast<std::size_t>(static_cast<const char*>(quote) - text) + 1
                            : length;
}

bool SendsToLabel(const char* word, std::size_t length) {
    char upper[5];
    if (length != 4 && length != 5) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        upper[i] = UpperLetter(word[i]);
    }
    const std::string_view name(upper, length);
    return name == "GOTO" || name == "GOSUB";
}

}  // namespace

void RecaseWords(char* text, std::size_t length, const WordCases& cases) {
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
            const std::size_t end = UpToSeparator(text, at + 1, length);
            char* word = text + at;
            const std::size_t size = end - at;
            if (IsReservedWord(std::string_view(word, size))) {
                ApplyCase(word, size, cases.reserved);
                labelMode = labelMode || SendsToLabel(word, size);
            } else {
                ApplyCase(word, size, labelMode ? cases.label : cases.variable);
            }
            at = end;
        } else if (Is(c, kNumberStarter)) {
            at = UpToSeparator(text, at + 1, length);
        } else {
            at = UpToTokenStart(text, at + 1, length);
        }
    }
}

}  // namespace scrtidy
