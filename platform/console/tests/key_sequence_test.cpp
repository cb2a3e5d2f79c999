/*
 * Runs a table of byte sequences through SequenceComplete and KeyFromSequence, with unfinished
 * prefixes beside their whole forms.
 */
#include "platform/console/key_sequence.h"

#include <gtest/gtest.h>

#include "platform/console/console.h"

namespace console {
namespace {

struct KeyCase {
    std::string bytes;
    bool complete;
    // The 0 in unfinished cases is a filler and is not compared.
    int key;  // for complete sequences
};

TEST(KeySequence, CompletenessAndKeys) {
    const KeyCase cases[] = {
        {"a", true, 'a'},
        {"\r", true, 13},
        {"\n", true, 13},
        {"\x7f", true, 8},
        {"\x1b", false, 27},  // a lone Esc once the wait has passed
        {"\x1b[", false, 0},
        {"\x1b[A", true, kNoCharacter},
        {"\x1b[1", false, 0},
        {"\x1b[15~", true, kNoCharacter},
        {"\x1bO", false, 0},
        {"\x1bOP", true, kNoCharacter},
        {"\x1bx", true, kNoCharacter},  // Alt+x
        {"\xC3", false, 0},
        {"\xC3\xA9", true, 0x82},  // é
        {"\xE2\x94", false, 0},
        {"\xE2\x94\x80", true, 196},
        {"\xF0\x9F\x98", false, 0},
        {"\xF0\x9F\x98\x80", true, '?'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SequenceComplete(c.bytes), c.complete) << c.bytes;
        // A lone Esc is the one incomplete sequence with a key to check, because the reader passes
        // it on when nothing follows in time.
        if (c.complete || c.bytes == "\x1b") {
            EXPECT_EQ(KeyFromSequence(c.bytes), c.key) << c.bytes;
        }
    }
    // Nothing read yet is not a key.
    EXPECT_FALSE(SequenceComplete(""));
}

}  // namespace
}  // namespace console
