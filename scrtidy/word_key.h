#pragma once
// A word of up to 16 characters held as two numbers, with its letters marked, so that it is
// looked up and given its letter case without going over its characters one by one; and its
// key, the word in capitals, which compares equal for the same word in any letter case.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "scrtidy/byte_blocks.h"
#include "scrtidy/letter_lanes.h"

namespace scrtidy {

constexpr std::size_t kLongestKey = 16;

struct WordLanes {
    Lanes bytes[2] = {0, 0};    // characters 1 to 8 and 9 to 16, and what follows them
    Lanes inWord[2] = {0, 0};   // all bits of the word's own characters
    Lanes letters[2] = {0, 0};  // the letters among them
    std::size_t length = 0;
};

struct WordKey {
    Lanes low = 0;
    Lanes high = 0;
    std::size_t length = 0;

    bool operator==(const WordKey&) const = default;
};

// `word` holds `length` characters (at most kLongestKey) and kBlockSlack readable bytes after.
inline WordLanes LoadWord(const char* word, std::size_t length) {
    WordLanes lanes;
    lanes.length = length;
    lanes.bytes[0] = Load8(word);
    lanes.inWord[0] = FirstBytes(length);
    lanes.letters[0] = Letters(lanes.bytes[0]) & lanes.inWord[0];
    if (length > 8) {
        lanes.bytes[1] = Load8(word + 8);
        lanes.inWord[1] = FirstBytes(length - 8);
        lanes.letters[1] = Letters(lanes.bytes[1]) & lanes.inWord[1];
    }
    return lanes;
}

inline WordKey KeyOf(const WordLanes& word) {
    return {ToUpper(word.bytes[0], word.letters[0]) & word.inWord[0],
            ToUpper(word.bytes[1], word.letters[1]) & word.inWord[1], word.length};
}

inline WordKey KeyOf(const char* word, std::size_t length) {
    return KeyOf(LoadWord(word, length));
}

// The key of a word of at most kLongestKey characters in any buffer.
inline WordKey KeyOfText(std::string_view word) {
    std::array<char, kLongestKey + kBlockSlack> padded{};
    std::copy(word.begin(), word.end(), padded.begin());
    return KeyOf(padded.data(), word.size());
}

}  // namespace scrtidy
