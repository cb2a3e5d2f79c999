/*
 * Builds a 256-entry table of class bits at compile time, so that Is answers a class question with
 * one look-up and a mask; the two letter functions change case by plain comparison.
 */
#pragma once
// The character classes of the script language's token rules. Letters count in both cases.
//
// separators:       ' " blank \ , / ? > < ; : = - + _ ) ( *
// word starters:    ' " $ and the letters
// number starters:  the digits, & and .

#include <array>
#include <cstdint>
#include <string_view>

namespace scrtidy {

enum CharacterClass : std::uint8_t {
    kSeparator = 1,
    kWordStarter = 2,
    kNumberStarter = 4,
    kLetter = 8,
    kDigit = 16,
};

struct CharacterTable {
    std::array<std::uint8_t, 256> classes{};

    constexpr CharacterTable() {
        for (unsigned char c : std::string_view("'\" \\,/?><;:=-+_)(*")) {
            classes[c] |= kSeparator;
        }
        // The quote marks are in two lists, so the bits are added with |= and both classes stay
        // set.
        for (unsigned char c : std::string_view("'\"$")) {
            classes[c] |= kWordStarter;
        }
        for (unsigned char c : std::string_view("0123456789&.")) {
            classes[c] |= kNumberStarter;
        }
        for (int c = 0; c < 26; ++c) {
            classes['A' + c] |= kWordStarter | kLetter;
            classes['a' + c] |= kWordStarter | kLetter;
        }
        for (int c = '0'; c <= '9'; ++c) {
            classes[c] |= kDigit;
        }
    }
};

inline constexpr CharacterTable kCharacters;

// The cast keeps codes from 128 up from becoming negative indexes; they have no class. A mask of
// several bits asks for at least one of them.
inline bool Is(char c, std::uint8_t mask) {
    return (kCharacters.classes[static_cast<unsigned char>(c)] & mask) != 0;
}

inline char UpperLetter(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline char LowerLetter(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace scrtidy
