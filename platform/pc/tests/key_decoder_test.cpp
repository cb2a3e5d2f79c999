/*
 * Checks DecodeKey, which takes one key off the front of a run of terminal bytes and reports its
 * kind, its code and how many bytes it used. The second argument says whether to stop waiting for
 * more: with false, an unfinished sequence is Partial; with true, the bytes on hand are settled as
 * a key or as something to skip. A reader drops the reported length and decodes again, so a wrong
 * length would damage the key that follows.
 */
#include "platform/pc/key_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/pc/keys.h"

namespace pc {
namespace {

using Kind = DecodedKey::Kind;

// One terminal sequence and the code it must give, with the scan code in the high byte and the
// character in the low one. The letter a is 0x1E61; Up has no character, so its low byte is 0
// (0x4800); the accented e has no scan code, so its high byte is 0 (0x0082).
struct Case {
    std::string bytes;
    uint16_t key;
};

// Every key the programs name, in the forms terminals send them; each is one whole key.
const Case kKeys[] = {
    {"a", 0x1E61},
    {"A", 0x1E41},
    {"z", 0x2C7A},
    {"7", 0x0837},
    {"0", 0x0B30},
    {" ", 0x3920},
    {"!", 0x0221},
    {"/", 0x352F},
    {"\r", 0x1C0D},
    {"\n", 0x1C0A},
    {"\t", 0x0F09},
    {"\x7f", 0x0E08},
    {"\x08", 0x0E08},
    {"\x03", 0x2E03},
    {"\x01", 0x1E01},
    {"\x1a", 0x2C1A},
    {"\x1b[A", 0x4800},
    {"\x1bOA", 0x4800},
    {"\x1b[B", 0x5000},
    {"\x1b[C", 0x4D00},
    {"\x1b[D", 0x4B00},
    {"\x1b[H", 0x4700},
    {"\x1bOH", 0x4700},
    {"\x1b[1~", 0x4700},
    {"\x1b[7~", 0x4700},
    {"\x1b[F", 0x4F00},
    {"\x1b[4~", 0x4F00},
    {"\x1b[8~", 0x4F00},
    {"\x1b[5~", 0x4900},
    {"\x1b[6~", 0x5100},
    {"\x1b[2~", 0x5200},
    {"\x1b[3~", 0x5300},
    {"\x1b[1;5H", 0x7700},
    {"\x1b[1;5F", 0x7500},
    {"\x1b[7^", 0x7700},
    {"\x1b[8^", 0x7500},
    {"\x1b[1;5D", 0x7300},
    {"\x1b[1;5C", 0x7400},
    {"\x1b[5;5~", 0x8400},
    {"\x1b[6;5~", 0x7600},
    {"\x1b[Z", 0x0F00},
    {"\x1bOP", 0x3B00},
    {"\x1bOQ", 0x3C00},
    {"\x1bOR", 0x3D00},
    {"\x1bOS", 0x3E00},
    {"\x1b[11~", 0x3B00},
    {"\x1b[[A", 0x3B00},
    {"\x1b[[E", 0x3F00},
    {"\x1b[15~", 0x3F00},
    {"\x1b[17~", 0x4000},
    {"\x1b[18~", 0x4100},
    {"\x1b[19~", 0x4200},
    {"\x1b[20~", 0x4300},
    {"\x1b[21~", 0x4400},
    {"\x1b[23~", 0x8500},
    {"\x1b[24~", 0x8600},
    {"\x1b[1;2P", 0x5400},
    {"\x1b[1;5P", 0x5E00},
    {"\x1b[1;3P", 0x6800},
    {"\x1b[21;2~", 0x5D00},
    {"\x1b[21;5~", 0x6700},
    {"\x1b[21;3~", 0x7100},
    {"\x1bx", 0x2D00},
    {"\x1bX", 0x2D00},
    {"\x1b"
     "a",
     0x1E00},
    {"\x1b"
     "1",
     0x7800},
    {"\x1b=", 0x8300},
    {"\x1b\r", 0x1C00},
    {"\x1bOu", 0x4C35},
    {"\x1bOE", 0x4C00},
    {"\x1b[E", 0x4C00},
    {"\x1bOM", 0x1C0D},  // keypad Enter
    {"\x1bOk", 0x4E2B},
    {"\x1bOp", 0x5230},
    {"\x1bOy", 0x4939},
    {"\xc3\xa9", 0x0082},  // also xterm's Alt+i without metaSendsEscape: still the letter
    {"\xc3\x87", 0x0080},
    {"\xc3\xbc", 0x0081},
    {"\xe2\x96\x91", 0x00B0},
    {"\xc2\xa3", 0x009C},
};

TEST(KeyDecoder, DecodesEveryKnownKeyWhole) {
    for (const Case& c : kKeys) {
        // With false, a whole sequence must be recognised at once, not held back for more bytes.
        DecodedKey decoded = DecodeKey(c.bytes, false);
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(decoded.kind, Kind::Key);
        EXPECT_EQ(decoded.key, c.key);
        EXPECT_EQ(decoded.length, c.bytes.size());
    }
}

TEST(KeyDecoder, TableHasNoDuplicateSequences) {
    auto table = EscapeSequences();
    // Each pair is compared once; a sequence listed twice could stand for two different keys.
    for (size_t i = 0; i < table.size(); ++i) {
        for (size_t j = i + 1; j < table.size(); ++j) {
            EXPECT_NE(table[i].bytes, table[j].bytes);
        }
    }
}

TEST(KeyDecoder, LoneEscWaitsThenIsEsc) {
    // A lone ESC byte may be the Esc key or the start of a sequence, and only the lack of further
    // bytes tells which.
    EXPECT_EQ(DecodeKey("\x1b", false).kind, Kind::Partial);
    DecodedKey decoded = DecodeKey("\x1b", true);
    EXPECT_EQ(decoded.kind, Kind::Key);
    EXPECT_EQ(decoded.key, key::kEsc);
    EXPECT_EQ(decoded.length, 1u);
}

TEST(KeyDecoder, BeginningsOfSequencesWaitForTheRest) {
    for (const char* partial : {"\x1b[", "\x1bO", "\x1b[1", "\x1b[1;", "\x1b[1;5", "\x1b[2",
                                "\x1b[[", "\xc3", "\xe2\x96"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(partial)));
        EXPECT_EQ(DecodeKey(partial, false).kind, Kind::Partial);
    }
}

TEST(KeyDecoder, IncompleteSequencesResolveWhenNothingMoreComes) {
    // ESC with one more character reads as Alt with that character once nothing can follow.
    EXPECT_EQ(DecodeKey("\x1b[", true).key, 0x1A00);  // Alt+[
    EXPECT_EQ(DecodeKey("\x1bO", true).key, 0x1800);  // Alt+O
    // A longer remainder stands for no key; all 5 bytes go, so that 1;5 is not read as typed text.
    DecodedKey broken = DecodeKey("\x1b[1;5", true);
    EXPECT_EQ(broken.kind, Kind::Skipped);
    EXPECT_EQ(broken.length, 5u);
    DecodedKey half_utf8 = DecodeKey("\xc3", true);
    EXPECT_EQ(half_utf8.kind, Kind::Skipped);
}

TEST(KeyDecoder, UnknownSequencesAreSkippedWhole) {
    struct Unknown {
        std::string bytes;
        size_t length;
    };
    // Each length counts only the unknown sequence: in the first case ESC [ 2 0 0 ~ is 6 bytes,
    // and abc must stay for the next call.
    const Unknown cases[] = {
        {"\x1b[200~abc", 6},  // bracketed paste start
        {"\x1b[?1;2cX", 7},   // device attributes report
        {"\x1bOzA", 3},       // SS3 with an unknown final
        {"\xe4\xb8\xad", 3},  // a character outside code page 437
        {"\xff", 1},          // not UTF-8 at all
        {"\xe2\x98\xba", 3},  // the smiling face is shown but not typed
        {"\xc3\xb8", 2},      // xterm's Alt+x without metaSendsEscape: the letter, not Alt
    };
    for (const Unknown& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        DecodedKey decoded = DecodeKey(c.bytes, false);
        EXPECT_EQ(decoded.kind, Kind::Skipped);
        EXPECT_EQ(decoded.length, c.length);
    }
}

TEST(KeyDecoder, KeysFollowingEachOtherComeOneAtATime) {
    std::string input = "\x1b[A\x1bOPq\x1b\x1b";
    std::vector<uint16_t> keys;
    while (!input.empty()) {
        DecodedKey decoded = DecodeKey(input, true);
        // The loop ends only if the input shrinks each time; Partial here would mean bytes left
        // unsettled although nothing more comes.
        ASSERT_NE(decoded.kind, Kind::Partial);
        if (decoded.kind == Kind::Key) {
            keys.push_back(decoded.key);
        }
        input.erase(0, decoded.length);
    }
    // Up, F1 and q come off the front in turn. The last two bytes are two Esc keys, not Alt with
    // Esc.
    EXPECT_EQ(keys, (std::vector<uint16_t>{key::kUp, key::F(1), 0x1071, key::kEsc, key::kEsc}));
}

TEST(KeyDecoder, EmptyInputIsPartial) {
    // Even when nothing more is to come, there is no byte to make a key of.
    EXPECT_EQ(DecodeKey("", true).kind, Kind::Partial);
}

}  // namespace
}  // namespace pc
